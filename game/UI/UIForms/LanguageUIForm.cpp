/*
 * Drives the language screen: its buttons are bound once in Awake, and each opening brings the
 * coin count, the background's look and the scroll position up to date before the fade runs.
 */
#include "game/UI/UIForms/LanguageUIForm.h"

#include "engine/ui/ScrollRect.h"
#include "game/Data/ShopData.h"
#include "game/ScrollView/LanguageSVCtrl.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

void LanguageUIForm::Awake() {
    FadeUIPanel::Awake();
    dataService = FindMainService<IDataService>();
    eng::Handle<LanguageUIForm> self(this);
    // The listener holds a handle and not a bare pointer, so a click that arrives after the screen
    // is destroyed finds nothing and does nothing. An unset button is skipped.
    auto bind = [self](const eng::Handle<eng::Button>& handle, void (LanguageUIForm::*handler)()) {
        if (eng::Button* b = handle.Get())
            b->onClick.AddListener([self, handler] {
                if (LanguageUIForm* form = self.Get())
                    (form->*handler)();
            });
    };
    bind(Back, &LanguageUIForm::OnBackClicked);
    bind(moreCoinBtn, &LanguageUIForm::OpenShopUIForm);
    bind(moreCoinBtn_Back, &LanguageUIForm::OpenShopUIForm);
}

eng::Task<void> LanguageUIForm::OnAnimationIn(eng::CancellationToken token) {
    if (dataService) {
        if (eng::Text* t = CoinNumText.Get())
            t->SetText(std::to_string(dataService->UserData().Coins));
    }
    SettingsParts::WearBackground(dataService, backButtonImage.Get(), coinFrameImage.Get());
    // Each visit starts at the top of the list.
    if (LanguageSVCtrl* l = list.Get())
        if (auto* scroll = l->GetComponent<eng::ScrollRect>())
            scroll->SetVerticalNormalizedPosition(1);
    // Awaited last, so the coins, images and list position are already right in the first frame of
    // the fade.
    co_await FadeUIPanel::OnAnimationIn(token);
}

void LanguageUIForm::OnBackClicked() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

void LanguageUIForm::OpenShopUIForm() { ScreenByName::Open("ShopUIForm"); }
