/*
 * Runs start-up as two strands that share the progress fields. A coroutine begun in Start
 * initialises the services, opens the screens and raises targetProgress, while Update moves
 * currentProgress towards it a little each frame. Once the bar reaches 1, Update starts the
 * fade-out, whose completion sets animEnd. The coroutine, after its attribution step, waits for
 * that flag and destroys the object. The screens, attribution, consent form and debug panel are
 * reached through replaceable steps.
 */
#include "game/Splash/Splash.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/task/Scheduler.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/ConsentUtil/ConsentUtil.h"
#include "game/Debug/DebugCtrl.h"
#include "game/Debug/ZembraDebugCtrl.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/AdjustManager.h"
#include "game/Service/FirebaseService.h"
#include "game/Utility/AttributionStartup.h"
#include "game/Utility/AttributionStatus.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using Vortan::UI::PanelType;

namespace {

// Holds the registered splash as a handle, so I() gives null once that component is gone.
eng::Handle<Splash>& Current() {
    static eng::Handle<Splash> splash;
    return splash;
}

// A screen the splash reaches by its template's name: in a build without that screen the step
// is logged and passed over, as a start-up row without its service is.
bool HasScreen(const std::string& name) {
    if (eng::Resources::HasTemplate("UI/" + name))
        return true;
    eng::Log::Info("Splash: " + name + " is not in this build, skipped");
    return false;
}

// The attribution task, its failure logged here: a failed answer still leads to the result step.
eng::Task<void> Answer(ISplashAttribution& status) {
    try {
        co_await status.intitializeAsync();
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("Splash: the attribution task failed: ") + e.what());
    }
}

// The attribution SDK's object, created and kept across scene loads; creating it starts the SDK.
eng::SceneObject* KeepAttributionObject() {
    AdjustManager::EnsureRegistered();
    eng::SceneObject* object = eng::Resources::Instantiate(AdjustManager::TemplatePath);
    if (object)
        eng::Scene::Current().DontDestroyOnLoad(object);
    else
        eng::Log::Warning("Splash: the attribution object could not be created");
    return object;
}

