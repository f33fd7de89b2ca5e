// One line of every language, drawn as the player sees it: the host's real fonts, Arabic through
// the shaper, on one 1080 x 1920 frame in a grid of cards (3 across, 13 down). The picture is
// saved next to the build's resource folder to look at; the test checks that each card's line
// left ink and that no text of any dictionary falls back to a missing glyph.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backend/sdl2/AppHost.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/core/StringFormat.h"
#include "engine/render/ArabicShaper.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextShaper.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/localization/Dictionaries.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace localizationtest {
namespace {

constexpr int Width = 1080, Height = 1920, Columns = 3;
// The line each card shows: a short sentence with the marks and joins every script needs.
constexpr const char* ShownKey = "dc_unlocked";

RectTransform* RectOf(SceneObject* object) { return dynamic_cast<RectTransform*>(object->GetTransform()); }
RectTransform* RectOf(const Component* c) { return RectOf(c->GetSceneObject()); }

// A rect under `parent`, anchored at its top-left, `position` from there (y down is negative).
SceneObject* Place(Scene& scene, const char* name, SceneObject* parent, Vector2 position, Vector2 size) {
    SceneObject* object = scene.CreateObject<RectTransform>(name, parent);
    RectTransform* rect = RectOf(object);
    rect->SetAnchorMin({0, 1});
    rect->SetAnchorMax({0, 1});
    rect->SetPivot({0, 1});
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return object;
}

// What the player reads: the text of `key` in `language`, Arabic joined and in display order.
std::string Shown(std::string_view language, const std::string& text) {
    return language == "Arabic" ? ArabicShaper::Shape(text) : text;
}

class LanguageGrid : public ::testing::Test {
protected:
    void SetUp() override {
        DataFolder::SetPath(m_Data.Path());
        AppHost::Options options;
        options.Headless = true;
        options.Width = Width;
        options.Height = Height;
        options.AssetDir = vw::test::AssetBuildDir().string();
        m_Host = std::make_unique<AppHost>(options);
        ASSERT_TRUE(m_Host->Start());
        for (std::string_view language : LanguageNames) {
            auto dictionary = ReadDictionary(language);
            ASSERT_TRUE(dictionary && dictionary->is_object()) << language << " (build vw_assets first)";
            m_Dictionaries.push_back(std::move(*dictionary));
        }
    }
    void TearDown() override {
        m_Host.reset();
        Resources::ClearCache();
        DataFolder::SetPath({});
    }

    void Build() {
        Scene& scene = m_Host->GetScene();
        m_Atlas = Resources::Load<SpriteAtlas>("SpriteAtlas/Common");
        SceneObject* root = scene.CreateObject<RectTransform>("LanguageGrid");
        m_Canvas = root->AddComponent<Canvas>();
        CanvasScaler* scaler = root->AddComponent<CanvasScaler>();
        scaler->ReferenceResolution = {1080, 1920};
        scaler->MatchMode = ScreenMatchMode::MatchWidthOrHeight;
        scaler->MatchWidthOrHeight = 0.0f;
        SceneObject* page = Place(scene, "Page", root, {0, 0}, {Width, Height});
        page->AddComponent<Image>()->SetColor(Color::FromBytes(38, 52, 92));

        const float cellW = 340, cellH = 136, gapX = 15, gapY = 10, top = 26;
        for (size_t i = 0; i < LanguageNames.size(); ++i) {
            const std::string_view language = LanguageNames[i];
            const float x = gapX + (cellW + gapX) * static_cast<float>(i % Columns);
            const float y = -top - (cellH + gapY) * static_cast<float>(i / Columns);
            SceneObject* card = Place(scene, "Card", page, {x, y}, {cellW, cellH});
            Image* back = card->AddComponent<Image>();
            back->SetSprite(m_Atlas ? m_Atlas->GetSprite("panel") : nullptr);
            back->Type = ImageType::Sliced;
            back->PixelsPerUnitMultiplier = 1.0f;
            back->SetColor(Color(1, 1, 1, 0.94f));

            // The language's own name, as the language list shows it, above its line.
            Text* name = Place(scene, "Name", card, {16, -8}, {cellW - 32, 30})->AddComponent<Text>();
            auto shownName = PublicPara::LocalizedLangName.find(language);
            name->SetText(Shown(language, shownName != PublicPara::LocalizedLangName.end() ? shownName->second
                                                                                          : std::string(language)));
            name->FontSize = 22;
            name->Alignment = TextAnchor::MiddleLeft;
            name->SetColor(Color::FromBytes(120, 128, 150));

            Text* line = Place(scene, "Line", card, {10, -34}, {cellW - 20, cellH - 38})->AddComponent<Text>();
            line->SetText(Shown(language, Format(m_Dictionaries[i][ShownKey].get<std::string>())));
            line->FontSize = 25;
            line->Alignment = TextAnchor::MiddleCenter;
            line->VerticalOverflow = VerticalWrapMode::Overflow;
            line->SetColor(Color::FromBytes(40, 48, 70));
            m_Lines.push_back(line);
        }
    }

