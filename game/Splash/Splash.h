#pragma once
// The start-up scene's component: the title picture and the progress bar in front, the awaited
// start-up of every service behind them, then the game screen, the preloaded end screen and the
// attribution object. When the bar passes 1 the page fades out over 0.5 s, the consent form is
// asked for and, with the debug flag, the debug panel opens. The object removes itself once the
// attribution answer has come and the fade-out has finished. It is the progress sink every
// service's initialisation receives.
//
// An error on the way ends the start-up routine: the bar rests below 100 %, the error is logged
// and the page says so in the player's language.
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Stopwatch.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "game/Service/ICanGetLocator.h"
#include "game/Service/IProgress.h"
#include "game/Service/TypeName.h"
#include "game/Splash/SplashAttribution.h"

namespace eng {
class Camera;
class CanvasGroup;
class Image;
class SceneObject;
class Text;
} // namespace eng
class IDataService;
class LocalizedText;
class IFirebaseService;

class Splash : public eng::Component,
               public Vortan::VFramework::IProgress,
               public Vortan::VFramework::ICanGetLocator {
public:
    // ---- Set by the template ----
    bool debug = false;
    eng::Handle<eng::CanvasGroup> pageCg;
    eng::Handle<eng::Image> titleImage;
    eng::Handle<eng::CanvasGroup> sliderCg;
    eng::Handle<eng::Image> sliderFill;
    eng::Handle<eng::Text> sliderText;
    eng::Handle<eng::Camera> splashCam;
    eng::Handle<eng::Text> mainTitle;
    eng::Handle<eng::Text> subTitle;
    // The line that tells the player start-up failed; hidden until then.
    eng::Handle<eng::Text> errorText;
    // The loading line over the bar, localised once the localisation service exists.
    eng::Handle<LocalizedText> loadingText;

    // How long the attribution answer is waited for before its result step runs with the
    // status as it stands (seconds of unscaled time); negative: the attribution settings' wait.
    float attributionTimeout = -1.0f;

    // The steps that reach other parts of the game. Each has a default that does the real thing;
    // the game binary and tests replace them before the component starts.
    struct Steps {
        // Opens the game screen on the layer "UI"; its entry starts the current normal level.
        std::function<eng::Task<void>()> OpenGameScreen;
        // Preloads the level end screen on the layer "UI".
        std::function<eng::Task<void>()> PreloadEndScreen;
        // Loads and keeps the attribution SDK's object ("Managers/Adjust").
        std::function<eng::Task<void>()> LoadAttributionObject;
        std::function<std::unique_ptr<ISplashAttribution>()> MakeAttribution;
        std::function<void()> StartConsent;
        std::function<void()> OpenDebugPanel;
        // Told once, when the fade-out has finished and the game below takes touches.
        std::function<void()> Interactive;
    };
    Steps steps = DefaultSteps();
    static Steps DefaultSteps();

    // ---- Static members ----
    static inline bool DebugOn = false;
    static Splash* I();
    static eng::Stopwatch& Stopwatch();

    // ---- Progress sink and titles ----
    void Report(float value) override;
    void SetMainTitle();
    void SetSubTitle();
    Vortan::VFramework::IServiceLocator& GetLocator() override;

    // The bar's step towards its target: a tenth of the gap, at most 0.01.
    static float Step(float current, float target);
    // The percentage text of a bar value: its whole per cent, truncated.
    static std::string PercentText(float progress);

    // ---- Operations the start-up does not use ----
    // Creates the attribution SDK's object ("Managers/Adjust") at once and keeps it across scene
    // loads; the object, or null when the build has none.
    eng::SceneObject* InitAdjust();
    // Moves the bar's fill to `progress` over 0.5 s while the percentage counts from Percentage
    // to 20, as the sequence "SplashProgressAnim" (a running one is killed first).
    void PlayLoadAnim(float progress);
    // Logs "<T's short name>: <elapsed>ms" and restarts the stopwatch.
    template <class T>
    static void ShowTickTime(eng::Stopwatch& stopwatch) {
        eng::Log::Info(std::string(Vortan::VFramework::ShortTypeName<T>()) + ": " +
                       std::to_string(stopwatch.ElapsedMilliseconds()) + "ms");
        stopwatch.Restart();
    }
    // Nothing writes it; PlayLoadAnim counts from it.
    int Percentage = 0;

    // ---- State, read by tests ----
    float CurrentProgress() const { return currentProgress; }
    float TargetProgress() const { return targetProgress; }
    bool InitEnd() const { return initEnd; }
    bool AnimEnd() const { return animEnd; }
    bool Failed() const { return failed; }
    bool AttributionHandled() const { return attributionHandled; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    eng::Task<void> StartupRoutine();
    eng::Task<void> AttributionRoutine();
    void ShowStartupError(const std::string& what);
    void FadeOutFinished();

    IDataService* dataService = nullptr;
    IFirebaseService* firebaseService = nullptr;
    std::unique_ptr<ISplashAttribution> attributionStatus;
    float currentProgress = 0;
    float targetProgress = 0;
    bool initEnd = false;
    bool animEnd = false;
    bool failed = false;
    bool attributionHandled = false;
    bool loadingLocalised = false;
};
