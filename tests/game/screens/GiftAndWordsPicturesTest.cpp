// The end screen's gift as the bar fills it (12 %, 63 %, full), its reward on its own plate,
// and the words on the buttons and cards the layout test once found off their boxes (Russian,
// Arabic and Japanese buttons, the Thai consent card) at 9:16, 3:4 and 21:9, written next to
// the build's resource folder. The gift's coloured share of its height follows the bar.
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "game/ConsentUtil/ConsentFormUIForm.h"
#include "game/EndScreen/GiftCtrl.h"
#include "game/Manager/LocalizationManager.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

// The rect's screen pixels (origin bottom-left), from its world corners.
eng::Rect PixelsOf(eng::RectTransform* rect) {
    const auto corners = rect->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
    eng::Canvas* canvas = eng::Canvas::Of(rect->GetSceneObject());
    const eng::Vector2 low = canvas->WorldToScreen({corners[0].x, corners[0].y});
    const eng::Vector2 high = canvas->WorldToScreen({corners[2].x, corners[2].y});
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

EndScreenUIForm* OpenEndScreen(ScreenWorld& world) {
    world.UI()->ShowUI<EndScreenUIForm>();
    world.Engine->RunFor(3.5f);
    return world.UI()->GetUI<EndScreenUIForm>();
}

TEST(GiftPictures, TheGiftsColourFillsAsMuchOfItsHeightAsTheBar) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) {
        u.GiftPercent = 0.2f;
        u.rewardLevelCount = 3;
    });
    EndScreenUIForm* end = OpenEndScreen(world);
    ASSERT_NE(end, nullptr);
    GiftCtrl* gift = end->giftCtrl.Get();
    ASSERT_NE(gift, nullptr);
    static eng::SystemFontRasterizer fonts;
    static eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    for (float fill : {0.12f, 0.63f, 1.0f}) {
        SCOPED_TRACE(fill);
        gift->SetColoredGift(fill);
        if (eng::Text* p = end->Percentage.Get())
            p->SetText(std::to_string(static_cast<int>(fill * 100 + 0.5f)) + "%");
        world.Engine->RunFrames(1);
        ASSERT_TRUE(world.Shot("endscreen_gift_" + std::to_string(static_cast<int>(fill * 100 + 0.5f))));

        // A column through the gift's body and lid, left of its ribbon: pink up to the fill,
        // grey above it.
        eng::DrawList list;
        eng::UIRenderer().Build(world.Engine->GetScene(), list);
        eng::SdlOffscreenRenderer picture(1080, 1920);
        picture.BeginFrame(eng::Color::Black());
        picture.Submit(list);
        picture.EndFrame();
        const eng::Rect box = PixelsOf(gift->BlackGift.Get());
        const int x = static_cast<int>(box.x + box.width * 0.15f);
        float topPink = -1, greyRows = 0;
        for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.height); ++y) {
            eng::Color c = picture.PixelAt(x, 1920 - 1 - y);
            if (c.r > 0.75f && c.g < 0.6f && c.b > 0.3f)
                topPink = std::max(topPink, static_cast<float>(y));
            else if (std::abs(c.r - c.g) < 0.12f && c.b > c.r && c.r > 0.3f && c.r < 0.75f)
                ++greyRows;
        }
        ASSERT_GE(topPink, 0) << "no colour at all";
        const float shown = (topPink - box.y) / box.height;
        if (fill < 1)
            EXPECT_NEAR(shown, fill, 0.05f);
        else
            EXPECT_EQ(greyRows, 0) << "a full bar leaves no grey";
    }
    // The reward the open gift gives, on its plate, its count white on a dark pill.
    end->GiftCloseCG->Alpha = 0;
    end->GiftOpen->SetActive(true);
    end->RewardsCG->Alpha = 1;
    end->RewardsCG->GetTransform()->SetLocalScale({1, 1, 1});
    end->Reward_TapX2->Alpha = 1;
    world.Engine->RunFrames(1);
    EXPECT_TRUE(world.Shot("endscreen_gift_reward"));
    eng::Text::SetDefaultFont(nullptr);
}

TEST(GiftPictures, WordsOnTheirButtonsAndCardsInRussianArabicJapaneseAndThai) {
    static eng::SystemFontRasterizer fonts;
    static eng::TextShaper shaper{fonts};
    eng::Text::SetDefaultFont(&shaper);
    struct Case {
        LanguageEnum language;
        const char* screen;
    };
    const Case cases[] = {{LanguageEnum::Russian, "props"},  {LanguageEnum::Russian, "end"}, {LanguageEnum::Arabic, "end"},
                          {LanguageEnum::Japanese, "end"},   {LanguageEnum::Thai, "consent"}};
    struct Shape {
        const char* name;
        eng::Vector2 size;
        float top, bottom;
    };
    const Shape shapes[] = {{"", {1080, 1920}, 0, 0}, {"_3x4", {1080, 1440}, 0, 0}, {"_21x9", {1080, 2520}, 110, 60}};
    for (const Shape& shape : shapes)
    for (const Case& c : cases) {
        ScreenWorld world(shape.size, 12, [](UserData& u) {
            u.GiftPercent = 0.2f;
            u.rewardLevelCount = 0;
        }, shape.top, shape.bottom);
        FindMainService<ILocalizationService>()->ChangeLang(c.language);
        const std::string name =
            LocalizationManager::LanguageName(c.language).data() + std::string("_") + c.screen + shape.name;
        SCOPED_TRACE(name);
        if (std::string(c.screen) == "end") {
            ASSERT_NE(OpenEndScreen(world), nullptr);
        } else if (std::string(c.screen) == "props") {
            world.UI()->ShowUI<UI::UIForms::PropsBuyUIForm>();
            if (auto* props = world.UI()->GetUI<UI::UIForms::PropsBuyUIForm>())
                props->SetUIType(PropsBuyUIType::AddPipe);
            world.Engine->RunFor(0.6f);
        } else {
            ConsentFormUIForm::EnsureRegistered();
            world.UI()->ShowUI<ConsentFormUIForm>();
            world.Engine->RunFor(0.6f);
        }
        EXPECT_TRUE(world.Shot("words_" + name));
    }
    eng::Text::SetDefaultFont(nullptr);
}

} // namespace
