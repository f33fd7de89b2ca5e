#include "game/UI/UIForms/ADShowUIForm.h"

#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IUIService.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

using ConfigUtility::Simulated::AdLibrary;
using ConfigUtility::Simulated::FullScreenShow;

eng::Handle<ADShowUIForm>& Current() {
    static eng::Handle<ADShowUIForm> current;
    return current;
}

using TemplateKit::Ink;
using TemplateKit::RectOf;

// A picture of the shared "Common" sheet; no sprite draws `color` alone.
eng::Image* Picture(eng::Scene& scene, eng::SceneObject* parent, const char* name, const char* sprite,
                    eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size,
                    eng::Color color = TemplateKit::White) {
    return TemplateKit::Picture(scene, parent, name, "Common", sprite ? sprite : "", anchor, position, size, color);
}

// A centred label showing a localisation key.
LocalizedText* KeyedLabel(eng::Scene& scene, eng::SceneObject* parent, const char* name, const char* key,
                          eng::Vector2 position, eng::Vector2 size, int fontSize, eng::Color color, bool bold) {
    LocalizedText* label =
        TemplateKit::Localized(scene, parent, name, key, {0.5f, 0.5f}, position, size, fontSize, color);
    if (!bold)
        label->GetSceneObject()->GetComponent<eng::Text>()->Style = eng::FontStyle::Normal;
    return label;
}

// The board's liquid colours, for the tubes in the ad's picture.
const eng::Color Liquids[] = {
    {0.93f, 0.33f, 0.36f, 1}, {0.30f, 0.64f, 0.95f, 1}, {0.98f, 0.78f, 0.25f, 1}, {0.45f, 0.80f, 0.45f, 1}};

eng::SceneObject* BuildShow(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = TemplateKit::ScreenRoot(scene, parent, "ADShowUIForm");
    eng::SceneObject* backdrop = TemplateKit::Fill(scene, root, "Backdrop");
    backdrop->AddComponent<eng::Image>()->SetColor({0.03f, 0.04f, 0.09f, 0.94f});

    eng::Image* card =
        TemplateKit::Panel(scene, root, "Card", {0.5f, 0.5f}, {0, 30}, {900, 1180}, {0.95f, 0.96f, 1.0f, 1});
    eng::SceneObject* body = card->GetSceneObject();
    auto* form = root->AddComponent<ADShowUIForm>();
    form->kindText = KeyedLabel(scene, body, "Kind", "ad_kind_reward", {0, 480}, {820, 100}, 58, Ink, true);

    // The picture: four tubes, each of one colour, and a coin over them.
    for (int i = 0; i < 4; ++i) {
        eng::Vector2 at{(i - 1.5f) * 170.0f, 150};
        eng::Image* liquid = Picture(scene, body, "Liquid", "tube_mask", {0.5f, 0.5f}, at, {120, 380}, Liquids[i]);
        liquid->Type = eng::ImageType::Filled;
        liquid->Method = eng::FillMethod::Vertical;
        liquid->FillOrigin = 0;
        liquid->SetFillAmount(0.7f);
        Picture(scene, body, "Tube", "tube", {0.5f, 0.5f}, at, {120, 380});
    }
    Picture(scene, body, "Coin", "coin", {0.5f, 0.5f}, {250, 330}, {130, 130});
    KeyedLabel(scene, body, "Line", "ad_house_line", {0, -140}, {800, 150}, 50, Ink, true);

    eng::Image* badge = Picture(scene, body, "CountDown", "button_round", {0.5f, 0.5f}, {0, -330}, {180, 180});
    form->countDownText =
        TemplateKit::Label(scene, badge->GetSceneObject(), "Seconds", "", {0.5f, 0.5f}, {0, 4}, {170, 150}, 84, Ink);
    form->hintText =
        KeyedLabel(scene, body, "Hint", "ad_reward_in", {0, -490}, {820, 90}, 42, {0.3f, 0.34f, 0.46f, 1}, false);

    eng::Image* close = Picture(scene, root, "BtnClose", "button_round", {1, 1}, {-100, -170}, {140, 140});
    for (float angle : {45.0f, -45.0f}) {
        eng::Image* bar = Picture(scene, close->GetSceneObject(), "Bar", nullptr, {0.5f, 0.5f}, {0, 4}, {66, 14},
                                  {0.45f, 0.48f, 0.58f, 1});
        bar->GetTransform()->SetLocalEulerAngles({0, 0, angle});
    }
    close->RaycastTarget = true;
    form->btnClose = close->GetSceneObject()->AddComponent<eng::Button>();
    return root;
}

