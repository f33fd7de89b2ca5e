// The text effects on small fixture meshes (one quad per glyph, as a text builds them), on a
// real text's mesh, and the underline following its text across a language change.
#include <gtest/gtest.h>

#include "engine/ui/Text.h"
#include "game/Manager/LocalizationManager.h"
#include "game/TextEffect/Curved.h"
#include "game/TextEffect/Detail.h"
#include "game/TextEffect/FigureText.h"
#include "game/TextEffect/GlyphQuads.h"
#include "game/TextEffect/ShowText.h"
#include "game/TextEffect/TextSpacing.h"
#include "game/TextEffect/UnderLine.h"
#include "tests/game/widgets/WidgetFixture.h"

using namespace widgets;

namespace {

// A glyph from (x0, y0) at the bottom left to (x1, y1) at the top right.
void Glyph(eng::UIMesh& mesh, float x0, float y0, float x1, float y1) {
    // Every glyph begins opaque white with the full texture square, so a later difference in
    // colour or alpha comes from the effect under test.
    mesh.AddRectQuad({x0, y0}, {x1, y1}, {0, 0}, {1, 1}, eng::Color::White());
}
// Corners are numbered clockwise from the top left: 0 top left, 1 top right, 2 bottom right, 3
// bottom left. The tests below rely on this order when they pick a corner.
eng::Vector2 TopLeft(eng::UIMesh& mesh, size_t glyph) { return GlyphQuads::Corner(mesh, glyph, 0).Position; }

// Most tests call ModifyMesh directly on hand-made quads, so each expected number can be worked
// out from the coordinates. The real text test then checks that the same effects run when a text
// builds its own mesh.
class TextEffects : public WidgetFixture {
protected:
    // Each call makes a new object, so effects from two calls don't share one. The size matters to
    // Curved, which measures across the rect.
    template <class T>
    T* Effect(eng::Vector2 size = {200, 50}) {
        return Rect("Text", size)->AddComponent<T>();
    }
};

TEST_F(TextEffects, ShowTextRevealsTheFirstShareOfGlyphs) {
    auto* show = Effect<ShowText>();
    struct Case {
        float P;
        float Stored;
        size_t Visible;
    };
    // The count is rounded down: 0.5 of 7 glyphs is 3.5 and shows 3, and 0.99 gives 6.93 and shows
    // 6. Values outside 0 to 1 are clamped when stored, so 1.7 reads back as 1 and -0.2 as 0.
    for (const Case& c : {Case{0.5f, 0.5f, 3}, Case{1.0f, 1.0f, 7}, Case{1.7f, 1.0f, 7}, Case{-0.2f, 0.0f, 0},
                          Case{0.99f, 0.99f, 6}}) {
        SCOPED_TRACE(c.P);
        // The effect writes alpha into the mesh, so each case needs a fresh one to start from
        // opaque glyphs.
        eng::UIMesh mesh;
        for (int g = 0; g < 7; ++g)
            Glyph(mesh, 10.0f * g, 0, 10.0f * g + 8, 12);
        show->SetP(c.P);
        EXPECT_EQ(show->P(), c.Stored);
        show->ModifyMesh(mesh);
        for (size_t g = 0; g < 7; ++g)
            for (int corner = 0; corner < 4; ++corner)
                EXPECT_EQ(GlyphQuads::Corner(mesh, g, corner).Tint.a, g < c.Visible ? 1.0f : 0.0f) << "glyph " << g;
    }
}

TEST_F(TextEffects, CurvedRaisesTheRightEndByTheCurve) {
    // The rect is 200 wide and centred, so x runs from -100 to 100 and the share across is (x +
    // 100) / 200. With the default settings the lift is 10 times that share, so x = -5 gives 0.475
    // and a rise of 4.75.
    auto* curved = Effect<Curved>({200, 50});
    eng::UIMesh mesh;
    Glyph(mesh, -100, 0, -90, 10);
    Glyph(mesh, -5, 0, 5, 10);
    Glyph(mesh, 90, 0, 100, 10);
    curved->ModifyMesh(mesh);
    EXPECT_FLOAT_EQ(GlyphQuads::Corner(mesh, 0, 3).Position.y, 0.0f) << "the left edge stays";
    EXPECT_FLOAT_EQ(GlyphQuads::Corner(mesh, 1, 3).Position.y, 4.75f) << "x = -5 lies 0.475 of the way across";
    EXPECT_FLOAT_EQ(GlyphQuads::Corner(mesh, 2, 2).Position.y, 10.0f) << "the right edge rises by 10";
    // The top right corner starts at y = 10 and is lifted by the same 10 as the corner below it,
    // so the glyph keeps its height.
    EXPECT_FLOAT_EQ(GlyphQuads::Corner(mesh, 2, 1).Position.y, 20.0f);

    curved->curveMultiplier = 2;
    // With a width of 0 there is no share across to work out, so the effect must leave the
    // vertices as they are.
    auto* flat = Effect<Curved>({0, 50});
    eng::UIMesh untouched;
    Glyph(untouched, 0, 0, 10, 10);
    const eng::UIMesh before = untouched;
    flat->ModifyMesh(untouched);
    EXPECT_EQ(untouched.Vertices[1].Position, before.Vertices[1].Position) << "a rect of no width: unchanged";
}

TEST_F(TextEffects, TextSpacingMovesLettersAlongAndLinesDown) {
    auto* spacing = Effect<TextSpacing>();
    eng::UIMesh mesh;
    // Three glyphs on an upper line and two on a lower one. In the second line x starts again from
    // 0, so the letter count has to start again as well.
    for (float x : {0.0f, 20.0f, 40.0f})
        Glyph(mesh, x, 20, x + 15, 35);
    for (float x : {0.0f, 20.0f})
        Glyph(mesh, x, 0, x + 15, 15);
    const eng::UIMesh before = mesh;
    spacing->ModifyMesh(mesh);
    for (size_t i = 0; i < mesh.Vertices.size(); ++i)
        EXPECT_EQ(mesh.Vertices[i].Position, before.Vertices[i].Position) << "no spacing: untouched";

    spacing->spacing_x = 5;
    spacing->spacing_y = 3;
    spacing->ModifyMesh(mesh);
    // A letter moves by 5 for each letter before it in its line, and a line drops by 3 for each
    // line above it. The fifth glyph is second in line two: x = 20 + 5 = 25 and top y = 15 - 3 =
    // 12.
    const eng::Vector2 expected[] = {{0, 35}, {25, 35}, {50, 35}, {0, 12}, {25, 12}};
    for (size_t g = 0; g < 5; ++g) {
        EXPECT_FLOAT_EQ(TopLeft(mesh, g).x, expected[g].x) << "glyph " << g;
        EXPECT_FLOAT_EQ(TopLeft(mesh, g).y, expected[g].y) << "glyph " << g;
    }
}

TEST_F(TextEffects, DetailWritesEachGlyphsPlaceInItsLine) {
    auto* detail = Effect<Detail>();
    eng::UIMesh mesh;
    Glyph(mesh, 0, 0, 10, 20);   // line 1
    Glyph(mesh, 12, -5, 22, 30); // line 1: lowest and tallest
    Glyph(mesh, 0, -60, 10, -40); // line 2
    detail->ModifyMesh(mesh);
    // A fatal check, because the lambda below indexes UV1 with vertex numbers.
    ASSERT_EQ(mesh.UV1.size(), mesh.Vertices.size());
    auto uv1 = [&](size_t glyph, int corner) { return mesh.UV1[GlyphQuads::Index(glyph, corner)]; };
    // Across, the coordinate runs from 0 to 1 over each single glyph; upwards, it runs over the
    // whole line. Only a glyph that spans the line's full height gets exactly 0 and 1 there.
    EXPECT_EQ(uv1(1, 0), eng::Vector2(0, 1)) << "top-left of the tallest";
    EXPECT_EQ(uv1(1, 1), eng::Vector2(1, 1));
    EXPECT_EQ(uv1(1, 2), eng::Vector2(1, 0)) << "bottom-right of the lowest";
    EXPECT_EQ(uv1(1, 3), eng::Vector2(0, 0));
    EXPECT_FLOAT_EQ(uv1(0, 0).y, 25.0f / 35.0f);
    EXPECT_FLOAT_EQ(uv1(0, 3).y, 5.0f / 35.0f);
    EXPECT_EQ(uv1(2, 0), eng::Vector2(0, 1)) << "a line of its own";
    EXPECT_EQ(uv1(2, 2), eng::Vector2(1, 0));

    // Top and bottom are both at 5, so the height to divide by is 0 and the second coordinates
    // must stay at zero.
    eng::UIMesh flat;
    Glyph(flat, 0, 5, 10, 5);
    detail->ModifyMesh(flat);
    EXPECT_EQ(flat.UV1[0], eng::Vector2(0, 0)) << "a line of no height keeps its coordinates";
}

TEST_F(TextEffects, FigureTextPaintsDiagonalStripes) {
    auto* figure = Effect<FigureText>();
    figure->figureColor = eng::Color(1, 0, 0, 1);
    figure->baseColor = eng::Color(0, 0, 1, 1);
    eng::UIMesh mesh;
    Glyph(mesh, 0, 0, 8, 8);
    // X = 8, Y = 8, S = 16: stripes where |x + y| lies in [11, 16] or [1, 6].
    figure->ModifyMesh(mesh);
    // Each corner is coloured by its own x + y. The two corners with sum 8 fall in the gap between
    // 6 and 11, the top right with 16 is on the closed end of the upper stripe, and the bottom
    // left with 0 lies just under the lower one.
    EXPECT_EQ(GlyphQuads::Corner(mesh, 0, 0).Tint, figure->baseColor) << "8";
    EXPECT_EQ(GlyphQuads::Corner(mesh, 0, 1).Tint, figure->figureColor) << "16";
    EXPECT_EQ(GlyphQuads::Corner(mesh, 0, 2).Tint, figure->baseColor) << "8";
    EXPECT_EQ(GlyphQuads::Corner(mesh, 0, 3).Tint, figure->baseColor) << "0";

    // All coordinates are negative, so they give no positive S to divide into stripes.
    eng::UIMesh below;
    Glyph(below, -20, -20, -10, -10);
    figure->ModifyMesh(below);
    for (const eng::UIVertex& v : below.Vertices)
        EXPECT_EQ(v.Tint, figure->baseColor) << "S <= 0: base colour only";
}

TEST_F(TextEffects, TheEffectsReadARealTextsGlyphs) {
    eng::SceneObject* go = Rect("Label", {600, 100});
    auto* text = go->AddComponent<eng::Text>();
    text->FontSize = 40;
    // Keeps the seven letters on one line whatever the font's widths; a wrap would restart the
    // letter count that the last check depends on.
    text->HorizontalOverflow = eng::HorizontalWrapMode::Overflow;
    text->SetText("abcdefg");
    auto* show = go->AddComponent<ShowText>();
    show->SetP(0.5f);
    eng::UIMesh mesh;
    text->BuildMesh(mesh);
    ASSERT_EQ(GlyphQuads::Count(mesh), 7u);
    size_t visible = 0;
    for (size_t g = 0; g < 7; ++g)
        visible += GlyphQuads::Corner(mesh, g, 0).Tint.a > 0 ? 1 : 0;
    EXPECT_EQ(visible, 3u);
    EXPECT_GT(GlyphQuads::Corner(mesh, 0, 0).Position.y, GlyphQuads::Corner(mesh, 0, 3).Position.y)
        << "corner 0 is a top corner";
    EXPECT_LT(GlyphQuads::Corner(mesh, 0, 0).Position.x, GlyphQuads::Corner(mesh, 0, 1).Position.x);

    // Reveals everything again. Alpha doesn't move vertices, so the half-shown mesh built above
    // still serves as the measure for the spaced one.
    show->SetP(1);
    auto* spacing = go->AddComponent<TextSpacing>();
    spacing->spacing_x = 4;
    eng::UIMesh spaced;
    text->BuildMesh(spaced);
    // Index 6 has six letters before it, and 6 x 4 = 24. The line grows from its first letter and
    // is not centred again.
    EXPECT_FLOAT_EQ(TopLeft(spaced, 6).x - TopLeft(mesh, 6).x, 24.0f) << "the seventh letter, six gaps on";
}

TEST_F(TextEffects, TheUnderlineFollowsItsTextAcrossALanguageChange) {
    auto localization = std::make_shared<LocalizationManager>();
    // Registered before the tree is built, so the underline finds the service to listen to when it
    // wakes.
    MainServiceLocator::I().RegisterService<ILocalizationService>(localization);
    eng::Text* text = nullptr;
    eng::RectTransform* line = nullptr;
    eng::SceneObject* root = Built([&](eng::Scene& scene, eng::SceneObject* parent) {
        eng::SceneObject* holder = scene.CreateObject<eng::RectTransform>("Link", parent);
        eng::SceneObject* label = scene.CreateObject<eng::RectTransform>("Text", holder);
        text = label->AddComponent<eng::Text>();
        text->FontSize = 20;
        text->SetText("Privacy");
        eng::SceneObject* lineObject = scene.CreateObject<eng::RectTransform>("Line", holder);
        line = RectOf(lineObject);
        line->SetSizeDelta({10, 4});
        // The underline sits on the label itself and gets its references before waking, so the
        // sizes are already right when Built returns, without a frame.
        auto* underline = label->AddComponent<UnderLine>();
        underline->Text = text;
        underline->Line_Image = line;
        return holder;
    });
    const float w = text->PreferredWidth();
    ASSERT_GT(w, 0.0f);
    // Only the line's width follows the text; its own height of 4 is kept. The text and its holder
    // take the same width, with a height of 80.
    EXPECT_EQ(line->SizeDelta(), eng::Vector2(w, 4));
    EXPECT_EQ(text->GetRectTransform()->SizeDelta(), eng::Vector2(w, 80));
    EXPECT_EQ(RectOf(root)->SizeDelta(), eng::Vector2(w, 80));

    // The longer text goes in first, because the language change is what makes the underline
    // measure again.
    text->SetText("Confidentialité");
    localization->ChangeLang(LanguageEnum::French);
    EXPECT_GT(text->PreferredWidth(), w);
    EXPECT_EQ(line->SizeDelta().x, text->PreferredWidth());
    // Destroys at once, without waiting for a frame. The text and line pointers are dead from here
    // on, so all reads of them come before.
    eng::Scene::Current().DestroyImmediate(root);
    localization->ChangeLang(LanguageEnum::English); // the destroyed underline no longer listens
}

} // namespace
