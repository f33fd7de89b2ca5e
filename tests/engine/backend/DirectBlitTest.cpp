#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdlib>
#include <string>

#include "apps/game/DemoCanvas.h"
#include "engine/backend/sdl2/AppHost.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/render/TextureRegistry.h"
#include "engine/storage/DataFolder.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

struct Difference {
    int Pixels = 0;   // pixels off by more than `tolerance` in some channel
    int Largest = 0;  // the largest channel difference
    std::string First;  // where the first few are, for the failure message
};

// The list drawn by our own blend loop and by SDL alone, compared pixel by pixel.
Difference Compare(const DrawList& list, int width, int height, int tolerance, Color clear = Color::Gray()) {
    SdlOffscreenRenderer ours(width, height), sdl(width, height);
    sdl.SetDirectBlits(false);
    for (SdlOffscreenRenderer* r : {&ours, &sdl}) {
        r->BeginFrame(clear);
        r->Submit(list);
        r->EndFrame();
    }
    const ImageData a = ours.ReadPixels(), b = sdl.ReadPixels();
    Difference d;
    for (size_t i = 0; i < a.Pixels.size(); i += 4) {
        int worst = 0;
        for (size_t c = 0; c < 4; ++c)
            worst = std::max(worst, std::abs(a.Pixels[i + c] - b.Pixels[i + c]));
        d.Largest = std::max(d.Largest, worst);
        if (worst > tolerance && ++d.Pixels <= 8) {
            const int p = static_cast<int>(i / 4);
            d.First += " (" + std::to_string(p % width) + "," + std::to_string(p / width) + ": " +
                       std::to_string(a.Pixels[i]) + "/" + std::to_string(b.Pixels[i]) + ")";
        }
    }
    return d;
}

} // namespace

// Quads on whole pixels, stretched and shrunk textures, tints, straight alpha and additive
// blending, a flipped texture and a quad half off the screen: within a step or two of SDL.
TEST(DirectBlit, MatchesSdlsOwnDrawingOfRectQuads) {
    ImageData image{4, 4, {}};
    for (int i = 0; i < 16; ++i) {
        const uint8_t px[4] = {static_cast<uint8_t>(i * 16), static_cast<uint8_t>(255 - i * 16), static_cast<uint8_t>(i % 4 * 80),
                               static_cast<uint8_t>(i < 4 ? 0 : i < 8 ? 128 : 255)};
        image.Pixels.insert(image.Pixels.end(), px, px + 4);
    }
    TextureId tex = TextureRegistry::Instance().Create("blit_checker", image);
    DrawList list;
    list.AddRect(Rect(4, 4, 16, 16), Color::White(), tex);                                   // 4x magnified
    list.AddRect(Rect(24, 4, 3, 3), Color::White(), tex);                                    // shrunk
    list.AddRect(Rect(30, 4, 20, 12), Color(1, 0.5f, 0.25f, 0.6f), tex);                     // tinted, faded
    list.AddRect(Rect(4, 24, 16, 16), Color::Black(), tex);                                  // a text's black
    list.AddRect(Rect(24, 24, 16, 16), Color(0.2f, 0.6f, 1, 1), tex, {0, 0}, {1, 1}, BlendMode::Additive);
    list.AddRect(Rect(44, 24, 16, 16), Color::White(), tex, {1, 1}, {0, 0});                 // flipped both ways
    list.AddRect(Rect(56, 44, 16, 16), Color(1, 1, 1, 0.5f));                                // off the right edge
    list.PushClipRect(Rect(10, 44, 12, 8));
    list.AddRect(Rect(4, 40, 30, 20), Color::White(), tex);                                  // clipped
    list.PopClipRect();
    const Difference d = Compare(list, 64, 64, 3);
    EXPECT_EQ(d.Pixels, 0) << "largest channel difference " << d.Largest << " at" << d.First;

    // Turned on after a frame without it, the blits still find the texture's pixels.
    SdlOffscreenRenderer late(64, 64);
    late.SetDirectBlits(false);
    late.BeginFrame(Color::Black());
    late.Submit(list);
    late.EndFrame();
    late.SetDirectBlits(true);
    late.BeginFrame(Color::Black());
    late.Submit(list);
    late.EndFrame();
    EXPECT_GT(late.PixelAt(12, 12).r + late.PixelAt(12, 12).g, 0.5f);
    TextureRegistry::Instance().Remove(tex);
}

