// The software render of a busy 540 x 960 screen: 100 sprites, 100 sliced panels and 100 texts.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/ImageMesh.h"

using namespace eng;

namespace {

// Draws one fixed screen of panels, sprites and texts with the software renderer and times it,
// either from a list built beforehand or with the list rebuilt on each pass. The atlas and fonts
// sit in one shared fixture that every benchmark reaches through F(). The atlas pointer may be
// null after loading, so each benchmark tests it before calling BuildScreen.
struct Fixture {
    std::unique_ptr<SpriteAtlas> Atlas;
    SystemFontRasterizer Fonts;
    // Built from Fonts, so it must stay declared after it: members are initialised in declaration
    // order.
    TextShaper Text{Fonts};
    Fixture() {
        SdlImageIO::Install();
        Atlas = SpriteAtlas::Load(std::string(VW_ASSET_BUILD_DIR) + "/SpriteAtlas/Common");
    }
};

// The first call loads the atlas; later calls, from any benchmark, get the same fixture, which
// lives until the process exits.
Fixture& F() {
    static Fixture f;
    return f;
}

// parts: 1 panels, 2 sprites, 4 texts.
void BuildScreen(DrawList& list, int parts = 7) {
    // The atlas is used here without a test, so callers must have checked it.
    const Sprite* coin = F().Atlas->GetSprite("coin");
    const Sprite* panel = F().Atlas->GetSprite("panel");
    UIMesh mesh;
    std::vector<DrawVertex> vertices;
    for (int i = 0; i < 100; ++i) {
        // Ten columns 52 apart and ten rows 94 apart: i = 37 gives x = 364, y = 282. The last 50 x
        // 90 panel ends at 518, 936, inside the 540 x 960 screen.
        float x = static_cast<float>((i % 10) * 52), y = static_cast<float>((i / 10) * 94);
        // A sliced panel (nine quads), a sprite on it and a short text.
        mesh.Clear();
        // Guards the Sliced call alone. Without this bit the mesh stays empty, and the steps below
        // add no panel triangles.
        if (parts & 1)
        ImageMesh::Sliced(mesh, Rect(x, 960 - y - 90, 50, 90), {panel->UVBottomLeft(), panel->UVTopRight()},
                          panel->Size(), {32, 32, 32, 32}, 0.5f, true, Color(1, 1, 1, 0.9f));
        vertices.clear();
        // The mesh has y upwards and the draw list y downwards. For i = 37 the panel spans y 588
        // to 678 in the mesh, which becomes 372 to 282 here.
        for (const UIVertex& v : mesh.Vertices)
            vertices.push_back({{v.Position.x, 960 - v.Position.y}, v.UV, DrawVertex::Pack(v.Tint)});
        list.AddTriangles(vertices, mesh.Indices, panel->Texture);
        if (parts & 2)
        list.AddRect(Rect(x + 5, y + 5, 40, 40), Color::White(), coin->Texture, coin->UVTopLeft(), coin->UVBottomRight());
        if (!(parts & 4))
            continue;
        TextLayout layout = F().Text.Layout("Lv " + std::to_string(i + 1), 16);
        // Glyph positions are relative to the text, so the cell's origin, and 55 more downwards,
        // is added to each.
        for (const GlyphQuad& q : F().Text.BuildQuads(layout, 50, 0.5f))
            list.AddRect(Rect(x + q.Position.x, y + 55 + q.Position.y, q.Position.width, q.Position.height),
                         Color::Black(), q.Texture, q.UVTopLeft, q.UVBottomRight);
    }
}

void RenderBusyScreen(benchmark::State& state, bool directBlits) {
    if (!F().Atlas) {
        // SkipWithError only marks the run as failed; the return is what keeps BuildScreen from a
        // null atlas.
        state.SkipWithError("the Common atlas is not built (build vw_assets)");
        return;
    }
    DrawList list;
    // The argument is the bit mask of parts: 7 is 1 + 2 + 4, while 0 leaves no triangles and so
    // times the bare frame.
    BuildScreen(list, static_cast<int>(state.range(0)));
    SdlOffscreenRenderer renderer(540, 960);
    renderer.SetDirectBlits(directBlits);
    for (auto _ : state) {
        renderer.BeginFrame(Color::Gray());
        renderer.Submit(list);
        renderer.EndFrame();
    }
    state.counters["triangles"] = static_cast<double>(list.TriangleCount());
    state.counters["commands"] = static_cast<double>(list.Commands.size());
}
void SoftwareRenderOfBusyScreen(benchmark::State& state) { RenderBusyScreen(state, true); }
// The whole screen (7), then each kind of element alone.
BENCHMARK(SoftwareRenderOfBusyScreen)->Arg(7)->Arg(1)->Arg(2)->Arg(4)->Arg(0)->Unit(benchmark::kMillisecond);
// The same with every triangle left to SDL's own drawing, for comparison.
void SdlOnlyRenderOfBusyScreen(benchmark::State& state) { RenderBusyScreen(state, false); }
BENCHMARK(SdlOnlyRenderOfBusyScreen)->Arg(7)->Unit(benchmark::kMillisecond);

// Text layout and quad building count here, as the list is cleared and refilled inside the loop.
// SetDirectBlits is not called, so the renderer's default applies.
void BuildAndRenderBusyScreen(benchmark::State& state) {
    if (!F().Atlas) {
        state.SkipWithError("the Common atlas is not built (build vw_assets)");
        return;
    }
    DrawList list;
    SdlOffscreenRenderer renderer(540, 960);
    for (auto _ : state) {
        list.Clear();
        BuildScreen(list);
        renderer.BeginFrame(Color::Gray());
        renderer.Submit(list);
        renderer.EndFrame();
    }
}
BENCHMARK(BuildAndRenderBusyScreen)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
