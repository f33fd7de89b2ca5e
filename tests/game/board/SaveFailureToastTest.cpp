// When the player's progress cannot be saved, a toast over the game says so once per run.
#include <filesystem>

#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/PopMsg/PopMsg.h"
#include "game/UI/UndoBtn.h"
#include "game/Service/ILocalizationService.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;

// The toast's text and opacity; empty while no toast was ever made.
std::string ToastText(RealGame& game) {
    auto toasts = game.Engine->GetScene().FindObjectsOfType<Zembra::PopMsg::PopMsg>();
    return toasts.empty() || !toasts[0]->text.Get() ? std::string() : toasts[0]->text.Get()->GetText();
}
float ToastAlpha(RealGame& game) {
    auto toasts = game.Engine->GetScene().FindObjectsOfType<Zembra::PopMsg::PopMsg>();
    return toasts.empty() || !toasts[0]->canvasGroup.Get() ? 0.0f : toasts[0]->canvasGroup.Get()->Alpha;
}

// A folder where the player record goes: every save of it fails from now on.
void BreakTheSaves(RealGame& game) {
    const std::filesystem::path record = game.Folder / "saves" / "UserData.es3";
    std::filesystem::remove(record);
    std::filesystem::create_directories(record / "inside");
}

const nlohmann::json kPlayer = {{"Level", 3}, {"Coins", 40}};

TEST(SaveFailureToast, TheFirstFailedSaveOfTheRunTellsThePlayerOnce) {
    RealGame game({540, 960}, kPlayer);
    ASSERT_TRUE(game.StartAndAgree());
    const std::string message = FindMainService<ILocalizationService>()->GetText("hint_savefailed");
    ASSERT_NE(message, "hint_savefailed") << "the text is in the dictionary";
    BreakTheSaves(game);
    eng::LogCapture log; // the failure is logged as an error, expected here
    game.User().Coins = 10;
    EXPECT_FALSE(game.Data()->SaveOnFocusData());
    EXPECT_TRUE(log.Contains("cannot be saved in " + (game.Folder / "saves").string(), eng::LogLevel::Error));
    EXPECT_EQ(ToastText(game), message);
    game.Engine->RunFrames(40);
    EXPECT_EQ(ToastAlpha(game), 1.0f);
    game.Engine->RunFrames(180);
    EXPECT_EQ(ToastAlpha(game), 0.0f);

    // Once per run: later failures stay in the log only.
    game.User().Coins = 11;
    EXPECT_FALSE(game.Data()->SaveOnFocusData());
    game.Engine->RunFrames(40);
    EXPECT_EQ(ToastAlpha(game), 0.0f);
}

// The screen rectangle (pixels) of a widget.
eng::Rect ScreenRect(eng::Component* widget) {
    auto corners = static_cast<eng::RectTransform*>(widget->GetTransform())->GetWorldCorners();
    eng::Canvas* canvas = eng::Canvas::Of(widget->GetSceneObject());
    eng::Vector2 a = canvas->WorldToScreen({corners[0].x, corners[0].y});
    eng::Vector2 b = canvas->WorldToScreen({corners[2].x, corners[2].y});
    return {a.x, a.y, b.x - a.x, b.y - a.y};
}

TEST(SaveFailureToast, PicturesFromThreeByFourToTwentyOneByNine) {
    struct Shape {
        int w, h;
        LanguageEnum language;
        const char* name;
    };
    // The longest of the message's translations on the narrowest screen as well.
    const Shape shapes[] = {{720, 960, LanguageEnum::English, "720x960"},
                            {540, 960, LanguageEnum::English, "540x960"},
                            {540, 1260, LanguageEnum::English, "540x1260"},
                            {540, 960, LanguageEnum::German, "540x960_de"}};
    for (const Shape& shape : shapes) {
        SCOPED_TRACE(shape.name);
        RealGame game({static_cast<float>(shape.w), static_cast<float>(shape.h)}, kPlayer);
        ASSERT_TRUE(game.StartAndAgree());
        FindMainService<ILocalizationService>()->ChangeLang(shape.language);
        BreakTheSaves(game);
        eng::LogCapture log;
        game.User().Coins = 10;
        EXPECT_FALSE(game.Data()->SaveOnFocusData());
        game.Engine->RunFrames(30);
        EXPECT_GT(ToastAlpha(game), 0.5f) << "the toast is up";
        EXPECT_TRUE(game.Shot("save_failure_" + std::string(shape.name)));

        // The whole message shows, on a slip between the tubes and the bottom row of buttons.
        auto* toast = game.Engine->GetScene().FindObjectsOfType<Zembra::PopMsg::PopMsg>().at(0);
        eng::Text* text = toast->text.Get();
        ASSERT_NE(text, nullptr);
        EXPECT_LE(text->PreferredHeight(), static_cast<eng::RectTransform*>(text->GetTransform())->GetRect().height)
            << "no line of the message is cut";
        const eng::Rect slip = ScreenRect(toast);
        const eng::Rect button = ScreenRect(game.Form()->UndoBtn.Get());
        EXPECT_GT(slip.y, button.y + button.height) << "above the buttons";
        for (int i = 0; i < game.Board()->PipeCount(); ++i) {
            const eng::Rect tube = ScreenRect(game.Board()->PipeAt(i));
            EXPECT_LT(slip.y + slip.height, tube.y) << "below tube " << i;
        }
    }
}

} // namespace
