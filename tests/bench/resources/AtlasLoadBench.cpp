// What the game's atlases cost at start-up: reading every atlas the game loads (indexes and page
// sizes, as start-up now does), beside reading them and decoding every page, as start-up did.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureRegistry.h"

namespace {

// Times loading every atlas that has a .json index in the SpriteAtlas folder, with or without also
// fetching each one's texture from the registry. Each pass ends by taking its textures out of that
// shared registry, so the next pass loads afresh.
std::vector<std::string> AtlasPaths() {
    std::vector<std::string> paths;
    // Load takes the path without its extension: SpriteAtlas/Common.json is listed as
    // SpriteAtlas/Common.
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(VW_ASSET_BUILD_DIR) / "SpriteAtlas"))
        if (entry.path().extension() == ".json")
            paths.push_back((entry.path().parent_path() / entry.path().stem()).string());
    return paths;
}

void LoadAll(benchmark::State& state, bool decode) {
    eng::SdlImageIO::Install();
    const std::vector<std::string> paths = AtlasPaths();
    size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::unique_ptr<eng::SpriteAtlas>> atlases;
        for (const std::string& p : paths) {
            atlases.push_back(eng::SpriteAtlas::Load(p));
            // Looking the texture up is the only difference between the two benchmarks. A failed
            // load leaves a null entry, hence the test here and before Remove.
            if (decode && atlases.back())
                benchmark::DoNotOptimize(eng::TextureRegistry::Instance().Find(atlases.back()->Texture()));
        }
        // Read before the textures are removed, while this pass's pixels still count; the last
        // pass's figure is the one reported.
        bytes = eng::TextureRegistry::Instance().PixelBytes();
        for (auto& a : atlases)
            if (a)
                eng::TextureRegistry::Instance().Remove(a->Texture());
    }
    state.counters["atlases"] = static_cast<double>(paths.size());
    state.counters["decoded_MB"] = static_cast<double>(bytes) / 1e6;
}

void BM_AtlasesIndexOnly(benchmark::State& state) { LoadAll(state, false); }
void BM_AtlasesDecodedAtLoad(benchmark::State& state) { LoadAll(state, true); }

} // namespace

BENCHMARK(BM_AtlasesIndexOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AtlasesDecodedAtLoad)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
