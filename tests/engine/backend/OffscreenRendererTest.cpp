/*
 * Draws small lists off screen and checks the result by reading single pixels back. Draw runs a
 * whole frame in the order the renderer needs, BeginFrame, Submit, EndFrame, and ExpectColor then
 * compares chosen pixels with colours worked out by hand. Textures live in the process-wide
 * TextureRegistry, not in the renderer, so a test that makes one removes it by id at its end. The
 * tests that go through PNG files install SdlImageIO first.
 */
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/render/TextureRegistry.h"

using namespace eng;

namespace {

// Allows two 8-bit steps a channel, because a blend cannot always land on the exact value: 0.5 is
// stored as 127/255 (0.498) or 128/255 (0.502). Alpha is not compared.
void ExpectColor(Color actual, Color expected, const char* where) {
    EXPECT_NEAR(actual.r, expected.r, 2.0f / 255) << where;
    EXPECT_NEAR(actual.g, expected.g, 2.0f / 255) << where;
    EXPECT_NEAR(actual.b, expected.b, 2.0f / 255) << where;
}

// The returned pixel (0, 0) tells something only when the list covers that corner; other callers
// ignore it and call PixelAt, since the frame can still be read after EndFrame.
Color Draw(SdlOffscreenRenderer& r, const DrawList& list, Color clear = Color::Black()) {
    r.BeginFrame(clear);
    r.Submit(list);
    r.EndFrame();
    return r.PixelAt(0, 0);
}

} // namespace

TEST(OffscreenRenderer, AQuadFillsItsPixelsAndNothingElse) {
    SdlOffscreenRenderer r(64, 48);
    ASSERT_TRUE(r.IsValid());
    DrawList list;
    list.AddRect(Rect(10, 8, 20, 10), Color::Red());
    Draw(r, list);
    // A rect at (10, 8) of 20 x 10 covers columns 10 to 29 and rows 8 to 17; its right and bottom
    // edges are exclusive, so column 30 and row 18 must stay black.
    ExpectColor(r.PixelAt(10, 8), Color::Red(), "top-left pixel");
    ExpectColor(r.PixelAt(29, 17), Color::Red(), "bottom-right pixel");
    ExpectColor(r.PixelAt(30, 17), Color::Black(), "right of it");
    ExpectColor(r.PixelAt(15, 18), Color::Black(), "below it (y runs down)");
    ExpectColor(r.PixelAt(63, 47), Color::Black(), "far corner");
}

TEST(OffscreenRenderer, BlendsClipsAndSamplesTextures) {
    SdlOffscreenRenderer r(64, 64);
    // Left half red, right half blue.
    ImageData image{2, 1, {255, 0, 0, 255, 0, 0, 255, 255}};
    TextureId tex = TextureRegistry::Instance().Create("two", image);
    DrawList list;
    list.AddRect(Rect(0, 0, 32, 8), Color(0, 0, 1, 0.5f));                  // alpha over black
    list.AddRect(Rect(0, 16, 16, 8), Color::Red());
    // Both rects are opaque, so alpha blending would leave plain green here; only adding (1, 0, 0)
    // and (0, 1, 0) gives the yellow checked below.
    list.AddRect(Rect(0, 16, 16, 8), Color::Green(), WhiteTexture, {0, 0}, {1, 1}, BlendMode::Additive);
    list.PushClipRect(Rect(40, 0, 10, 10));
    list.AddRect(Rect(32, 0, 32, 32), Color::White());                     // clipped to 40..50
    // Without this pop the textured rect at y 40 would fall wholly outside the 10 x 10 clip and
    // not be drawn.
    list.PopClipRect();
    // Each texel covers 20 of the 40 columns, with its centre near x 10 or 30. The pixels read, 5
    // and 35, lie outside those centres, so the check does not depend on how the seam at x 20 is
    // filtered.
    list.AddRect(Rect(0, 40, 40, 20), Color(1, 1, 1, 1), tex);
    Draw(r, list);
    ExpectColor(r.PixelAt(5, 4), Color(0, 0, 0.5f), "half blue over black");
    ExpectColor(r.PixelAt(5, 20), Color(1, 1, 0), "red plus green");
    ExpectColor(r.PixelAt(45, 5), Color::White(), "inside the clip");
    ExpectColor(r.PixelAt(35, 5), Color::Black(), "left of the clip");
    ExpectColor(r.PixelAt(45, 15), Color::Black(), "below the clip");
    ExpectColor(r.PixelAt(5, 50), Color::Red(), "texture's left texel");
    ExpectColor(r.PixelAt(35, 50), Color::Blue(), "texture's right texel");

    // New pixels in a texture are uploaded again on the next frame.
    const uint8_t green[8] = {0, 255, 0, 255, 0, 255, 0, 255};
    // The region is the whole 2 x 1 image, hence 2 * 1 * 4 = 8 bytes. The same list is drawn again
    // unchanged, so the green can only come from the registry's new pixels.
    TextureRegistry::Instance().UpdateRegion(tex, 0, 0, 2, 1, green);
    Draw(r, list);
    ExpectColor(r.PixelAt(5, 50), Color::Green(), "updated texture");
    TextureRegistry::Instance().Remove(tex);
}

