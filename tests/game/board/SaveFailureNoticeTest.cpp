// When the player's progress cannot be saved, the board says so once per run, briefly.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/backend/sdl2/AppHost.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InGame/BoardHost.h"
#include "game/InGame/SaveFailureNotice.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/IDataService.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/support/TestSupport.h"

namespace {

// The game binary's board on a headless host with the real fonts, on a screen of w x h pixels.
struct HostedBoard {
    // Declared first so that it is destroyed last: the host and the board work in this folder.
    vw::test::TempDir Save;
    std::unique_ptr<eng::AppHost> Host;
    std::unique_ptr<BoardHost> Board;

    HostedBoard(int w, int h) {
        // The folder must be set before the host and the board start, so that their data goes to
        // this test's own place.
        eng::DataFolder::SetPath(Save.Path());
        // The particle manager outlives a single board, so leftovers from an earlier test are
        // dropped before and after each one.
        ParticleManager::ResetForTests();
        eng::AppHost::Options options;
        options.Headless = true;
        options.AssetDir = vw::test::AssetBuildDir().string();
        options.Width = w;
        options.Height = h;
        options.ClearColor = {0.16f, 0.2f, 0.32f, 1};
        Host = std::make_unique<eng::AppHost>(options);
        EXPECT_TRUE(Host->Start());
        Board = std::make_unique<BoardHost>();
        EXPECT_TRUE(Board->Start(vw::test::AssetBuildDir(), Save.Path(), 1));
        Host->Run(2);
    }
    ~HostedBoard() {
        // Torn down in reverse order of creation, the board while its host still exists; the
        // shared services and the data path are reset only afterwards.
        Board.reset();
        Host.reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        eng::DataFolder::SetPath({});
    }
    IDataService& Data() { return *MainServiceLocator::I().GetService<IDataService>(); }
    size_t Notices() { return Host->GetScene().FindObjectsOfType<SaveFailureNotice>().size(); }
    // A folder where the player record goes: every save of it fails from now on.
    void BreakTheSaves() { std::filesystem::create_directories(Save.Path() / "UserData.es3" / "inside"); }
};

TEST(SaveFailureNotice, TheFirstFailedSaveShowsOneMessageThatFades) {
    HostedBoard board(540, 960);
    EXPECT_EQ(board.Notices(), 0u);
    board.BreakTheSaves();
    eng::LogCapture log;
    // The coin count changes before each save, and two failures in a row must still lead to one
    // notice.
    board.Data().UserData().Coins = 10;
    EXPECT_FALSE(board.Data().SaveOnFocusData());
    board.Data().UserData().Coins = 11;
    EXPECT_FALSE(board.Data().SaveOnFocusData());
    // The notice is looked up after a frame has run, not straight after the failed save.
    board.Host->Run(1);
    auto notices = board.Host->GetScene().FindObjectsOfType<SaveFailureNotice>();
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_TRUE(log.Contains("cannot be saved in " + board.Save.Path().string(), eng::LogLevel::Error));

    // At 60 frames a second this is two seconds, in which the fade must not have begun.
    board.Host->Run(120);
    auto* group = notices[0]->GetSceneObject()->GetComponent<eng::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->Alpha, 1.0f);
    // Runs the full show and fade time on top of the frames already spent. The notice is then
    // gone, so it is counted anew instead of read through the old pointer.
    board.Host->Run(static_cast<int>((SaveFailureNotice::ShowSeconds + SaveFailureNotice::FadeSeconds) * 60));
    EXPECT_EQ(board.Notices(), 0u);

    // Once per run: later failures stay in the log only.
    board.Data().UserData().Coins = 12;
    EXPECT_FALSE(board.Data().SaveOnFocusData());
    board.Host->Run(1);
    EXPECT_EQ(board.Notices(), 0u);
}

TEST(SaveFailureNotice, PicturesFromThreeByFourToTwentyOneByNine) {
    // The sizes are 3:4, 9:16 and 9:21 in portrait, each on a fresh board.
    for (auto [w, h] : {std::pair{720, 960}, {540, 960}, {540, 1260}}) {
        HostedBoard board(w, h);
        board.BreakTheSaves();
        eng::LogCapture log;
        board.Data().UserData().Coins = 10;
        EXPECT_FALSE(board.Data().SaveOnFocusData());
        // Half a second in, the notice is still fully opaque, as the test above shows for two
        // seconds.
        board.Host->Run(30);
        std::filesystem::path shot = vw::test::AssetBuildDir().parent_path() / "screenshots" /
                                     ("save_failure_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        std::filesystem::create_directories(shot.parent_path());
        // Only the writing of the picture is checked, for example save_failure_540x1260.png; its
        // content is not compared with anything.
        EXPECT_TRUE(board.Host->SaveScreenshot(shot.string()));
    }
}

} // namespace