// A sheet whose rows hold clear, opaque and half-clear runs of texels, over a striped
// background: the opaque runs are copied, the clear ones left alone and the rest blended, at
// one texel a pixel, magnified (rows repeat), shrunk, mirrored, faded, tinted and added.
TEST(DirectBlit, ClearAndOpaqueRunsOfASheetMatchSdl) {
    ImageData image{100, 40, {}};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 100; ++x) {
            // Columns 0-31 opaque, 32-63 clear but for row 5, the rest half clear; row 20 all opaque.
            const uint8_t a = y == 20 ? 255 : x < 32 ? 255 : x < 64 ? (y == 5 ? 200 : 0) : static_cast<uint8_t>(x * 2);
            const uint8_t px[4] = {static_cast<uint8_t>(x * 2), static_cast<uint8_t>(y * 6), static_cast<uint8_t>(255 - x), a};
            image.Pixels.insert(image.Pixels.end(), px, px + 4);
        }
    TextureId tex = TextureRegistry::Instance().Create("blit_runs", image);
    DrawList list;
    for (int i = 0; i < 16; ++i)  // the stripes the clear runs must leave as they are
        list.AddRect(Rect(0, static_cast<float>(i * 16), 256, 8), Color(0.1f * (i % 5), 0.8f, 0.3f, 1));
    struct Case { Rect Where; Color Tint; Vector2 UV0, UV1; BlendMode Blend; };
    const Case cases[] = {
        {Rect(0, 0, 100, 40), Color::White(), {0, 0}, {1, 1}, BlendMode::Alpha},            // one texel a pixel
        {Rect(110, 0, 150, 60), Color::White(), {0, 0}, {1, 1}, BlendMode::Alpha},           // magnified by 1.5
        {Rect(0, 64, 37, 23), Color::White(), {0, 0}, {1, 1}, BlendMode::Alpha},             // shrunk
        {Rect(40, 64, 100, 40), Color::White(), {1, 1}, {0, 0}, BlendMode::Alpha},           // mirrored both ways
        {Rect(150, 64, 100, 80), Color::Black(), {0, 0}, {1, 1}, BlendMode::Alpha},          // a text's black
        {Rect(0, 150, 100, 40), Color(1, 1, 1, 0.5f), {0, 0}, {1, 1}, BlendMode::Alpha},     // faded
        {Rect(110, 150, 100, 40), Color(0.3f, 0.9f, 0.5f, 1), {0, 0}, {1, 1}, BlendMode::Alpha},
        {Rect(0, 200, 200, 50), Color::White(), {0.3f, 0.1f}, {0.9f, 0.8f}, BlendMode::Additive},
    };
    for (const Case& c : cases)
        list.AddRect(c.Where, c.Tint, tex, c.UV0, c.UV1, c.Blend);
    const Difference d = Compare(list, 256, 256, 3);
    EXPECT_EQ(d.Pixels, 0) << "largest channel difference " << d.Largest << " at" << d.First;
    TextureRegistry::Instance().Remove(tex);
}

// The whole demo screen (sliced panel, glyphs in many faces, masked liquid, radial fill): what
// differs at all is a thin seam of edge pixels, never a shape.
TEST(DirectBlit, TheDemoScreenLooksTheSameAsSdlDrawsIt) {
    vw::test::TempDir data;
    DataFolder::SetPath(data.Path());
    {
        AppHost::Options options;
        options.Headless = true;
        options.AssetDir = vw::test::AssetBuildDir().string();
        AppHost host(options);
        ASSERT_TRUE(host.Start());
        DemoCanvas demo;
        ASSERT_TRUE(demo.Build(host.GetScene())) << "build vw_assets first";
        demo.Freeze();
        host.Run(2);
        const Difference d = Compare(host.LastDrawList(), 540, 960, 3, Color::Black());
        EXPECT_LT(d.Pixels, 540 * 960 / 1000) << d.Pixels << " pixels differ; largest channel difference " << d.Largest << " at" << d.First;
    }
    DataFolder::SetPath({});
}

namespace {

// A picture's corners turned by `degrees` about the centre of a size x size square at (x, y).
void AddTurned(DrawList& list, float x, float y, float size, float degrees, TextureId tex, Vector2 uv0, Vector2 uv1) {
    const float c = std::cos(degrees * 3.14159265f / 180), s = std::sin(degrees * 3.14159265f / 180);
    const float cx = x + size / 2, cy = y + size / 2, h = size / 2;
    const Vector2 offsets[4] = {{-h, -h}, {h, -h}, {h, h}, {-h, h}};
    Vector2 corners[4];
    for (int i = 0; i < 4; ++i)
        corners[i] = {cx + offsets[i].x * c - offsets[i].y * s, cy + offsets[i].x * s + offsets[i].y * c};
    const Vector2 uvs[4] = {{uv0.x, uv0.y}, {uv1.x, uv0.y}, {uv1.x, uv1.y}, {uv0.x, uv1.y}};
    list.AddQuad(corners, uvs, Color::White(), tex);
}

} // namespace

