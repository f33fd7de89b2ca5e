#pragma once
// The in-level screen: the head-up display over the board for every game mode: level, move,
// time and title texts, the coin counter, the prop buttons, the restart, settings, back, daily,
// special-map, special-back and skip buttons, the answer overlay, the guide page and the bonus
// widgets; it switches its layout per mode and fades the board between levels. The board lives
// inside it (it finds this screen on its grandparent). Built from the template "UI/GameUIForm",
// opened once at start-up and kept as the bottom screen; the screen manager owns it.
//
// The game service's tests record its calls by overriding them.
//
// Sections (GameUIForm.cpp): creation and frame - entry and back key - layout per mode - buttons
// - skip rule - answer overlay - bonus widgets - guide page - board fades - fitting the board -
// template.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/TaskHandle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/Service/GameMode.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class BackgroundData;
class PipeFinishEffect;
class UndoBtn;
class TapBtn;
class AddPipeBtn;
class ShowAnswerBtn;
class LocalizedText;
namespace ChallengeLevel {
class ChallengeLevelProgressCtrl;
class ChallengeLevelCountDownCtrl;
} // namespace ChallengeLevel
using ChallengeLevel::ChallengeLevelCountDownCtrl;
using ChallengeLevel::ChallengeLevelProgressCtrl;
class IDataService;
class ILocalizationService;
class IADService;
class IExperimentService;
class IFirebaseService;
class IGameService;
class IDogService;
class DogSlider;
class DogLevelLabelControl;

class GameUIForm : public Vortan::UI::Panels::FadeUIPanel, public Vortan::VFramework::ICanGetLocatorOf<MainServiceLocator> {
public:
    static constexpr const char* TemplatePath = "UI/GameUIForm";
    static constexpr const char* BonusCountTextPop = "BonusCountTextPop";
    static constexpr const char* GuideFingerAnim = "guideFingerAnim";

    // ---- What the board and its tubes reach (filled in by the template) ----------------------
    // The tutorial finger over a tube and its line (first level only).
    eng::Handle<eng::SceneObject> ClickAnim;
    eng::Handle<eng::Text> GuideText;
    // The full-screen flash of tube completions.
    eng::Handle<PipeFinishEffect> pipeFinishEffect;
    // The coin counter that coins fly to; its button opens the shop.
    eng::Handle<eng::SceneObject> MoreCoin;

    // ---- The rest of the template -------------------------------------------------------------
    eng::Handle<::UndoBtn> UndoBtn;
    eng::Handle<::TapBtn> TapBtn;
    eng::Handle<::AddPipeBtn> AddPipeBtn;
    eng::Handle<::ShowAnswerBtn> ShowAnswerBtn;
    eng::Handle<eng::Button> RestartBtn;
    eng::Handle<eng::CanvasGroup> bottomButtonsCg;
    eng::Handle<eng::HorizontalLayoutGroup> bottomBtns;
    eng::Handle<eng::Button> Setting, Back, DailyChallenge, SkipLevel, specialLevel, spBack;
    eng::Handle<eng::CanvasGroup> cg_Restart, cg_Back, cg_Setting, cg_DailyChallenge;
    eng::Handle<LocalizedText> LevelText, SolutionText;
    // Filled in by the game service with their localised words and numbers.
    eng::Handle<eng::Text> DCTitle, SPTitle, testLevelText, MoveText, TimeText, DCDate;
    eng::Handle<eng::CanvasGroup> cg_LevelText, cg_DCTitle, cg_MoveText, cg_TimeText, cg_SolutionText, cg_SPTitle;
    eng::Handle<eng::CanvasGroup> answerHintCg;
    eng::Handle<eng::Button> closeAnswer;
    eng::Handle<eng::CanvasGroup> cg_guidePage;
    eng::Handle<eng::Image> guideFinger;
    eng::Handle<eng::SceneObject> pipeGuideText, bgGuideText;
    eng::Handle<eng::CanvasGroup> cg_pipes;
    eng::Sequence fadeAnim;
    eng::Handle<eng::RectTransform> rectTransform;
    eng::Handle<eng::Button> MoreCoin_Back;
    eng::Handle<eng::Text> CoinNumText;
    eng::Handle<eng::Image> coinFrame, coinAddIcon, coinRedDot1, coinRedDot2;
    eng::Handle<eng::RectTransform> dogPos;
    // Shown in pet levels only: the day's bones and the pet plate.
    eng::Handle<eng::SceneObject> dogLevelUI;
    eng::Handle<DogSlider> dogSlider;
    eng::Handle<DogLevelLabelControl> dogLevelLabel;
    eng::Handle<eng::SceneObject> bonusLevelUI;
    eng::Handle<eng::RectTransform> bonusCountRect;
    eng::Handle<eng::Text> bonusCountText, bonusCombo;
    eng::Handle<eng::RectTransform> bonusPlayHintText;
    eng::Handle<eng::SceneObject> challengeUIArea;
    eng::Handle<ChallengeLevelProgressCtrl> challengeLevelProgressCtrl;
    eng::Handle<ChallengeLevelCountDownCtrl> challengeLevelCountDownCtrl;
    eng::TaskHandle solutionTextCo;
    // The board itself and the safe area the top bar and bottom row keep inside.
    eng::Handle<eng::RectTransform> boardRect;
    eng::Handle<eng::RectTransform> safeArea;