    // Pixels of the line's box darker than the card: its ink.
    int Ink(const Text* text) const {
        const auto c = RectOf(text)->GetWorldCorners(); // bottom-left, top-left, top-right, bottom-right
        int ink = 0;
        for (float v = 0.01f; v < 1.0f; v += 0.02f)
            for (float u = 0.01f; u < 1.0f; u += 0.005f) {
                Vector2 world(c[0].x + (c[3].x - c[0].x) * u, c[0].y + (c[1].y - c[0].y) * v);
                Vector2 screen = m_Canvas.Get()->WorldToScreen(world);
                Color px = m_Renderer.PixelAt(static_cast<int>(screen.x), static_cast<int>(Height - screen.y));
                ink += px.r + px.g + px.b < 1.5f;
            }
        return ink;
    }

    vw::test::TempDir m_Data;
    std::unique_ptr<AppHost> m_Host;
    std::vector<nlohmann::ordered_json> m_Dictionaries;
    std::shared_ptr<SpriteAtlas> m_Atlas;
    Handle<Canvas> m_Canvas;
    std::vector<Handle<Text>> m_Lines;
    SdlOffscreenRenderer m_Renderer{Width, Height};
};

TEST_F(LanguageGrid, EveryLanguageDrawsItsLineInItsOwnScript) {
    Build();
    ASSERT_TRUE(m_Atlas) << "build vw_assets first";
    m_Host->Run(3);
    m_Renderer.BeginFrame(Color::Black());
    m_Renderer.Submit(m_Host->LastDrawList());
    m_Renderer.EndFrame();
    const std::filesystem::path out = vw::test::AssetBuildDir().parent_path() / "screenshots" / "languages_grid.png";
    std::filesystem::create_directories(out.parent_path());
    ASSERT_TRUE(m_Renderer.SavePng(out.string()));

    ASSERT_EQ(m_Lines.size(), LanguageNames.size());
    for (size_t i = 0; i < m_Lines.size(); ++i)
        EXPECT_GT(Ink(m_Lines[i].Get()), 150) << LanguageNames[i] << " drew nothing";

    // Arabic reaches the screen joined: no letter is left in its unjoined (base) form.
    for (char32_t c : TextShaper::Decode(m_Lines[30].Get()->GetText()))
        EXPECT_FALSE(c >= U'\u0621' && c <= U'\u064A') << "unjoined Arabic letter U+" << std::hex << int(c);
}

// A character that no face of the fallback chain holds draws as a box: shaping every text of
// every dictionary must find a glyph for each character.
TEST_F(LanguageGrid, TheFontsHoldEveryCharacterOfEveryDictionary) {
    TextShaper* fonts = m_Host->Fonts();
    ASSERT_NE(fonts, nullptr);
    for (size_t i = 0; i < LanguageNames.size(); ++i)
        for (const auto& [key, text] : m_Dictionaries[i].items()) {
            const std::string shown = Shown(LanguageNames[i], Format(text.get<std::string>(), "7", "8"));
            int missing = 0;
            for (const TextLine& line : fonts->Layout(shown, 32).Lines)
                for (const TextRun& run : line.Runs)
                    for (const ShapedGlyph& glyph : run.Glyphs)
                        missing += glyph.GlyphId == 0;
            EXPECT_EQ(missing, 0) << LanguageNames[i] << " " << key << ": " << shown;
        }
}

} // namespace
} // namespace localizationtest