TEST(OffscreenRenderer, SavedPngReadsBackWithTheSamePixels) {
    SdlImageIO::Install();
    SdlOffscreenRenderer r(16, 16);
    DrawList list;
    // Three different channel values, so red and blue swapped on the way out or on the way back
    // would show.
    list.AddRect(Rect(4, 4, 8, 8), Color::FromBytes(10, 200, 30));
    Draw(r, list);
    vw::test::TempDir dir;
    std::string path = (dir / "frame.png").string();
    ASSERT_TRUE(r.SavePng(path));
    ImageData back;
    ASSERT_TRUE(SdlImageIO::LoadPng(path, back));
    ASSERT_EQ(back.Width, 16);
    EXPECT_EQ(back.Pixels, r.ReadPixels().Pixels);
    TextureId id = TextureRegistry::Instance().LoadPng(path);
    // LoadPng answers WhiteTexture for a file it refuses, so the test must stop here before that
    // id reaches Remove.
    ASSERT_NE(id, WhiteTexture);
    EXPECT_EQ(TextureRegistry::Instance().Find(id)->Height, 16);
    TextureRegistry::Instance().Remove(id);
}

TEST(OffscreenRenderer, QuadsInAnyCornerOrderShowTheirTextureTheRightWayRound) {
    SdlOffscreenRenderer r(40, 40);
    // Texels: red top-left, green top-right, blue bottom-left, white bottom-right.
    ImageData image{2, 2, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255}};
    TextureId tex = TextureRegistry::Instance().Create("quadrants", image);
    auto corner = [](float x, float y, float u, float v) { return DrawVertex{{x, y}, {u, v}, 0xFFFFFFFFu}; };
    // The index order decides which diagonal splits the quad: 0, 1, 2, 2, 3, 0 cuts from corner 0
    // to corner 2, and 0, 1, 3, 1, 2, 3 from corner 1 to corner 3. The picture must not depend on
    // that, nor on which corner comes first.
    struct Case { const char* order; DrawVertex v[4]; uint32_t idx[6]; };
    const Case cases[] = {
        {"top-left first", {corner(0, 0, 0, 0), corner(40, 0, 1, 0), corner(40, 40, 1, 1), corner(0, 40, 0, 1)}, {0, 1, 2, 2, 3, 0}},
        {"bottom-left first (UI meshes)", {corner(0, 40, 0, 1), corner(0, 0, 0, 0), corner(40, 0, 1, 0), corner(40, 40, 1, 1)}, {0, 1, 2, 2, 3, 0}},
        {"other diagonal", {corner(0, 0, 0, 0), corner(40, 0, 1, 0), corner(40, 40, 1, 1), corner(0, 40, 0, 1)}, {0, 1, 3, 1, 2, 3}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.AddTriangles(c.v, c.idx, tex);
        Draw(r, list);
        ExpectColor(r.PixelAt(10, 10), Color::Red(), c.order);
        ExpectColor(r.PixelAt(30, 10), Color::Green(), c.order);
        ExpectColor(r.PixelAt(10, 30), Color::Blue(), c.order);
        ExpectColor(r.PixelAt(30, 30), Color::White(), c.order);
    }
    // A quad turned a quarter clockwise: the texture's top-left lands top-right.
    DrawList turned;
    // Here u grows down the screen and v grows to the left, so a drawer that took u to follow x
    // would fail. The screen's top-left corner has uv (0, 1), the blue bottom-left texel.
    const DrawVertex v[4] = {corner(40, 0, 0, 0), corner(40, 40, 1, 0), corner(0, 40, 1, 1), corner(0, 0, 0, 1)};
    const uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
    turned.AddTriangles(v, idx, tex);
    Draw(r, turned);
    ExpectColor(r.PixelAt(30, 10), Color::Red(), "turned");
    ExpectColor(r.PixelAt(10, 10), Color::Blue(), "turned");
    TextureRegistry::Instance().Remove(tex);
}