std::string Lower(std::string text) {
    // The unsigned char parameter matters: std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

// ---- Attribution ------------------------------------------------------------------------------

bool IsOfferWallPlatform(const std::string& platform) {
    // Compares whole names without regard to case: "TapJoy" matches, "tapjoy2" does not.
    const std::string p = Lower(platform);
    for (const char* wall : {"tapjoy", "mistplay", "playio", "taurusx", "tyrads"})
        if (p == wall)
            return true;
    return false;
}

eng::Task<void> StandInAttributionStatus::intitializeAsync() {
    co_await eng::Scheduler::Frames(m_Frames);
}

void StandInAttributionStatus::printStatus() const {
    eng::Log::Info("platform : " + m_Platform + ", iaa: False, iap: False");
}

// ---- Defaults ---------------------------------------------------------------------------------

namespace {

// The attribution SDK's status object as the splash reads it.
class SdkAttribution : public ISplashAttribution {
public:
    eng::Task<void> intitializeAsync() override { return m_Status.intitializeAsync(); }
    const std::string& platform() const override { return m_Status.getPlatform(); }
    bool isOfferWallUser() const override { return m_Status.isOfferWallUser(); }
    void printStatus() const override { m_Status.printStatus(); }

private:
    AttributionStatus m_Status;
};

} // namespace

Splash::Steps Splash::DefaultSteps() {
    Steps s;
    s.OpenGameScreen = []() -> eng::Task<void> {
        if (HasScreen("GameUIForm"))
            co_await Vortan::UI::UIManager::I()->ShowUIAsync(PanelType::Of<GameUIForm>(), nullptr, "UI");
    };
    s.PreloadEndScreen = []() -> eng::Task<void> {
        if (HasScreen("EndScreenUIForm"))
            co_await Vortan::UI::UIManager::I()->PreloadUIAsync(PanelType::Of<EndScreenUIForm>(), "UI");
    };
    s.LoadAttributionObject = []() -> eng::Task<void> {
        co_await eng::Scheduler::NextFrame();
        KeepAttributionObject();
    };
    s.MakeAttribution = [] { return std::make_unique<SdkAttribution>(); };
    // Hands over the time since the stopwatch was last restarted, which StartupRoutine does as it
    // begins.
    s.StartConsent = [] { ConsentUtil::StartAfterSplash(Stopwatch().ElapsedMilliseconds()); };
    s.OpenDebugPanel = [] { DebugCtrl::Show<ZembraDebugCtrl>(); };
    return s;
}

// ---- Statics, sink, titles --------------------------------------------------------------------

Splash* Splash::I() { return Current().Get(); }

eng::Stopwatch& Splash::Stopwatch() {
    static eng::Stopwatch stopwatch;
    return stopwatch;
}

// Only the target changes here; Update moves the bar, so a report lower than the bar's position
// holds it still rather than pulling it back. The loading line is localised by the first report
// that finds both the line and the localisation service, and loadingLocalised stops later reports
// from doing it again.
void Splash::Report(float value) {
    targetProgress = value;
    if (!loadingLocalised)
        if (LocalizedText* line = loadingText.Get())
            if (FindMainService<ILocalizationService>()) {
                line->UpdateText();
                loadingLocalised = true;
            }
}

void Splash::SetMainTitle() {
    if (eng::Text* text = mainTitle.Get())
        text->SetText("");
}

void Splash::SetSubTitle() {
    if (eng::Text* text = subTitle.Get())
        text->SetText("");
}

Vortan::VFramework::IServiceLocator& Splash::GetLocator() { return MainServiceLocator::I(); }

float Splash::Step(float current, float target) {
    if (current >= target)
        return current;
    return current + std::min((target - current) / 10.0f, 0.01f);
}

// 0.456 gives "45%", and a bar slightly past 1, such as 1.001, still gives "100%".
std::string Splash::PercentText(float progress) {
    return std::to_string(static_cast<int>(std::floor(progress * 100.0f))) + "%";
}

eng::SceneObject* Splash::InitAdjust() { return KeepAttributionObject(); }

void Splash::PlayLoadAnim(float progress) {
    eng::Tweens::Kill("SplashProgressAnim");
    eng::Sequence anim = eng::Sequence::Create().SetId("SplashProgressAnim");
    if (eng::Image* fill = sliderFill.Get())
        anim.Append(eng::UITweens::FillAmount(fill, progress, 0.5f));
    // The running count is shared by the getter and the setter, which both outlive this call;
    // Percentage itself stays unchanged. The label is captured as a handle because it may be gone
    // before the tween ends.
    auto shown = std::make_shared<int>(Percentage);
    eng::Handle<eng::Text> text = sliderText;
    anim.Join(eng::Tween::To([shown] { return *shown; },
                             [shown, text](int value) {
                                 *shown = value;
                                 if (eng::Text* label = text.Get())
                                     label->SetText(std::to_string(value) + "%");
                             },
                             20, 0.5f));
}

// ---- Life ---------------------------------------------------------------------------------------

void Splash::Awake() {
    // The first live splash keeps the slot; a second one does not replace it.
    if (!Current().Get())
        Current() = eng::Handle<Splash>(this);
}

void Splash::OnDestroy() {
    // Only the registered instance clears the slot, so destroying another splash leaves I()
    // working.
    if (Current().Get() == this)
        Current() = {};
}

void Splash::Start() { StartRoutine(StartupRoutine()); }

eng::Task<void> Splash::StartupRoutine() {
    // Zero point for the start-up time logged below and for the time the default consent step
    // passes on.
    Stopwatch().Restart();
    DebugOn = debug;
    // Set before InitializeAsync, so the flag is in place while the services start.
    FirebaseService::DebugSwitch = DebugOn;
    if (eng::Image* fill = sliderFill.Get())
        fill->SetFillAmount(0);
    if (eng::Image* title = titleImage.Get())
        title->SetColor({0, 0, 0, 0});
    if (eng::CanvasGroup* group = sliderCg.Get())
        group->Alpha = 0;
    if (eng::CanvasGroup* page = pageCg.Get())
        page->Alpha = 1;
    if (eng::Text* text = sliderText.Get())
        text->SetText("0%");
    // The title and the bar were made transparent above; Join runs the bar's fade alongside the
    // title's, so both appear within 0.2 s.
    eng::Sequence look = eng::Sequence::Create();
    if (eng::Image* title = titleImage.Get())
        look.Append(eng::UITweens::Color(title, {1, 1, 1, 1}, 0.2f));
    if (eng::CanvasGroup* group = sliderCg.Get())
        look.Join(eng::UITweens::Fade(group, 1, 0.2f));

    std::string error;
    try {
        SetMainTitle();
        co_await MainServiceLocator::InitializeAsync(this);
        eng::Log::Info("Splash: start-up finished, " + std::to_string(MainServiceLocator::I().Services().size()) +
                       " services started after " + std::to_string(Stopwatch().ElapsedMilliseconds()) + "ms");
        // Looked up after InitializeAsync has started the services. Either may be null, which
        // AttributionRoutine checks before it reports.
        dataService = FindMainService<IDataService>();
        firebaseService = FindMainService<IFirebaseService>();
        SetMainTitle();
        SetSubTitle();
        // The awaited steps are called without a test: an empty std::function throws
        // std::bad_function_call, which the handler below turns into a start-up failure.
        co_await steps.OpenGameScreen();
        targetProgress = 0.9f;
        SetMainTitle();
        SetSubTitle();
        co_await steps.PreloadEndScreen();
        targetProgress = 0.95f;
        SetMainTitle();
        SetSubTitle();
        co_await steps.LoadAttributionObject();
        // A target of exactly 1 would be approached in ever smaller steps. Aiming at 1.01 carries
        // the bar over the 1.0 that Update tests for: at 0.999 the step is 0.0011, which gives
        // 1.0001.
        targetProgress = 1.01f;
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "an unknown error";
    }
    // Returning here skips both the attribution step and the destruction at the end, so the object
    // stays and its page can carry the message.
    if (!error.empty()) {
        ShowStartupError(error);
        co_return;
    }
    try {
        co_await AttributionRoutine();
    } catch (const std::exception& e) {
        // The fade-out is driven by Update and does not depend on this routine, so a failure here
        // does not hold the player on the splash.
        eng::Log::Error(std::string("Splash: the attribution routine failed: ") + e.what());
        co_return;
    }
    // The attribution answer may come before or after the bar is full. Destroying the object
    // before the fade-out ends would empty the handle its completion callback uses, and
    // FadeOutFinished, with the consent step, would not run.
    co_await eng::Scheduler::WaitUntil([this] { return animEnd; });
    eng::Scene::Current().Destroy(GetSceneObject());
}

eng::Task<void> Splash::AttributionRoutine() {
    // The start-up's one attribution step: its bound (the attribution settings' wait) covers the
    // wait for analytics as well: without it there is no answer to wait for.
    attributionStatus = steps.MakeAttribution();
    ISplashAttribution* status = attributionStatus.get();
    // Named locals: the compiler mishandles lambda temporaries inside co_await.
    std::function<IFirebaseService*()> service = [this] { return firebaseService; };
    std::function<eng::Task<void>()> work = [status] { return Answer(*status); };
    co_await AttributionStartup::AwaitAnswer(std::move(service), std::move(work), attributionTimeout);
    if (dataService && firebaseService) {
        AttributionStartup::ReportResult(*attributionStatus, dataService->UserData(), *firebaseService);
    } else {
        attributionStatus->printStatus();
        eng::Log::Warning("Splash: no analytics or data service in this build; the attribution answer is not reported");
    }
    attributionHandled = true;
}

void Splash::Update() {
    // Set as the fade-out starts, so later frames neither start a second fade nor move the bar.
    if (initEnd)
        return;
    // Tested before the bar moves, so the frame that fills the bar still shows "100%" and the fade
    // starts on the next Update.
    if (currentProgress >= 1.0f) {
        initEnd = true;
        eng::Handle<Splash> self(this);
        eng::Sequence fade = eng::Sequence::Create().SetId("SplashFadeOut");
        // Without a page group, an interval of the same 0.5 s keeps the completion at the same
        // moment.
        if (eng::CanvasGroup* page = pageCg.Get())
            fade.Append(eng::UITweens::Fade(page, 0, 0.5f));
        else
            fade.AppendInterval(0.5f);
        fade.OnComplete([self] {
            if (Splash* splash = self.Get())
                splash->FadeOutFinished();
        });
        return;
    }
    if (currentProgress < targetProgress) {
        currentProgress = Step(currentProgress, targetProgress);
        if (eng::Image* fill = sliderFill.Get())
            fill->SetFillAmount(currentProgress);
        if (eng::Text* text = sliderText.Get())
            text->SetText(PercentText(currentProgress));
    }
}

void Splash::FadeOutFinished() {
    // The three callbacks in this method are optional, and each is tested because calling an empty
    // std::function throws.
    if (steps.StartConsent)
        steps.StartConsent();
    if (DebugOn && steps.OpenDebugPanel)
        steps.OpenDebugPanel();
    if (eng::CanvasGroup* page = pageCg.Get())
        page->GetSceneObject()->SetActive(false);
    // This is a plain flag that the coroutine waits on; setting it does not resume the coroutine
    // here, so the camera and Interactive lines below still run before the object is destroyed.
    animEnd = true;
    if (eng::Camera* camera = splashCam.Get())
        camera->GetSceneObject()->SetActive(false);
    if (steps.Interactive)
        steps.Interactive();
}

void Splash::ShowStartupError(const std::string& what) {
    failed = true;
    eng::Log::Error("Splash: start-up failed: " + what);
    // The English text is the fallback, since start-up may have failed before the localisation
    // service existed.
    std::string message = "The game could not start. Please close it and start it again.";
    if (auto* localization = FindMainService<ILocalizationService>()) {
        std::string text = localization->GetText("splash_start_failed");
        // An empty answer, or the key itself coming back, counts as no translation and leaves the
        // English text in place.
        if (!text.empty() && text != "splash_start_failed")
            message = text;
    }
    if (eng::Text* text = errorText.Get()) {
        text->SetText(LocalizedText::Shape(message));
        text->GetSceneObject()->SetActive(true);
    }
}