eng::SceneObject* BuildBanner(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = TemplateKit::ScreenRoot(scene, parent, "ADBannerUIForm");
    root->GetComponent<eng::CanvasGroup>()->BlocksRaycasts = false;
    eng::SceneObject* strip = scene.CreateObject<eng::RectTransform>("Strip", root);
    RectOf(strip)->SetAnchorMin({0, 0});
    RectOf(strip)->SetAnchorMax({1, 0});
    RectOf(strip)->SetPivot({0.5f, 0});
    RectOf(strip)->SetSizeDelta({0, 150});
    RectOf(strip)->SetAnchoredPosition({0, 0});
    strip->AddComponent<eng::Image>()->SetColor({0.95f, 0.96f, 1.0f, 1});
    eng::Image* tag = TemplateKit::Panel(scene, strip, "Tag", {0, 0.5f}, {120, 0}, {200, 64}, {0.98f, 0.78f, 0.25f, 1});
    KeyedLabel(scene, tag->GetSceneObject(), "TagText", "ad_kind_open", {0, 0}, {190, 60}, 30, Ink, true);
    Picture(scene, strip, "Tube", "tube", {0, 0.5f}, {290, 0}, {44, 130});
    KeyedLabel(scene, strip, "Line", "ad_banner_line", {150, 0}, {700, 110}, 40, Ink, true);
    auto* form = root->AddComponent<ADBannerUIForm>();
    form->strip = RectOf(strip);
    return root;
}

// The overlay's last fade-out: a new ad waits for it, or the end of the fade
// would hide the new one.
eng::TaskHandle& Hiding() {
    static eng::TaskHandle hiding;
    return hiding;
}

// A show on its way in (between its Present and its Begin): a second one waits behind it.
bool& Opening() {
    static bool opening = false;
    return opening;
}

// One ad over the game at a time: a show presented while another stands (or comes in, or fades
// out) waits for it to close, so no show replaces another that never ends.
bool OverlayBusy() { return Hiding().IsRunning() || Opening() || ADShowUIForm::Showing() != nullptr; }

eng::Task<void> EndUnseen(uint64_t id, float seconds) {
    co_await eng::Scheduler::Delay(seconds);
    if (AdLibrary* library = AdLibrary::Current())
        library->FinishFullScreen(id, true);
}

} // namespace

void ADShowUIForm::EnsureRegistered() {
    // While an ad stands over the game the back key is the ad's: its close button is live from
    // the start (an early close pays no reward), so the key closes it, and never reaches the
    // screen under it.
    Vortan::UI::UIManager::SetBackKeyClaim([] {
        ADShowUIForm* showing = Showing();
        if (!showing)
            return false;
        showing->OnESCClick();
        return true;
    });
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has("UI/ADShowUIForm"))
        registry.Register("UI/ADShowUIForm", BuildShow);
    if (!registry.Has("UI/ADBannerUIForm"))
        registry.Register("UI/ADBannerUIForm", BuildBanner);
}

void ADShowUIForm::InstallPresenter(AdLibrary& library) {
    EnsureRegistered();
    // A new game: no show of an earlier one is on its way in.
    Opening() = false;
    // The library asks on its own thread; the screen opens on the main thread.
    library.SetPresenter(
        [](const FullScreenShow& show) { ConfigUtility::AdHandler::ExecuteOnMainThread([show] { Present(show); }); });
}

ADShowUIForm* ADShowUIForm::Showing() {
    ADShowUIForm* form = Current().Get();
    return form && form->m_Open ? form : nullptr;
}

void ADShowUIForm::Present(const FullScreenShow& show) {
    IUIService* ui = FindMainService<IUIService>();
    if (!ui) {
        eng::Scheduler::Current().Start(EndUnseen(show.Id, show.WatchSeconds));
        return;
    }
    EnsureRegistered();
    if (eng::Engine* engine = eng::Engine::CurrentOrNull())
        engine->PostApplicationFocus(false);
    eng::Scheduler::Current().Start(OpenWhenHidden(ui, show));
}

