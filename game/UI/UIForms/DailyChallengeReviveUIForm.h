#pragma once
// The offer when a daily level runs out of moves: three more moves for a rewarded advertisement,
// or No, which leads to the lose screen (after an interstitial when one shows). A fade screen
// from the template "UI/DailyChallengeReviveUIForm"; the screen manager keeps it loaded. The back
// key does nothing on it; each button acts once per showing, and the "hint_noad" toast gives
// Yes back.
#include "engine/core/Handle.h"
#include "engine/task/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class LocalizedText;
class ILocalizationService;
class IADService;
class IGameService;
class IFirebaseService;
class IDataService;
class IExperimentService;

class DailyChallengeReviveUIForm : public Vortan::UI::Panels::FadeUIPanel,
                                   public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    static constexpr int InterstitialWaitFrames = 8;

    eng::Handle<eng::Button> Btn_Yes, Btn_No;
    eng::Handle<LocalizedText> Title, Subtitle;
    eng::AnimationCurve btnPopCurve = eng::AnimationCurve({{0.0f, 0.0f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});
    eng::Tween btnPop;

    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IGameService* gameService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    IDataService* dataService = nullptr;
    IExperimentService* experimentService = nullptr;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void OnYesClick();
    void OnNoClick();
    void OnRwdADEnd();

    static void RegisterTemplate();

protected:
    void Awake() override;

private:
    eng::Task<void> NoRun(bool interstitialShown);
    // Yes has shown its advertisement; the screen has started to leave (No, or the reward).
    bool m_YesTaken = false;
    bool m_Leaving = false;
};