// A window keeps a sheet read from a file only as its uploaded texture: the registry's decoded
// copy goes after the upload and comes back, decoded again, when a CPU drawer asks for it.
// Pixels made in memory (a glyph page) are the only copy and stay.
TEST(OffscreenRenderer, AnUploadedSheetFromAFileGivesBackItsPixelsUntilTheyAreAskedForAgain) {
    SdlImageIO::Install();
    // Must outlive every draw below, since the sheet is decoded from this file a second time near
    // the end.
    vw::test::TempDir dir;
    const std::string path = (dir / "sheet.png").string();
    {
        SdlOffscreenRenderer painter(8, 8);
        DrawList red;
        red.AddRect(Rect(0, 0, 8, 8), Color::Red());
        Draw(painter, red);
        ASSERT_TRUE(painter.SavePng(path));
    }
    TextureRegistry& textures = TextureRegistry::Instance();
    const TextureId fromFile = textures.LoadPng(path);
    const TextureId inMemory = textures.Create("page", ImageData{1, 1, {0, 0, 255, 255}});
    auto quad = [](TextureId tex) {
        DrawList list;
        const DrawVertex v[4] = {{{0, 0}, {0, 0}, 0xFFFFFFFFu}, {{8, 0}, {1, 0}, 0xFFFFFFFFu},
                                 {{8, 8}, {1, 1}, 0xFFFFFFFFu}, {{0, 8}, {0, 1}, 0xFFFFFFFFu}};
        const uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
        list.AddTriangles(v, idx, tex);
        return list;
    };

    SdlOffscreenRenderer window(8, 8);
    window.SetDirectBlits(false);  // as a window draws: every texture through SDL
    ExpectColor(Draw(window, quad(fromFile)), Color::Red(), "the sheet drawn");
    // False alone proves little, as a sheet just loaded is not decoded either; the red pixel above
    // shows that it was decoded and uploaded in between.
    EXPECT_FALSE(textures.IsDecoded(fromFile)) << "its decoded pixels went after the upload";
    ExpectColor(Draw(window, quad(fromFile)), Color::Red(), "drawn again from the uploaded texture");
    // Asking the registry for the pixels would decode the file and leave IsDecoded true, so false
    // means that the second frame used the texture this renderer already held.
    EXPECT_FALSE(textures.IsDecoded(fromFile)) << "a drawn frame decodes nothing again";
    ExpectColor(Draw(window, quad(inMemory)), Color::Blue(), "the page drawn");
    EXPECT_TRUE(textures.IsDecoded(inMemory)) << "pixels made in memory stay";

    // Direct blits are on unless switched off, so this renderer reads texels from the registry
    // itself, and the decoded copy then stays.
    SdlOffscreenRenderer cpu(8, 8);
    ExpectColor(Draw(cpu, quad(fromFile)), Color::Red(), "a CPU drawer decodes the file again");
    EXPECT_TRUE(textures.IsDecoded(fromFile));
    textures.Remove(fromFile);
    textures.Remove(inMemory);
}
