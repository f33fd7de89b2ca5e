/*
 * Gives the prop buttons their common ground: Awake looks up the services and wires the click to
 * the derived class's OnBtnClicked, and the helpers wrap one service call each. A service may be
 * null, so every helper tests its own before use, and a derived press has to do the same when it
 * calls one directly.
 */
#include "game/UI/PropBtn.h"

#include "engine/scene/SceneObject.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/IUIService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

void PropBtn::Awake() {
    dataService = FindMainService<IDataService>();
    firebaseService = FindMainService<IFirebaseService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    experimentService = FindMainService<IExperimentService>();
    gameService = FindMainService<IGameService>();
    achievementService = FindMainService<IAchievementService>();
    dogService = FindMainService<IDogService>();
    uiService = FindMainService<IUIService>();
    // A button assigned beforehand wins; otherwise the one on this same object is taken.
    if (!btn)
        btn = GetComponent<eng::Button>();
    if (eng::Button* b = btn.Get())
        b->onClick.AddListener([this] { OnBtnClicked(); });
}

void PropBtn::SetActive(bool on) {
    // Refreshed before the object is switched, so a button that appears already carries its
    // current label.
    UpdateBtn();
    GetSceneObject()->SetActive(on);
}

void PropBtn::SetLabel(bool boxOn, const std::string& text, int fontSize) {
    // The box is hidden by alpha alone; its object stays active and the text below is written
    // either way.
    if (eng::CanvasGroup* box = cgBox.Get())
        box->Alpha = boxOn ? 1.0f : 0.0f;
    if (eng::Text* t = txt.Get()) {
        t->SetText(text);
        t->FontSize = fontSize;
    }
}

PipeManager* PropBtn::Board() { return PipeManager::I(); }

// Without a board the answer is false, so a press is refused rather than let through.
bool PropBtn::ToolsFree() const {
    PipeManager* board = Board();
    return board && board->CheckCanUseTool();
}

// The type is handed over in the setup callback, because the form is not at hand when ShowUI is
// called.
void PropBtn::OpenBuyPopup(PropsBuyUIType type) {
    if (Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I())
        ui->ShowUI<UI::UIForms::PropsBuyUIForm>([type](UI::UIForms::PropsBuyUIForm* form) {
            if (form)
                form->SetUIType(type);
        });
}

void PropBtn::StopBlink(bool complete) {
    if (gameService)
        gameService->blinkSq().Kill(complete);
}

void PropBtn::ResetIdle() {
    if (gameService)
        gameService->ResetLevelPauseCounter();
}

void PropBtn::Achieve(AchieveRequestType type, int amount) {
    if (achievementService)
        achievementService->UpdateAchieveProgress(type, amount);
}

void PropBtn::Toast(const std::string& key) {
    // Without localization the raw key is shown, so the toast still appears.
    InLevelToast::Show(localizationService ? localizationService->GetText(key) : key);
}

bool PropBtn::InBonusLevel() const { return gameService && gameService->GameMode() == GameMode::BonusLevel; }