    IDataService* dataService = nullptr;
    ILocalizationService* localizationService = nullptr;
    IADService* adService = nullptr;
    IExperimentService* experimentService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    IGameService* gameService = nullptr;
    IDogService* dogService = nullptr;

    // ---- Screen base --------------------------------------------------------------------------
    void OnESCClick() override;
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    // ---- Layout and look ---------------------------------------------------------------------
    virtual void SetUICG(GameMode mode);
    virtual void SetUISkins(const BackgroundData& skin);
    // The settings and restart buttons accept touches or not (off while a pour runs).
    virtual void SetTopButtons(bool on);
    void ForceAddAnswerBtn();
    virtual void UpdateAllToolButtons();
    // The Undo (true) or AddPipe (false) button's object, for the game service's blink.
    virtual eng::SceneObject* ToolButton(bool undo);
    virtual void UpdateTapBtn();
    // Places the board between the top bar and the bottom row of the current screen.
    void FitBoard();
    // While a banner shows, the safe area's bottom stands on the banner's top edge.
    void FitSafeAreaAboveBanner();
    // Nothing is open over this screen on `ui` (it is the bottom of the stack).
    bool IsCurrentIn(Vortan::UI::IUIManager* ui) const;

    // ---- Buttons ------------------------------------------------------------------------------
    void OnRestartClick();
    void OnSettingClick();
    void OnBackClick();
    void OnDailyChallengeClick();
    void OnMoreCoinClick();
    void OnSkipLevelClick();
    void OnSpecialLevelClick();
    void OnSpBackClick();
    void OnCloseAnswerClick();
    void SkipCurrentLevel();
    virtual void CheckAndSetSkipBtn();

    // ---- Answer, bonus, guide ------------------------------------------------------------------
    virtual void ShowAnswerPage();
    virtual void CloseAnswerHint();
    // The caption's dots after `seconds` of the replay: 0 first, then 1, 2, 3, 1, 2, 3 ...
    static int SolutionDots(int seconds);
    virtual void UpdateBonusCountText();
    virtual bool BonusLevelHintShowing() const;
    void BonusLevelHintFadeIn();
    virtual void BonusLevelHintFadeOut();
    virtual void ShowGuidePage(int i);
    virtual void HideGuidePage();

    // ---- Board fades ---------------------------------------------------------------------------
    virtual void GameUIFadeOut(GameMode mode, std::function<void()> callback);
    virtual void GameUIFadeIn(GameMode mode);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    GameMode Mode() const;
    void SetTextUI(GameMode mode);
    void SetLeftTopBtnUI(GameMode mode);
    void SetBottomBtnUI(GameMode mode);
    void SetCoinHintAndButton(bool on);
    void StopBlink();
    void Snapshot();
    eng::Task<void> SolutionCaption();
    eng::Vector2 m_FittedFor{0, 0};
    bool m_FittedForPet = false;
};