eng::Task<void> ADShowUIForm::OpenWhenHidden(IUIService* ui, FullScreenShow show) {
    // Checked again on waking: another show waiting beside this one may have gone in first.
    while (OverlayBusy())
        co_await eng::Scheduler::WaitWhile(OverlayBusy);
    Opening() = true;
    // Over every screen but outside their stack, so the screens' order stays theirs
    // (the back key is the ad's: see EnsureRegistered). The callback is a named
    // local: the compiler mishandles a lambda temporary inside co_await.
    Vortan::UI::PanelCallback begin = [show](Vortan::UI::Panels::AbstractUIPanel* panel) {
        static_cast<ADShowUIForm*>(panel)->Begin(show);
    };
    std::string layer = "UI";
    co_await ui->ShowUIUnmanagableAsync(Vortan::UI::PanelType::Of<ADShowUIForm>(), std::move(begin), std::move(layer));
    Opening() = false;
}

void ADShowUIForm::Awake() {
    FadeUIPanel::Awake();
    if (eng::Button* button = btnClose.Get())
        button->onClick.AddListener([this] { Close(); });
}

void ADShowUIForm::Begin(const FullScreenShow& show) {
    m_Show = show;
    m_SecondsLeft = show.WatchSeconds;
    m_Open = true;
    Opening() = false;
    Current() = this;
    if (LocalizedText* kind = kindText.Get())
        kind->SetKey(show.Kind == "reward" ? "ad_kind_reward" : show.Kind == "open" ? "ad_kind_open" : "ad_kind_inter");
    ShowTexts();
}

void ADShowUIForm::Update() {
    if (!m_Open || m_SecondsLeft <= 0.0f)
        return;
    int before = static_cast<int>(std::ceil(m_SecondsLeft));
    m_SecondsLeft -= eng::Time::UnscaledDeltaTime();
    if (static_cast<int>(std::ceil(m_SecondsLeft)) != before || m_SecondsLeft <= 0.0f)
        ShowTexts();
}

void ADShowUIForm::ShowTexts() {
    int seconds = std::max(0, static_cast<int>(std::ceil(m_SecondsLeft)));
    if (eng::Text* count = countDownText.Get())
        count->SetText(std::to_string(seconds));
    LocalizedText* hint = hintText.Get();
    if (!hint)
        return;
    if (m_Show.Kind == "reward")
        seconds > 0 ? hint->SetKey("ad_reward_in", {std::to_string(seconds)}) : hint->SetKey("ad_reward_earned");
    else
        hint->SetKey("ad_ends_in", {std::to_string(seconds)});
}

void ADShowUIForm::Close() {
    if (!m_Open)
        return;
    m_Open = false;
    const bool watched = Watched();
    Hiding() = eng::Scheduler::Current().Start(OnHideAsync(), GetSceneObject());
    if (AdLibrary* library = AdLibrary::Current())
        library->FinishFullScreen(m_Show.Id, watched);
    if (eng::Engine* engine = eng::Engine::CurrentOrNull())
        engine->PostApplicationFocus(true);
}

eng::Task<void> ADBannerUIForm::OnAnimationIn(eng::CancellationToken) {
    if (eng::CanvasGroup* group = CanvasGroup.Get())
        group->Alpha = 1;
    co_return;
}

void ADBannerUIForm::ShowStrip(int heightPixels) {
    IUIService* ui = FindMainService<IUIService>();
    if (!ui || heightPixels <= 0)
        return;
    ADShowUIForm::EnsureRegistered();
    ui->ShowUIUnmanagable<ADBannerUIForm>(
        [heightPixels](ADBannerUIForm* form) {
            // Screen pixels to the canvas's units: the root canvas scales its
            // reference height to the screen's.
            float screenHeight = eng::Camera::ScreenSize().y;
            float unitsPerPixel = 1.0f;
            if (form->CanvasRect && screenHeight > 0)
                unitsPerPixel = form->CanvasRect->GetRect().height / screenHeight;
            if (eng::RectTransform* strip = form->strip.Get())
                strip->SetSizeDelta({0, heightPixels * unitsPerPixel});
            form->SetOrderInLayer(850);
        },
        "UI");
}
