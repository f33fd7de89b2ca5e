// The consent form at the end of the splash (once on a device, never in the editor; its one
// button; a look at it over the board) and the social SDK start (activation, a failed start that
// the game runs on past, and the hide hook that stops game time).
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include <regex>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "engine/storage/DataFolder.h"
#include "game/ConsentUtil/ConsentLibrary.h"
#include "game/ConsentUtil/ConsentUtil.h"
#include "game/Facebook/FacebookSdk.h"
#include "game/Handler/FacebookHandler.h"
#include "game/Service/ILocalizationService.h"
#include "tests/support/RealGame.h"

namespace {

using Vortan::Social::FacebookSdk;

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

// A player three levels in: nothing but the consent form is due at the end of the splash.
const nlohmann::json kPlayer = {{"Level", 3}};

TEST_F(ConsentTest, TheFormShowsOnceOnADeviceStartAndNeverOnTheEditorRoad) {
    {
        // The editor road: the splash ends on the game screen, without the form.
        eng::Application::SetIsEditor(true);
        realgame::RealGame game({1080, 1920}, kPlayer);
        ASSERT_TRUE(game.StartAndAgree());
        EXPECT_EQ(ConsentLibrary::getInstance()->ShownCount(), 0);
        EXPECT_EQ(game.UI()->GetUI<ConsentFormUIForm>(), nullptr);
        EXPECT_FALSE(game.Log.Contains("ConsentUtil Init Complete"));
        EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form());
    }

    // A device start: the form opens as the splash's fade-out ends, with the start-up's time.
    eng::Application::SetIsEditor(false);
    realgame::RealGame game({1080, 1920}, kPlayer);
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.Interactive; }, 3000));
    Vortan::UI::IUIManager* ui = game.UI();
    game.Engine->RunFor(0.5f);
    int told = 0;
    for (const eng::LogEntry& entry : game.Log.Entries())
        if (entry.Message.find("ConsentUtil Init Complete") != std::string::npos) {
            ++told;
            EXPECT_TRUE(std::regex_match(entry.Message, std::regex("ConsentUtil Init Complete: [0-9]+ms")))
                << entry.Message;
        }
    EXPECT_EQ(told, 1);
    auto* form = ui->GetUI<ConsentFormUIForm>();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(ui->CurrentAbstractUIPanel(), form);
    ConsentUtil::StartAfterSplash(900); // a second call in the same run shows nothing more
    EXPECT_EQ(ConsentLibrary::getInstance()->ShownCount(), 1);

    // The back key does not dismiss it; its one button agrees and closes it.
    eng::Input::FeedKeyDown(eng::KeyCode::Escape);
    game.Engine->RunFor(0.5f);
    EXPECT_EQ(ui->CurrentAbstractUIPanel(), form);
    EXPECT_FALSE(ConsentLibrary::getInstance()->Agreed());
    game.Touch(form->btnAgree.Get(), 0.5f);
    EXPECT_TRUE(ConsentLibrary::getInstance()->Agreed());
    EXPECT_EQ(ui->CurrentAbstractUIPanel(), game.Form()) << "the game screen is on top";
    EXPECT_FALSE(ui->IsLockInput());
}

// The answer is kept in the data folder as a consent library keeps it: the next launch shows no
// form. Without a usable kept answer (none, a link in its place, not JSON) the form shows again.
TEST_F(ConsentTest, AnAgreedFormIsNotShownAgainOnTheNextLaunch) {
    vw::test::TempDir temp;
    eng::DataFolder::SetPath(temp.Path());
    ConsentLibrary* library = ConsentLibrary::getInstance();
    library->onCreate(nullptr);
    EXPECT_EQ(library->ShownCount(), 1);
    library->OnAgree();

    ConsentLibrary::ResetForTests(); // the next launch
    library->onCreate(nullptr);
    EXPECT_EQ(library->ShownCount(), 0) << "the kept answer holds";
    EXPECT_TRUE(library->Agreed());

    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
    };
    const std::filesystem::path elsewhere = temp.Path() / "elsewhere.json";
    std::ofstream(elsewhere) << R"({"agreed": true})";
    const Case cases[] = {
        {"no answer kept", [](const std::filesystem::path&) {}},
        {"a link in its place", [&](const std::filesystem::path& p) { std::filesystem::create_symlink(elsewhere, p); }},
        {"not JSON", [](const std::filesystem::path& p) { std::ofstream(p) << "agreed"; }},
        {"not agreed", [](const std::filesystem::path& p) { std::ofstream(p) << R"({"agreed": false})"; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(ConsentLibrary::AnswerFile());
        c.plant(ConsentLibrary::AnswerFile());
        ConsentLibrary::ResetForTests();
        library->onCreate(nullptr);
        EXPECT_EQ(library->ShownCount(), 1);
        EXPECT_FALSE(library->Agreed());
    }
    eng::DataFolder::SetPath({});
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
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        realgame::RealGame game({static_cast<float>(shape.width), static_cast<float>(shape.height)}, kPlayer);
        ASSERT_TRUE(game.Engine->RunUntil([&] { return game.Interactive; }, 3000));
        FindMainService<ILocalizationService>()->ChangeLang(shape.language);
        game.Engine->RunFor(0.5f);
        auto* form = game.UI()->GetUI<ConsentFormUIForm>();
        ASSERT_NE(form, nullptr);
        ASSERT_TRUE(form->CanInteract());
        EXPECT_TRUE(game.Shot(std::string("consent_") + shape.name));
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
