// The consent form at the end of the splash (once on a device, never in the editor; its one
// button; a look at it over the board) and the social SDK start (activation, a failed start that
// the game runs on past, and the hide hook that stops game time).
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/render/DrawList.h"
#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/UIRenderer.h"
#include "engine/ui/Text.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "game/ConsentUtil/ConsentLibrary.h"
#include "game/ConsentUtil/ConsentUtil.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Handler/FacebookHandler.h"
#include "game/Service/ILocalizationService.h"
#include "tests/game/ui/HostedBoard.h"

namespace {

using Vortan::Social::FacebookSdk;
using Vortan::UI::UIManager;

class ConsentTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Application::ResetForTests();
        ConsentLibrary::ResetForTests();
    }
    void TearDown() override {
        ConsentLibrary::ResetForTests();
        eng::Application::ResetForTests();
    }
};

TEST_F(ConsentTest, TheFormShowsOnceOnADeviceStartAndNeverOnTheEditorRoad) {
    HostedBoard board({1080, 1920}, 3);
    ASSERT_TRUE(board.Started);
    Vortan::UI::IUIManager* ui = UIManager::I();
    eng::LogCapture log;

    eng::Application::SetIsEditor(true);
    ConsentUtil::StartAfterSplash(812);
    board.Engine->RunFor(0.5f);
    EXPECT_EQ(ConsentLibrary::getInstance()->ShownCount(), 0);
    EXPECT_EQ(ui->GetUI<ConsentFormUIForm>(), nullptr);
    EXPECT_FALSE(log.Contains("ConsentUtil Init Complete"));

    eng::Application::SetIsEditor(false);
    ConsentUtil::StartAfterSplash(812);
    EXPECT_TRUE(log.Contains("ConsentUtil Init Complete: 812ms"));
    board.Engine->RunFor(0.5f);
    auto* form = ui->GetUI<ConsentFormUIForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ui->CurrentAbstractUIPanel(), form);
    ConsentUtil::StartAfterSplash(900); // a second call in the same run shows nothing more
    EXPECT_EQ(ConsentLibrary::getInstance()->ShownCount(), 1);

    // The back key does not dismiss it; its one button agrees and closes it.
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    board.Engine->RunFor(0.5f);
    EXPECT_EQ(ui->CurrentAbstractUIPanel(), form);
    EXPECT_FALSE(ConsentLibrary::getInstance()->Agreed());
    form->btnAgree->Press();
    board.Engine->RunFor(0.5f);
    EXPECT_TRUE(ConsentLibrary::getInstance()->Agreed());
    EXPECT_NE(ui->CurrentAbstractUIPanel(), form);
    EXPECT_FALSE(ui->IsLockInput());
}

TEST_F(ConsentTest, PicturesOfTheFormOverTheBoard) {
    struct Shape {
        const char* name;
        int width, height;
        LanguageEnum language;
    };
    const Shape shapes[] = {{"9x16_en", 1080, 1920, LanguageEnum::English},
                            {"3x4_en", 1080, 1440, LanguageEnum::English},
                            {"9x21_en", 1080, 2520, LanguageEnum::English},
                            {"3x4_ru", 1080, 1440, LanguageEnum::Russian}};
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    const std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        ConsentLibrary::ResetForTests();
        HostedBoard board({static_cast<float>(shape.width), static_cast<float>(shape.height)}, 3);
        ASSERT_TRUE(board.Started);
        MainServiceLocator::I().GetService<ILocalizationService>()->ChangeLang(shape.language);
        ConsentUtil::StartAfterSplash(0);
        board.Engine->RunFor(0.5f);
        auto* form = UIManager::I()->GetUI<ConsentFormUIForm>();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->CanInteract());
        eng::DrawList list;
        eng::UIRenderer renderer;
        renderer.Build(board.Engine->GetScene(), list);
        EXPECT_TRUE(eng::Screenshot::Capture(list, shape.width, shape.height,
                                             (folder / (std::string("consent_") + shape.name + ".png")).string(),
                                             eng::Color(0.16f, 0.2f, 0.32f, 1)));
    }
    eng::Text::SetDefaultFont(nullptr);
}

class SocialStartTest : public ::testing::Test {
protected:
    void SetUp() override { FacebookSdk::ResetForTests(); }
    void TearDown() override {
        FacebookSdk::ResetForTests();
        eng::Time::SetTimeScale(1.0f);
    }
    eng::Engine engine;
};

TEST_F(SocialStartTest, AStartedSdkIsActivatedAtOnceAndAStartingOneWhenItIsUp) {
    FacebookSdk::Config().InitDelaySeconds = 0.5;
    FacebookHandler handler;
    EXPECT_EQ(FacebookSdk::ActivationCount(), 0);
    engine.RunFor(0.4f);
    EXPECT_EQ(FacebookSdk::ActivationCount(), 0);
    engine.RunFor(0.2f);
    EXPECT_TRUE(FacebookSdk::IsInitialized());
    EXPECT_EQ(FacebookSdk::ActivationCount(), 1);
    FacebookHandler again;
    EXPECT_EQ(FacebookSdk::ActivationCount(), 2);
}

TEST_F(SocialStartTest, AFailedStartIsLoggedAndTheGameRunsOn) {
    FacebookSdk::Config() = {false, 0.3};
    eng::LogCapture log;
    FacebookHandler handler;
    engine.RunFor(0.5f);
    EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
    EXPECT_FALSE(FacebookSdk::IsInitialized());
    EXPECT_EQ(FacebookSdk::ActivationCount(), 0);
    const double before = eng::Time::GameTime();
    engine.RunFor(0.5f);
    EXPECT_GT(eng::Time::GameTime(), before) << "game time runs on";
}

TEST_F(SocialStartTest, GameTimeStandsStillWhileTheSdkHidesTheGame) {
    FacebookSdk::Config().InitDelaySeconds = 0.1;
    FacebookHandler handler;
    engine.RunFor(0.2f);
    FacebookSdk::NotifyGameShown(false);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0.0f);
    const double hiddenAt = eng::Time::GameTime();
    engine.RunFor(1.0f);
    EXPECT_DOUBLE_EQ(eng::Time::GameTime(), hiddenAt);
    FacebookSdk::NotifyGameShown(true);
    EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
    engine.RunFor(0.5f);
    EXPECT_NEAR(eng::Time::GameTime() - hiddenAt, 0.5, 0.02);
}

} // namespace
