#pragma once
// The daily challenge's home: one month as a grid of day cells with its title and arrows to the
// three months before the current one, the month's progress bar with its trophy marks, a
// Challenges tab (the grid) and a Trophies tab (the totals), a hint line, the start or unlock
// button for the selected day, a back button, and the reward page that plays after a win. A
// fade screen from the template "UI/DailyChallengeCalendarUIForm"; the screen manager keeps it
// loaded, so its grid and selection survive between showings. A daily win marks the selected day
// on the loaded calendar without opening it.
//
// Sections (DailyChallengeCalendarUIForm.cpp): creation - entry - months - hint and skin - tabs -
// buttons - win marking - reward sequence.
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DailyChallenge/DailyChallengeRewards.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class CalendarCtrl;
class DailyChallengeData;
class ProgressBarCtrl;
class TrophiesCtrl;
class CalendarRewardCtrl;
class LocalizedText;
class IDataService;
class ILocalizationService;
class IADService;
class IGameService;
class IFirebaseService;

enum class CalendarPageEnum : int { Challenges = 0, Trophies = 1 };

class DailyChallengeCalendarUIForm : public Vortan::UI::Panels::FadeUIPanel,
                                     public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    static constexpr eng::Color TabGrey{0.5f, 0.5f, 0.5f, 1};

    eng::Handle<eng::Button> Btn_Back, Btn_Challenges, Btn_Trophies, Btn_NextMonth, Btn_LastMonth, Btn_Start, Btn_Unlock;
    eng::Handle<eng::CanvasGroup> Cg_Start, Cg_Unlock;
    eng::Handle<eng::Image> Selector;
    eng::Handle<LocalizedText> Txt_Challenges, Txt_Trophies;
    eng::Handle<eng::Sprite> selector_1, selector_2;
    eng::Handle<eng::SceneObject> Pg_Chllenges, Pg_Trophies;
    eng::Handle<eng::CanvasGroup> Cg_Pg_Challenges, Cg_Pg_Trophies;
    eng::Handle<eng::RectTransform> safeAreaRect;
    eng::Handle<eng::Text> Txt_Date;
    eng::Handle<LocalizedText> hintText;
    eng::Handle<eng::Image> nextMonthButtonImage, lastMonthButtonImage, backButtonImage;
    eng::Handle<eng::Sprite> whiteArrow, greyArrow;
    eng::Handle<CalendarCtrl> calendarCtrl;
    eng::Handle<ProgressBarCtrl> progressBarCtrl;
    eng::Handle<TrophiesCtrl> trophiesCtrl;
    eng::Handle<CalendarRewardCtrl> calendarRewardCtrl;
    // The current background behind the whole screen, so the game screen never shows through.
    eng::Handle<eng::Image> backgroundImage;

    CalendarPageEnum CurrentPage = CalendarPageEnum::Challenges;
    bool isInit = false;
    bool isPlayRewardAnim = false;
    bool isGiftReward = false;
    eng::Vector3 crownFromPos{0, 0, 0};
    DailyChallengeGiftType rewardGiftType = DailyChallengeGiftType::Bronze;
    DCEndScreenRewardEnum rewardType = DCEndScreenRewardEnum::NoRewards;
    // The running reward sequence (crown, bar, gift).
    eng::Sequence rewardSq;

    IDataService* dataService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IGameService* gameService = nullptr;
    IFirebaseService* firebaseService = nullptr;

    // Months counted from year 0, so the turn of the year is one step like any other.
    static int MonthIndex(int year, int month) { return year * 12 + month - 1; }
    // The hint key for today: "" while today is not won, "DCHint_finish" when every day from
    // 1 January through today is won, else "DCHint_continue".
    static std::string HintKey(DailyChallengeData& daily, const eng::DateTime& today);

    // ---- Called from outside ---------------------------------------------------------------
    // Marks the selected day won (with its crown when `canCrown`); a day already won counts
    // nothing. A win that reaches a trophy leaves its gift waiting in the record.
    virtual void SelectDayPass(bool canCrown);
    void SetRewardAnimTrigger(eng::Vector3 crownPos);
    void TryToShowRewardAnim();
    void ShowStartBtn();
    void ShowUnlockBtn();
    void HideStartUnlockBtn();

    // ---- Buttons ----------------------------------------------------------------------------
    void OnBackClick();
    void OnStartClick();
    void OnUnlockClick();
    void OnUnlockRwdADEnd();
    void OnChallengesClick();
    void OnTrophiesClick();
    void OnNextMonthClick();
    void OnLastMonthClick();

    void OnESCClick() override { OnBackClick(); }
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    void FirstInit();
    void RebuildMonth(const eng::DateTime& firstDay);
    void ChangeMonth(int step);
    void UpdateArrows();
    void UpdateDateText();
    void UpdateHint();
    void UpdateSkin();
    void RefreshTabs();
    float SafeHeight() const;
    // True from the press of Start or Back until the screen shows again: one leaves.
    bool m_Leaving = false;
};
