// When the player's progress cannot be saved, a toast says so once per run.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/backend/sdl2/AppHost.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/CanvasGroup.h"
#include "game/InGame/BoardHost.h"
#include "game/PopMsg/PopMsg.h"
#include "game/Service/ILocalizationService.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/IDataService.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/support/TestSupport.h"

namespace {

// The game binary's board on a headless host with the real fonts, on a screen of w x h pixels.
struct HostedBoard {
    vw::test::TempDir Save;
    std::unique_ptr<eng::AppHost> Host;
    std::unique_ptr<BoardHost> Board;

    HostedBoard(int w, int h) {
        eng::DataFolder::SetPath(Save.Path());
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
        Board.reset();
        Host.reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
        eng::DataFolder::SetPath({});
    }
    IDataService& Data() { return *MainServiceLocator::I().GetService<IDataService>(); }
    // The toast's text and opacity; empty while no toast was ever made.
    std::string ToastText() {
        auto toasts = Host->GetScene().FindObjectsOfType<Zembra::PopMsg::PopMsg>();
        return toasts.empty() || !toasts[0]->text.Get() ? std::string() : toasts[0]->text.Get()->GetText();
    }
    float ToastAlpha() {
        auto toasts = Host->GetScene().FindObjectsOfType<Zembra::PopMsg::PopMsg>();
        return toasts.empty() || !toasts[0]->canvasGroup.Get() ? 0.0f : toasts[0]->canvasGroup.Get()->Alpha;
    }
    // A folder where the player record goes: every save of it fails from now on.
    void BreakTheSaves() { std::filesystem::create_directories(Save.Path() / "UserData.es3" / "inside"); }
};

TEST(SaveFailureToast, TheFirstFailedSaveOfTheRunTellsThePlayerOnce) {
    HostedBoard board(540, 960);
    const std::string message =
        MainServiceLocator::I().GetService<ILocalizationService>()->GetText("hint_savefailed");
    ASSERT_NE(message, "hint_savefailed") << "the text is in the dictionary";
    board.BreakTheSaves();
    eng::LogCapture log;
    board.Data().UserData().Coins = 10;
    EXPECT_FALSE(board.Data().SaveOnFocusData());
    EXPECT_TRUE(log.Contains("cannot be saved in " + board.Save.Path().string(), eng::LogLevel::Error));
    EXPECT_EQ(board.ToastText(), message);
    board.Host->Run(40);
    EXPECT_EQ(board.ToastAlpha(), 1.0f);
    board.Host->Run(180);
    EXPECT_EQ(board.ToastAlpha(), 0.0f);

    // Once per run: later failures stay in the log only.
    board.Data().UserData().Coins = 11;
    EXPECT_FALSE(board.Data().SaveOnFocusData());
    board.Host->Run(40);
    EXPECT_EQ(board.ToastAlpha(), 0.0f);
}

TEST(SaveFailureToast, PicturesFromThreeByFourToTwentyOneByNine) {
    for (auto [w, h] : {std::pair{720, 960}, {540, 960}, {540, 1260}}) {
        HostedBoard board(w, h);
        board.BreakTheSaves();
        eng::LogCapture log;
        board.Data().UserData().Coins = 10;
        EXPECT_FALSE(board.Data().SaveOnFocusData());
        board.Host->Run(30);
        std::filesystem::path shot = vw::test::AssetBuildDir().parent_path() / "screenshots" /
                                     ("save_failure_" + std::to_string(w) + "x" + std::to_string(h) + ".png");
        std::filesystem::create_directories(shot.parent_path());
        EXPECT_TRUE(board.Host->SaveScreenshot(shot.string()));
    }
}

} // namespace
