#pragma once
// A headless engine with a root canvas (1080 x 1920 reference, matching width), an injected
// clock, and the main locator holding a data service on a temporary save folder and recording
// stand-ins for sound, advertising (its banner height) and achievements (how many wait).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "tests/game/startup/DataOnlySteps.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Utility/VibrationService.h"
#include "tests/game/startup/StandIns.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace widgets {

struct PlayedSound {
    AudioClipEnum Clip;
    float Length;
    float Pitch;
};

// Only PlaySE is recorded; loops and fades are swallowed, so a test can't see them in Played. The
// sound setting is not consulted, so an entry means that a sound was asked for, not that it would
// be heard.
class RecordingAudio : public Vortan::VFramework::AbstractService, public IAudioService {
public:
    std::vector<PlayedSound> Played;
    // Finishes at once, so starting the services never waits for audio.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }
    void PlaySE(AudioClipEnum clip, float length, float pitch) override { Played.push_back({clip, length, pitch}); }
    void PlayLoopSE(AudioClipEnum) override {}
    void PlaySEAndFadeIn(AudioClipEnum, float, float) override {}
    void PlaySEAndFadeOut(AudioClipEnum, float, float, float) override {}
    void FadeOutAudio(AudioClipEnum, float) override {}
};

class BannerAdService : public standin::AdService {
public:
    using standin::AdService::AdService;
    // Read at each call, so a test can change the height half way through by way of the fixture's
    // ads pointer.
    int BannerHeight = 0;
    int GetSuggestBannerHeight() override { return BannerHeight; }
};

class WaitingAchievements : public standin::AchievementService {
public:
    using standin::AchievementService::AchievementService;
    // Set by a test to say how many achievements wait. A change is seen by the next query, but a
    // badge must still be notified.
    int Ready = 0;
    int ReadyToCollectedNum() override { return Ready; }
};

class WidgetFixture : public ::testing::Test {
protected:
    // The first resets clear statics that outlive a test, so that leftovers of an earlier test in
    // the same process can't leak into this one.
    void SetUp() override {
        eng::DeviceServices::ResetForTests();
        eng::Haptics::Clear();
        VibrationService::ResetForTests();
        V::RedDot::RedDotSystem::ResetForTests();
        // A fixed time, set before the engine and the services exist, so that whatever they read
        // at start is the same on each run.
        clock.Set(eng::DateTime(2026, 3, 14, 12, 0, 0));
        eng::Clock::Set(&clock);
        engine = std::make_unique<eng::Engine>();
        // The canvas doesn't exist yet, so this call only sets the pixel sizes; the scaler picks
        // them up further down.
        SetScreen(1080, 1920);

        startup::DataOnlySteps(temp.Path());
        MainServiceLocator::Provide<IAudioService>(11, "AudioManager", [this] {
            auto a = std::make_shared<RecordingAudio>();
            // The pointer is filled when the factory runs, not when it is registered, so audio is
            // null until the services have started. The same goes for ads and achievements below.
            audio = a.get();
            return a;
        });
        MainServiceLocator::Provide<IADService>(6, "ADService", [this] {
            auto a = std::make_shared<BannerAdService>(journal);
            ads = a.get();
            return a;
        });
        MainServiceLocator::Provide<IAchievementService>(15, "AchievementService", [this] {
            auto a = std::make_shared<WaitingAchievements>(journal);
            achievements = a.get();
            return a;
        });
        // A failed start leaves SetUp here and the test body is skipped, but TearDown still runs,
        // so it must manage without a canvas.
        ASSERT_TRUE(vw::test::StartServices(*engine));

        canvasObject = eng::Scene::Current().CreateObject<eng::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<eng::Canvas>();
        auto* scaler = canvasObject->AddComponent<eng::CanvasScaler>();
        scaler->ReferenceResolution = {1080, 1920};
        // 0 means that only the width counts: the scale is 1 at 1080 pixels and 0.5 at 540,
        // whatever the height.
        scaler->MatchWidthOrHeight = 0;
        scaler->Refresh();
        canvas->RefreshLayout();
    }
    void TearDown() override {
        // The services go first, while the engine they were started on is still there.
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        V::RedDot::RedDotSystem::ResetForTests();
        engine.reset();
        // The global clock points at a member of this fixture and would dangle once the fixture is
        // destroyed.
        eng::Clock::Set(nullptr);
        eng::Screen::Reset();
        eng::Haptics::Clear();
    }

    // Screen and display in pixels; the canvas takes its new scale at once.
    void SetScreen(int width, int height) {
        eng::Screen::SetResolution(width, height);
        eng::Screen::SetDisplaySize(width, height);
        eng::Screen::SetSafeAreaInsets(0, 0, 0, 0);
        if (canvasObject) {
            canvasObject->GetComponent<eng::CanvasScaler>()->Refresh();
            canvas->RefreshLayout();
        }
    }

    // Gives null for an object with a plain transform. The helpers use the result unchecked, so
    // pass only objects created with a RectTransform.
    static eng::RectTransform* RectOf(eng::SceneObject* object) {
        return dynamic_cast<eng::RectTransform*>(object->GetTransform());
    }
    // A rect under `parent` (the canvas when null) of `size`, centred.
    eng::SceneObject* Rect(const char* name, eng::Vector2 size, eng::SceneObject* parent = nullptr) {
        eng::SceneObject* object = eng::Scene::Current().CreateObject<eng::RectTransform>(name, parent ? parent : canvasObject);
        RectOf(object)->SetSizeDelta(size);
        return object;
    }
    // Builds a tree as a stored template does: `build` fills in the fields, and the components
    // wake only once it returns.
    eng::SceneObject* Built(const std::function<eng::SceneObject*(eng::Scene&, eng::SceneObject*)>& build) {
        // The template lives only for the length of this call, which frees the name for the next
        // one. The builder runs inside Instantiate, so it may capture the caller's locals by
        // reference.
        eng::TemplateRegistry::Instance().Register("Test/Widget", build);
        eng::SceneObject* root = eng::Scene::Current().Instantiate("Test/Widget", canvasObject);
        eng::TemplateRegistry::Instance().Unregister("Test/Widget");
        return root;
    }
    IDataService& Data() { return *MainServiceLocator::I().GetService<IDataService>(); }
    // Runs in steps of 0.02 s, so a 0.1 s move takes five steps and 0.12 s is enough to see it
    // finished.
    void Seconds(float s) { engine->RunFor(s, 0.02f); }

    // Members are destroyed from the last to the first, so the folder, the journal and the clock
    // outlive the engine declared after them.
    vw::test::TempDir temp;
    standin::Journal journal;
    eng::ManualClock clock;
    std::unique_ptr<eng::Engine> engine;
    // These three are borrowed: the shared pointers went to the locator, so they are valid only
    // until TearDown resets it.
    RecordingAudio* audio = nullptr;
    BannerAdService* ads = nullptr;
    WaitingAchievements* achievements = nullptr;
    eng::SceneObject* canvasObject = nullptr;
    eng::Canvas* canvas = nullptr;
};

} // namespace widgets
