/*
 * Checks how a text is measured, wrapped, aligned, cut off, coloured and shrunk, and how its mesh
 * reaches the draw list. The canvas tests create a label with MakeText, change its fields and then
 * read either a measurement or the glyph quads gathered by GlyphBoxes. The expected numbers rest
 * on a fixed font whose advance is half the font size, so they can be worked out by counting
 * characters. The tag-prefix checks call static functions and need no canvas.
 */
#include "tests/engine/ui/UICanvasTest.h"

#include <algorithm>

#include "engine/ui/MeshModifier.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

using namespace eng;

using TextTest = vw::test::UICanvasTest;

namespace {

// Only the box, content and size are set here; alignment, overflow and best fit keep their
// defaults until a test changes them. The scene is passed in through the fixture because this is a
// free function.
Text* MakeText(vw::test::UICanvasTest& t, eng::SceneObject* parent, const char* content, int size, Vector2 box) {
    eng::SceneObject* object = t.Scene.CreateObject<RectTransform>("Text", parent);
    dynamic_cast<RectTransform*>(object->GetTransform())->SetSizeDelta(box);
    Text* text = object->AddComponent<Text>();
    text->SetText(content);
    text->FontSize = size;
    return text;
}

// The limits start inverted, so the first vertex folded in replaces all four of them.
struct Box {
    float xMin = 1e9f, yMin = 1e9f, xMax = -1e9f, yMax = -1e9f;
};

// The bounds of each glyph quad of the text's mesh, in its own space.
std::vector<Box> GlyphBoxes(const Text& text) {
    UIMesh mesh;
    text.BuildMesh(mesh);
    // Relies on each glyph adding exactly four consecutive vertices: vertices 0 to 3 go to box 0,
    // 4 to 7 to box 1. A modifier that changed the vertex count per glyph would break this
    // grouping.
    std::vector<Box> boxes(mesh.VertexCount() / 4);
    for (size_t i = 0; i < mesh.VertexCount(); ++i) {
        Box& b = boxes[i / 4];
        Vector2 p = mesh.Vertices[i].Position;
        b.xMin = std::min(b.xMin, p.x);
        b.xMax = std::max(b.xMax, p.x);
        b.yMin = std::min(b.yMin, p.y);
        b.yMax = std::max(b.yMax, p.y);
    }
    return boxes;
}

// Moves each vertex by a fixed amount, so a test can tell from a quad's left edge whether the
// modifier ran.
class ShiftRight : public MeshModifier {
public:
    void ModifyMesh(UIMesh& mesh) override {
        for (UIVertex& v : mesh.Vertices)
            v.Position.x += 5;
    }
};

} // namespace

TEST_F(TextTest, PreferredWidthInTheFixedFont) {
    // Every character is half the font size wide.
    struct Case {
        const char* text;
        int size;
        bool rich;
        float width;
    };
    // The widest line counts, so "ab\nabcd" at 20 gives 4 x 10 = 40. A multi-byte character counts
    // once. With rich text on, the tags take no width: "Red tube" is 8 x 10 = 80; with it off, all
    // 31 characters are measured, giving 310.
    const Case cases[] = {
        {"Hello", 40, true, 100},
        {"Tap to pour", 30, true, 165},
        {"ab\nabcd", 20, true, 40},
        {"你好", 20, true, 20},
        {"<color=#FF0000>Red</color> tube", 20, true, 80},
        {"<color=#FF0000>Red</color> tube", 20, false, 310},
        {"a < b", 20, true, 50},  // a lone '<' is a character
        {"", 20, true, 0},
    };
    for (const Case& c : cases) {
        Text* text = MakeText(*this, CanvasObject, c.text, c.size, {1000, 100});
        text->SupportRichText = c.rich;
        EXPECT_FLOAT_EQ(text->PreferredWidth(), c.width) << c.text;
    }
}

