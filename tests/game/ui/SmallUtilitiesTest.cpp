// The pointer wrappers, the safe-area watcher and the developer screenshot key.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "game/Utility/InputUtils.h"
#include "game/Utility/ScreenChangeService.h"
#include "game/Utility/ScreenShooter.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(InputUtils, EveryButtonAsksAboutThePrimaryPointer) {
    eng::Engine engine;
    // Input state is static; a pointer left down by an earlier test would break the first
    // expectation.
    eng::Input::Reset();
    EXPECT_FALSE(InputUtils::GetInput(0));
    eng::Input::FeedPointerDown({120, 300});
    engine.RunFrames(1);
    EXPECT_TRUE(InputUtils::GetInput(0));
    // Button 1 was never fed anything, so a true answer here shows that the button index is
    // ignored.
    EXPECT_TRUE(InputUtils::GetInput(1));
    EXPECT_EQ(InputUtils::GetInputCount(), 1);
    EXPECT_EQ(InputUtils::InputPosition().x, 120.0f);
    eng::Input::FeedPointerUp({120, 300});
    engine.RunFrames(1);
    EXPECT_FALSE(InputUtils::GetInput(1));
    eng::Input::Reset();
}

TEST(ScreenChangeService, ASafeAreaChangeFiresOnceInItsFrameAfterLateUpdate) {
    eng::Engine engine;
    eng::Screen::Reset();
    ScreenChangeService service;
    service.Init();
    int fired = 0, firedAtFrame = -1;
    // The frame number is noted inside the handler. Compared with the count after a single frame,
    // it tells a change reported in that frame from one reported later.
    service.ScreenChangeEvent() = [&] {
        ++fired;
        firedAtFrame = eng::Time::FrameCount();
    };
    // Shows that the service's first look at the safe area is not itself taken for a change.
    engine.RunFrames(3);
    EXPECT_EQ(fired, 0) << "an unchanged safe area fires nothing";
    // No safe area is set by hand; the new resolution alone has to change it.
    eng::Screen::SetResolution(960, 540); // the phone turned
    eng::LogCapture log;
    engine.RunFrames(1);
    EXPECT_EQ(fired, 1);
    EXPECT_EQ(firedAtFrame, eng::Time::FrameCount()) << "in the frame the change was seen";
    EXPECT_TRUE(log.Contains("Screen Change"));
    engine.RunFrames(3);
    EXPECT_EQ(fired, 1);
    eng::Screen::Reset();
}

TEST(ScreenShooter, QWritesATimestampedShotIntoItsFolderMadeOnDemand) {
    vw::test::TempDir dir;
    eng::Engine engine;
    // A fixed time makes the file name predictable, and the single-digit minute and second show
    // the zero padding: 14:05:09 becomes 14_05_09.
    eng::ManualClock clock(eng::DateTime(2026, 12, 29, 14, 5, 9));
    eng::Clock::Set(&clock);
    eng::Input::Reset();
    auto* shooter = engine.GetScene().CreateObject("ScreenShooter")->AddComponent<ScreenShooter>();
    // Neither folder exists yet. The closing slash matters because the file name is appended to
    // this text as it is.
    shooter->filePath = (dir.Path() / "shots" / "deeper").string() + "/";
    // An ofstream does not create folders and fails silently without them, so the file can exist
    // only if the shooter made the folders before calling Capture.
    shooter->Capture = [](const std::string& path) {
        std::ofstream(path) << "png";
        return true;
    };
    engine.RunFrames(1);
    eng::LogCapture log;
    eng::Input::FeedKeyDown(eng::KeyCode::Q);
    engine.RunFrames(1);
    const std::string expected = shooter->filePath + "2026_12_29_14_05_09.png";
    EXPECT_TRUE(std::filesystem::exists(expected));
    EXPECT_TRUE(log.Contains("生成截图: " + expected));

    // A capture that fails is reported as a failure.
    log.Clear();
    shooter->Capture = [](const std::string&) { return false; };
    // A failed capture returns an empty path. The log was cleared just before, otherwise the
    // success line of the first shot would still be found below.
    EXPECT_EQ(shooter->Shoot(), "");
    EXPECT_TRUE(log.Contains("could not be written", eng::LogLevel::Error));
    EXPECT_FALSE(log.Contains("生成截图"));
    // The clock is a local object held by pointer, so it must be unhooked before it goes out of
    // scope.
    eng::Clock::Set(nullptr);
    eng::Input::Reset();
}

} // namespace
