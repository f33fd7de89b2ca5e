// The game's whole start headless, as the binary runs it: the splash page on the first frame,
// every start-up row logged in its order behind it, the board's level laid out, the fade-out and
// the first frame that takes touches; and the stop on a missing or empty resource folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/resources/Resources.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRenderer.h"
#include "game/Firebase/FirebaseSdk.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Splash/ResourceFolderCheck.h"
#include "game/Splash/Splash.h"
#include "game/Splash/SplashStart.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/TestSupport.h"

namespace {

// Where the first line containing `text` is, at or after `from`; npos when none.
size_t Find(const eng::LogCapture& log, const std::string& text, size_t from = 0) {
    const auto& entries = log.Entries();
    for (size_t i = from; i < entries.size(); ++i)
        if (entries[i].Message.find(text) != std::string::npos)
            return i;
    return std::string::npos;
}

TEST(WholeStart, FromTheFirstFrameThroughTheSplashToTheFirstInteractiveFrame) {
    vw::test::TempDir temp;
    eng::DataFolder::SetPath(temp / "data");
    eng::Preferences::Reload();
    Vortan::Firebase::FirebaseSdk::ResetForTests();
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    eng::Camera::SetScreenSize({540, 960});
    ParticleManager::ResetForTests();
    Vortan::UI::UIManager::ResetForTests();
    eng::LogCapture log;
    {
        eng::Engine engine;
        eng::SdlImageIO::Install();
        bool interactive = false;
        Splash* splash = SplashStart::Begin({vw::test::AssetBuildDir(), temp / "saves", 0, false, false});
        ASSERT_NE(splash, nullptr);
        auto tell = splash->steps.Interactive;
        splash->steps.Interactive = [&] {
            tell();
            interactive = true;
        };

        // The first frame already draws the page.
        engine.RunFrames(1);
        eng::DrawList first;
        eng::UIRenderer().Build(engine.GetScene(), first);
        EXPECT_FALSE(first.Commands.empty());
        EXPECT_FLOAT_EQ(splash->pageCg.Get()->Alpha, 1.0f);
        EXPECT_TRUE(splash->pageCg.Get()->GetSceneObject()->ActiveInHierarchy());

        ASSERT_TRUE(engine.RunUntil([&] { return interactive; }, 3000));
        auto* ui = Vortan::UI::UIManager::I();
        EXPECT_NE(ui->GetUI<GameUIForm>(), nullptr) << "the game screen is open (the consent form may stand over it)";
        EXPECT_NE(ui->GetUI<EndScreenUIForm>(), nullptr) << "the end screen is preloaded";
        ASSERT_NE(PipeManager::I(), nullptr);
        EXPECT_GT(PipeManager::I()->PipeCount(), 0) << "the level is laid out under the page";
        EXPECT_FALSE(splash->pageCg.Get()->GetSceneObject()->ActiveSelf());
        EXPECT_FALSE(splash->Failed());
    }
    MainServiceLocator::ResetSteps();
    ParticleManager::ResetForTests();

    // Every row, built or not, in the table's order; then the start steps, the level and the
    // splash's own end.
    size_t at = 0;
    for (const MainServiceLocator::Step& step : MainServiceLocator::Steps()) {
        const std::string built = step.ServiceClass + " Init Complete: ";
        const std::string skipped = "Start-up step " + std::to_string(step.Number) + " (" + step.Interface + ")";
        size_t found = std::min(Find(log, built, at), Find(log, skipped, at));
        ASSERT_NE(found, std::string::npos) << "row " << step.Number << " " << step.Interface;
        at = found + 1;
    }
    for (const char* line : {"services registered", "Splash: start-up finished", "ConsentUtil Init Complete: ",
                             "Splash: the game takes touches after "}) {
        size_t found = Find(log, line, at);
        ASSERT_NE(found, std::string::npos) << line;
        at = found + 1;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);

    eng::Resources::SetRoot({});
    eng::DataFolder::SetPath({});
    eng::Preferences::Reload();
    Vortan::Firebase::FirebaseSdk::ResetForTests();
}

TEST(ResourceFolder, AMissingOrEmptyFolderIsNamedInTheMessage) {
    vw::test::TempDir temp;
    std::filesystem::create_directories(temp / "empty");
    std::filesystem::create_directories(temp / "nolevels/Languages");
    std::ofstream(temp / "file") << "x";
    struct Case {
        std::filesystem::path Folder;
        const char* Says;
    } cases[] = {
        {temp / "missing", "does not exist"},
        {temp / "file", "is not a folder"},
        {temp / "empty", "is empty"},
        {temp / "nolevels", "has no level files"},
        {"", "(none given) does not exist"},
    };
    for (const Case& c : cases) {
        std::optional<std::string> problem = ResourceFolderCheck::Problem(c.Folder);
        ASSERT_TRUE(problem) << c.Folder;
        EXPECT_NE(problem->find(c.Says), std::string::npos) << *problem;
        EXPECT_NE(problem->find(c.Folder.string()), std::string::npos) << *problem;
    }
    EXPECT_FALSE(ResourceFolderCheck::Problem(vw::test::AssetBuildDir())) << "the built folder";
}

TEST(ResourceFolder, TheGameStopsWithANonZeroExitAndTheFolderNamed) {
    vw::test::TempDir temp;
    std::filesystem::create_directories(temp / "empty");
    const std::string command = std::string("VW_DATA_DIR=") + (temp / "data").string() + " " VW_GAME_BINARY +
                                " --headless --frames 5 --assets " + (temp / "empty").string() + " 2> " +
                                (temp / "err.txt").string() + " > /dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 2);
    std::ifstream in(temp / "err.txt");
    const std::string errors((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(errors.find("The resource folder " + (temp / "empty").string() + " is empty."), std::string::npos)
        << errors;
    EXPECT_FALSE(std::filesystem::exists(temp / "data/colour-tubes")) << "nothing was started";
}

} // namespace