TEST_F(TextTest, PreferredHeightWrapsAtTheRectWidth) {
    // At size 20 a character is 10 wide: "aaa bbb" takes 70 of the 80, while adding " ccc" would
    // take 110, so the text breaks into two lines of 20.
    Text* text = MakeText(*this, CanvasObject, "aaa bbb ccc", 20, {80, 100});
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 40);  // "aaa bbb" / "ccc"
    text->LineSpacing = 1.5f;
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 60);
    // Spacing goes back to 1 first, so that the last check measures one plain line of 20 and not
    // 30.
    text->LineSpacing = 1;
    text->HorizontalOverflow = HorizontalWrapMode::Overflow;
    EXPECT_FLOAT_EQ(text->PreferredHeight(), 20);
}

TEST_F(TextTest, AlignmentPlacesTheBlockInTheRect) {
    // "ab" at size 20 in a 200 x 100 rect: 20 wide, one 20-high line; glyph boxes start 1 in.
    struct Case {
        TextAnchor anchor;
        float firstX, top;
    };
    // Centred, the 20-wide block starts at -10 and its first glyph at -9; at the right it starts
    // at 100 - 20 = 80, the glyph at 81. Vertically y points up: the middle line's top is 20 / 2 =
    // 10, the lower one's is -50 + 20 = -30.
    const Case cases[] = {
        {TextAnchor::UpperLeft, -99, 50},   {TextAnchor::UpperCenter, -9, 50}, {TextAnchor::UpperRight, 81, 50},
        {TextAnchor::MiddleLeft, -99, 10},  {TextAnchor::MiddleCenter, -9, 10}, {TextAnchor::LowerRight, 81, -30},
    };
    Text* text = MakeText(*this, CanvasObject, "ab", 20, {200, 100});
    for (const Case& c : cases) {
        text->Alignment = c.anchor;
        auto boxes = GlyphBoxes(*text);
        ASSERT_EQ(boxes.size(), 2u);
        EXPECT_FLOAT_EQ(boxes[0].xMin, c.firstX) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(boxes[0].yMax, c.top) << static_cast<int>(c.anchor);
        EXPECT_FLOAT_EQ(boxes[1].xMin, c.firstX + 10);
    }
}

TEST_F(TextTest, TruncateDropsLinesThatDoNotFit) {
    // The second line would end 40 down in a box 30 high, so it is dropped whole along with the
    // third. With overflow all three lines of three glyphs remain.
    Text* text = MakeText(*this, CanvasObject, "one\ntwo\nsix", 20, {200, 30});
    EXPECT_EQ(GlyphBoxes(*text).size(), 3u);  // only "one"
    text->VerticalOverflow = VerticalWrapMode::Overflow;
    EXPECT_EQ(GlyphBoxes(*text).size(), 9u);
    text->FontSize = 0;
    EXPECT_TRUE(GlyphBoxes(*text).empty());
}