// A turned picture from a big sheet shows the same pixels as from a sheet of its own, small or
// as large as the end screen's halo: nothing of its neighbours on the sheet leaks in. SDL alone
// (its texel sums overflow on a large triangle of a big sheet) is kept off them too.
TEST(DirectBlit, ATurnedPictureReadsOnlyItsOwnPartOfABigSheet) {
    // The picture: 32 x 32, opaque, red left half and blue right half. Its own sheet holds just
    // it; on the 2048 x 2048 sheet it sits at (1900, 1936) amid opaque green neighbours.
    const uint32_t red = 0xFF0000FFu, blue = 0xFFFF0000u, green = 0xFF00FF00u;  // RGBA in memory order
    auto fill = [](ImageData& image, int x0, int y0, int w, int h, uint32_t rgba) {
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                std::memcpy(&image.Pixels[(static_cast<size_t>(y) * image.Width + x) * 4], &rgba, 4);
    };
    ImageData own{32, 32, std::vector<uint8_t>(32 * 32 * 4)}, big{2048, 2048, std::vector<uint8_t>(2048 * 2048 * 4)};
    fill(own, 0, 0, 16, 32, red);
    fill(own, 16, 0, 16, 32, blue);
    fill(big, 0, 0, 2048, 2048, green);
    fill(big, 1900, 1936, 16, 32, red);
    fill(big, 1916, 1936, 16, 32, blue);
    const TextureId ownTex = TextureRegistry::Instance().Create("turned_own", own);
    const TextureId bigTex = TextureRegistry::Instance().Create("turned_big", big);
    const Vector2 bigUV0{1900.0f / 2048, 1936.0f / 2048}, bigUV1{1932.0f / 2048, 1968.0f / 2048};
    for (bool sdlOnly : {false, true})
        for (float degrees : {17.0f, 90.0f, 135.0f, 301.0f})
            for (float size : {20.0f, 70.0f, 820.0f}) {
                DrawList a, b;
                AddTurned(a, 40.5f, 42.25f, size, degrees, ownTex, {0, 0}, {1, 1});
                AddTurned(b, 40.5f, 42.25f, size, degrees, bigTex, bigUV0, bigUV1);
                SdlOffscreenRenderer ra(900, 900), rb(900, 900);
                for (auto [r, list] : {std::pair{&ra, &a}, std::pair{&rb, &b}}) {
                    r->SetDirectBlits(!sdlOnly);
                    r->BeginFrame(Color::Black());
                    r->Submit(*list);
                    r->EndFrame();
                }
                const ImageData pa = ra.ReadPixels(), pb = rb.ReadPixels();
                int leaked = 0, differ = 0, shown = 0;
                for (size_t i = 0; i < pb.Pixels.size(); i += 4) {
                    leaked += pb.Pixels[i + 1] > 0;
                    shown += pb.Pixels[i] > 0 || pb.Pixels[i + 2] > 0;
                    differ += std::memcmp(&pa.Pixels[i], &pb.Pixels[i], 4) != 0;
                }
                const std::string where = (sdlOnly ? "SDL alone, " : "") + std::to_string(static_cast<int>(degrees)) +
                                          " degrees, size " + std::to_string(static_cast<int>(size));
                EXPECT_GT(shown, size * size / 2) << where;
                EXPECT_EQ(leaked, 0) << where << ": the neighbours' green shows";
                // SDL alone draws the big one in smaller pieces, each a texel narrower at its edge.
                if (!sdlOnly) {
                    EXPECT_EQ(differ, 0) << where;
                }
            }
    TextureRegistry::Instance().Remove(ownTex);
    TextureRegistry::Instance().Remove(bigTex);
}

// Triangles of every shape, partly off the surface, plain and textured, tinted, faded and added:
// our own loop covers the same pixels with the same texels as SDL's own triangles, and blends
// them within a step.
TEST(DirectBlit, TrianglesMatchSdlsOwnPixelForPixel) {
    // Each texel tells where it is (red its column, green its row), a step apart that blending's
    // rounding cannot hide; the right half is half clear.
    ImageData image{50, 40, {}};
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 50; ++x) {
            const uint8_t px[4] = {static_cast<uint8_t>(x * 5), static_cast<uint8_t>(y * 6), 7, static_cast<uint8_t>(x < 25 ? 255 : 120)};
            image.Pixels.insert(image.Pixels.end(), px, px + 4);
        }
    const TextureId tex = TextureRegistry::Instance().Create("triangle_texels", image);
    uint32_t seed = 12345;
    auto random = [&seed](float lo, float hi) {
        seed = seed * 1664525u + 1013904223u;
        return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    };
    const Color tints[] = {Color::White(), Color(1, 1, 1, 0.5f), Color(0.3f, 0.8f, 0.5f, 1), Color::Black()};
    for (int trial = 0; trial < 240; ++trial) {
        DrawVertex v[3];
        const uint32_t rgba = DrawVertex::Pack(tints[trial % 4]);
        for (DrawVertex& corner : v)
            corner = {{random(-10, 130), random(-10, 130)}, {random(0, 1), random(0, 1)}, rgba};
        const uint32_t idx[3] = {0, 1, 2};
        DrawList list;
        list.AddTriangles(v, idx, trial % 3 == 0 ? WhiteTexture : tex, trial % 5 == 0 ? BlendMode::Additive : BlendMode::Alpha);
        const Difference d = Compare(list, 128, 128, 2, Color(0.2f, 0.3f, 0.4f, 1));
        EXPECT_EQ(d.Pixels, 0) << "triangle " << trial << ", largest channel difference " << d.Largest << " at" << d.First;
    }
    TextureRegistry::Instance().Remove(tex);
}
