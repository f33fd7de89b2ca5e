/*
 * Drives the settings hub: Awake finds the services and ties each button to a handler, the
 * entrance animation dresses the screen in the current background's look, and Update keeps the
 * coin counter current. Most handlers just open another screen by name or type. Mail, privacy and
 * share go through Outside, which delays them. The switches only get their sprites here; their
 * taps are not handled in this class.
 */
#include "game/UI/UIForms/SettingsUIForm.h"

#include "engine/core/Log.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Platform/PlatformUtils.h"
#include "game/Service/IDataService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "game/UI/UIForms/BannerSafeUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/Utility/PublicPara.h"
#include "engine/platform/Application.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

// The services are looked up before the version label at the end needs gameService. A service that
// is not found stays null, and the methods that use it check for that.
void SettingsUIForm::Awake() {
    dataService = FindMainService<IDataService>();
    localizationService = FindMainService<ILocalizationService>();
    gameService = FindMainService<IGameService>();
    FadeUIPanel::Awake();
    // Listeners reach the form through a handle, so a click after the form is destroyed is
    // dropped. A button missing from the template is passed over.
    auto bind = [this](const eng::Handle<eng::Button>& handle, void (SettingsUIForm::*handler)()) {
        if (eng::Button* b = handle.Get()) {
            eng::Handle<SettingsUIForm> self(this);
            b->onClick.AddListener([self, handler] {
                if (SettingsUIForm* form = self.Get())
                    (form->*handler)();
            });
        }
    };
    bind(Back, &SettingsUIForm::OnBackClicked);
    bind(Shop, &SettingsUIForm::OpenShop);
    // The coin frame and the plus on it are two separate buttons, so both need the shop handler
    // for the whole counter to react.
    bind(MoreCoin, &SettingsUIForm::OpenShop);
    bind(MoreCoin_Back, &SettingsUIForm::OpenShop);
    bind(Achievement, &SettingsUIForm::OpenAchievement);
    bind(Language, &SettingsUIForm::OnLanguageClick);
    bind(Mail, &SettingsUIForm::OnMailClick);
    bind(PrivacyPolicy, &SettingsUIForm::OnPrivacyPolicyClick);
    bind(Share, &SettingsUIForm::OnShareClick);
    bind(vibrateCtrlButton, &SettingsUIForm::OpenVibrateCtrl);
    bind(bannerSafeUIButton, &SettingsUIForm::OpenBannerSafeArea);
    // Without a game service the label shows just "v".
    if (eng::Text* v = Version.Get())
        v->SetText("v" + (gameService ? gameService->Version() : std::string()));
}

void SettingsUIForm::ShowCoins() {
    if (eng::Text* t = CoinNumText.Get(); t && dataService)
        t->SetText(std::to_string(dataService->UserData().Coins));
}

// Read anew on each update, so a balance that changes while the screen is open appears without any
// event.
void SettingsUIForm::Update() { ShowCoins(); }

// Coins and sprites are set before the base class starts the fade, so the screen does not appear
// in its old look first. This happens at each entrance because the chosen background may have
// changed since the last one.
eng::Task<void> SettingsUIForm::OnAnimationIn(eng::CancellationToken token) {
    ShowCoins();
    SettingsParts::WearBackground(dataService, backButtonImage.Get(), coinFrameImage.Get());
    if (dataService)
        if (BackgroundData* bg = dataService->ShopData().GetCurrentBackgroundData()) {
            // A missing image is never resolved for, and a sprite that cannot be resolved leaves
            // the picture the image already has.
            auto wear = [](const eng::Handle<eng::Image>& image, const SpriteRef& ref) {
                eng::Image* i = image.Get();
                if (eng::Sprite* sprite = i ? PipeManager::ResolveSprite(ref) : nullptr)
                    i->SetSprite(sprite);
            };
            for (const auto* frame : {&soundSliderFrame, &vibrationSliderFrame, &effectSliderFrame})
                wear(*frame, bg->sliderFrame);
            for (const auto* fill : {&soundSliderFill, &vibrationSliderFill, &effectSliderFill})
                wear(*fill, bg->sliderFill);
        }
    co_await FadeUIPanel::OnAnimationIn(token);
}

void SettingsUIForm::OnBackClicked() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

void SettingsUIForm::OpenShop() { ScreenByName::Open("ShopUIForm"); }

void SettingsUIForm::OpenAchievement() {
    ScreenByName::Open("AchievementUIForm");
}

void SettingsUIForm::OnLanguageClick() {
    ScreenByName::Open("LanguageUIForm");
}

void SettingsUIForm::OpenVibrateCtrl() {
    ScreenByName::Open("VibrationTextUIForm");
}

void SettingsUIForm::OpenBannerSafeArea() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->ShowUI<BannerSafeUIForm>();
}

// The action runs after the click handler has returned, so it must own what it uses; a reference
// to one of the handler's locals would be dangling by then.
void SettingsUIForm::Outside(std::function<void()> action) {
    UIManagerExtension::DelayToDo(UI(), OutsideDelay, std::move(action), true);
}

void SettingsUIForm::OnMailClick() {
    Outside([] { Vortan::Platform::PlatformUtils::Feedback(PublicPara::CoEmailAddress, MailSubject, "", MailCcs); });
}

void SettingsUIForm::OnPrivacyPolicyClick() {
    // If the page does not open, the player sees no message; only the log records it.
    Outside([] {
        if (!eng::Application::OpenURL(PublicPara::PrivacyPolicyURL))
            eng::Log::Warning("Settings: the privacy page could not be opened");
    });
}

// Without a localization service the key itself stands in, giving "sharetext", a blank and the
// store page.
std::string SettingsUIForm::ShareText() const {
    const std::string text = localizationService ? localizationService->GetText("sharetext") : std::string("sharetext");
    return text + " " + PublicPara::StorePageURL();
}

void SettingsUIForm::OnShareClick() {
    // The text is built at the click and copied into the action, which therefore needs neither the
    // form nor this local when it runs.
    const std::string text = ShareText();
    Outside([text] { Vortan::Platform::PlatformUtils::NativeShare(text); });
}
