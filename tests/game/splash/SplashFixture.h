/*
 * Puts the splash page on a fresh engine and replaces what its steps would do with notes in a
 * list, so a test can check their order and the progress bar at each one. SetUp prepares folders,
 * services and page but runs no frame, which leaves the test time to change steps, the attribution
 * delay or the debug switches. Much of the state is global, so TearDown puts it back for the next
 * test.
 */
#pragma once
// The splash page from its template on a headless engine, in front of a start-up table with the
// user interface, the data service and a recording analytics stand-in; its steps are replaced
// by recording ones that tests adjust before the first frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/resources/Resources.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/task/Scheduler.h"
#include "engine/ui/Camera.h"
#include "game/Service/FirebaseService.h"
#include "game/Splash/Splash.h"
#include "game/UI/UIForms/SplashUIForm.h"
#include "game/UI/UIManagerExtension.h"
#include "game/UI/UIService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/startup/DataOnlySteps.h"
#include "tests/game/startup/StandIns.h"
#include "tests/support/TestSupport.h"

namespace splash {

// The analytics stand-in that also keeps the attribution reports with their values.
class Analytics : public standin::FirebaseService {
public:
    explicit Analytics(standin::Journal& journal) : FirebaseService(journal) {}
    void OnFirstGetOfferWallAttribution(const std::string& value) override { Reports.push_back("first " + value); }
    void OnOfferWallAttributionChanged(const std::string& value) override { Reports.push_back("changed " + value); }
    void OnGetAttributionPlatform(const std::string& platform) override { Reports.push_back("platform " + platform); }
    std::vector<std::string> Reports;
};

// An attribution answer after `frames` frames, or a failure then.
class Attribution : public ISplashAttribution {
public:
    // With fails set, the wait still takes its full number of frames before the exception is
    // thrown, so a test can place the failure at a chosen moment.
    Attribution(int frames, std::string platform, bool fails = false)
        : m_Frames(frames), m_Platform(std::move(platform)), m_Fails(fails) {}
    eng::Task<void> intitializeAsync() override {
        co_await eng::Scheduler::Frames(m_Frames);
        if (m_Fails)
            throw std::runtime_error("the attribution SDK gave up");
    }
    const std::string& platform() const override { return m_Platform; }
    // Derived from the platform name by the game's own rule, so a test chooses the kind of user
    // through the name.
    bool isOfferWallUser() const override { return IsOfferWallPlatform(m_Platform); }
    void printStatus() const override {}

private:
    int m_Frames;
    std::string m_Platform;
    bool m_Fails;
};

class SplashFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // The asset root and the data folder are set before the engine and the page exist, and the
        // preferences are reloaded so that they come from this test's empty folder.
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::DataFolder::SetPath(temp.Path() / "data");
        eng::Preferences::Reload();
        eng::Camera::SetScreenSize({540, 960});
        Vortan::UI::UIManager::ResetForTests();
        engine = std::make_unique<eng::Engine>();
        // The empty handler swallows exceptions that no task catches, so a step that fails on
        // purpose does not end the test through the handler.
        engine->SetUnhandledExceptionHandler([](std::exception_ptr) {});
        eng::SdlImageIO::Install();
        startup::DataOnlySteps(temp.Path() / "saves");
        MainServiceLocator::Provide<IUIService>(1, "UIService", [] { return std::make_shared<UIService>(); });
        // The pointer kept here does not own the service. It is null until the locator runs this
        // factory, and must not be used after TearDown resets the locator.
        MainServiceLocator::Provide<IFirebaseService>(2, "FirebaseService", [this] {
            auto service = std::make_shared<Analytics>(journal);
            analytics = service.get();
            return service;
        });
        SplashUIForm::EnsureRegistered();
        // Static switches outlive a test, so they are cleared here and again in TearDown.
        Splash::DebugOn = false;
        FirebaseService::DebugSwitch = false;
        page = eng::Resources::Instantiate(SplashUIForm::Path);
        splash = page->GetComponent<Splash>();
        // The handle turns null once the page is destroyed, while the raw splash pointer would
        // dangle. Alive relies on this.
        handle = splash;
        // Taken by reference, so the assignments below change the steps of the page itself.
        Splash::Steps& s = splash->steps;
        s.OpenGameScreen = [this]() -> eng::Task<void> {
            // The note is written before the wait, so the list holds the order in which steps
            // begin, not the order in which they end.
            Note("game screen");
            co_await eng::Scheduler::Frames(2);
        };
        s.PreloadEndScreen = [this]() -> eng::Task<void> {
            Note("end screen");
            co_await eng::Scheduler::Frames(2);
        };
        s.LoadAttributionObject = [this]() -> eng::Task<void> {
            Note("attribution object");
            co_return;
        };
        // The frame count is read when the splash asks for its attribution, so a test may still
        // change attributionFrames after SetUp.
        s.MakeAttribution = [this] { return std::make_unique<Attribution>(attributionFrames, "Organic"); };
        s.StartConsent = [this] { Note("consent"); };
        s.OpenDebugPanel = [this] { Note("debug panel"); };
        s.Interactive = [this] { Note("interactive"); };
    }
    void TearDown() override {
        // Services and start-up steps go before the engine, and the folders are cleared once the
        // engine is gone.
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        UIManagerExtension::ResetForTests();
        engine.reset();
        Vortan::UI::UIManager::ResetForTests();
        eng::Resources::ClearCache();
        eng::Resources::SetRoot({});
        eng::DataFolder::SetPath({});
        eng::Preferences::Reload();
        Splash::DebugOn = false;
        FirebaseService::DebugSwitch = false;
    }

    // What the steps did, with the bar's target at that moment.
    void Note(const std::string& what) {
        // Adding 0.5 rounds to the nearest percent, so a target stored as 0.2899 is noted as 29
        // and not 28. It reads the raw splash pointer, so the page must still be alive when a step
        // notes.
        steps.push_back(what + " @" + std::to_string(static_cast<int>(splash->TargetProgress() * 100 + 0.5f)));
    }
    bool Alive() const { return handle.Get() != nullptr; }

    // Declared first and so destroyed last: the folder outlasts the other members, which may still
    // use files in it.
    vw::test::TempDir temp;
    std::unique_ptr<eng::Engine> engine;
    standin::Journal journal;
    Analytics* analytics = nullptr;
    eng::SceneObject* page = nullptr;
    Splash* splash = nullptr;
    eng::Handle<Splash> handle;
    std::vector<std::string> steps;
    int attributionFrames = 3;
};

} // namespace splash