TEST_F(TextTest, RichColourTagsColourTheirGlyphsAndFadeWithTheText) {
    Text* text = MakeText(*this, CanvasObject, "a<color=#00FF00>b<color=red>c</color></color>d", 20, {200, 100});
    text->SetColor(Color(1, 1, 1, 0.5f));
    UIMesh mesh;
    text->BuildMesh(mesh);
    // Tags add no quads: four characters give 16 vertices, and indices 0, 4, 8 and 12 are the
    // first vertices of a, b, c and d. A tag replaces the colour, the inner one winning, while the
    // text's alpha of 0.5 still applies.
    ASSERT_EQ(mesh.VertexCount(), 16u);
    EXPECT_EQ(mesh.Vertices[0].Tint, Color(1, 1, 1, 0.5f));
    EXPECT_EQ(mesh.Vertices[4].Tint, Color(0, 1, 0, 0.5f));
    EXPECT_EQ(mesh.Vertices[8].Tint, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(mesh.Vertices[12].Tint, Color(1, 1, 1, 0.5f));
}

TEST(TextRich, PrefixKeepsTagsAndCountsCharacters) {
    struct Case {
        const char* rich;
        size_t count;
        const char* prefix;
    };
    // An opening tag is kept even at count 0. A closing tag is kept once the characters before it
    // are all shown, so count 2 includes it and count 1 does not. A count past the end returns the
    // whole string, and the two bytes of \xC3\xA9 stay together as one character.
    const Case cases[] = {
        {"<color=red>ab</color>c", 0, "<color=red>"},
        {"<color=red>ab</color>c", 1, "<color=red>a"},
        {"<color=red>ab</color>c", 2, "<color=red>ab</color>"},
        {"<color=red>ab</color>c", 9, "<color=red>ab</color>c"},
        {"h\xC3\xA9llo", 2, "h\xC3\xA9"},
        {"<b>Hi</b> there", 4, "<b>Hi</b> t"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Text::RichPrefix(c.rich, c.count), c.prefix) << c.rich << " " << c.count;
    EXPECT_EQ(Text::VisibleLength("<color=#FFFFFF80>h\xC3\xA9</color>!"), 3u);
}

TEST_F(TextTest, MeshModifiersSeeTheGlyphQuadsBeforeDrawing) {
    Text* text = MakeText(*this, CanvasObject, "ab", 20, {200, 100});
    float before = GlyphBoxes(*text)[0].xMin;
    text->GetSceneObject()->AddComponent<ShiftRight>();
    EXPECT_FLOAT_EQ(GlyphBoxes(*text)[0].xMin, before + 5);

    // Glyphs draw from the glyph atlas, not the white texture.
    DrawList list;
    UIRenderer().Build(Scene, list);
    ASSERT_FALSE(list.Commands.empty());
    EXPECT_NE(list.Commands[0].Texture, WhiteTexture);
    // Two glyph quads of two triangles each.
    EXPECT_EQ(list.TriangleCount(), 4u);
}

TEST_F(TextTest, BestFitShrinksATextTooBigForItsBoxDownToItsMinimum) {
    // "abcdefghijkl" is 12 characters: 120 wide at size 20, 108 at 18, 96 at 17 (the fixed
    // font's advance is half the size in whole pixels), in a 100 x 40 box.
    struct Case {
        bool bestFit;
        HorizontalWrapMode wrap;
        int minSize;
        int drawn;
    };
    const Case cases[] = {
        {false, HorizontalWrapMode::Overflow, 10, 20}, // without best fit the size stays
        {true, HorizontalWrapMode::Overflow, 10, 17},  // the largest size that fits
        {true, HorizontalWrapMode::Overflow, 18, 18},  // never below the minimum
        {true, HorizontalWrapMode::Wrap, 10, 17},      // one word cannot wrap: it shrinks too
    };
    for (const Case& c : cases) {
        Text* text = MakeText(*this, CanvasObject, "abcdefghijkl", 20, {100, 40});
        text->BestFit = c.bestFit;
        text->HorizontalOverflow = c.wrap;
        text->MinSize = c.minSize;
        // At a minimum of 18 the line is still 108 wide in a box of 100, yet shrinking stops
        // there: the minimum wins over fitting.
        EXPECT_EQ(text->DrawnFontSize(), c.drawn) << c.bestFit << " " << c.minSize;
        EXPECT_EQ(text->DrawnLayout().PixelSize, c.drawn);
        // The mesh is drawn at that size: its glyphs span the line.
        std::vector<Box> boxes = GlyphBoxes(*text);
        ASSERT_EQ(boxes.size(), 12u);
        // The quads sit slightly inside their advances, so the span falls a little short of the
        // line width; half the drawn size is allowed for that.
        EXPECT_NEAR(boxes.back().xMax - boxes.front().xMin, text->DrawnLayout().Width, c.drawn / 2.0f);
    }
    // A text that fits keeps its size; two words wrap before they shrink.
    Text* fits = MakeText(*this, CanvasObject, "abcdef ghij", 20, {100, 40});
    // On one line the 11 characters would need 110 of the 100 available. Split at the space they
    // make two lines of 20, which exactly fill the height of 40, so no shrinking is needed.
    fits->BestFit = true;
    EXPECT_EQ(fits->DrawnFontSize(), 20);
    EXPECT_EQ(fits->DrawnLayout().Lines.size(), 2u);
}
