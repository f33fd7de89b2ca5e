// The per-frame and per-change costs of this work: a text looked up by key, a dictionary parsed
// on a language change, the count-downs' frame step, and the text effects on a 200-glyph text.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/Manager/LocalizationManager.h"
#include "game/Service/CountDownService.h"
#include "game/TextEffect/FigureText.h"
#include "game/TextEffect/ShowText.h"
#include "game/TextEffect/TextSpacing.h"

namespace {

// Times four separate costs: parsing a dictionary, looking texts up in one, stepping count-downs,
// and running a text effect over a glyph mesh. DictionaryText makes the JSON for the first two;
// the lookup benchmark writes it to a temporary resource root and loads it through the manager
// before timing starts.
std::string DictionaryText(int keys) {
    std::string text = "{";
    // The comma goes before every entry but the first: 2 keys give {"key_0":"...","key_1":"..."},
    // and 0 keys give {}.
    for (int i = 0; i < keys; ++i)
        text += (i ? ",\"key_" : "\"key_") + std::to_string(i) + "\":\"A translated text number {0} of the game\"";
    return text + "}";
}

void BM_ParseDictionaryOf300Keys(benchmark::State& state) {
    const std::string text = DictionaryText(300);
    for (auto _ : state)
        benchmark::DoNotOptimize(LocalizationManager::ParseDictionary(text));
}
BENCHMARK(BM_ParseDictionaryOf300Keys);

void BM_GetTextFrom300Keys(benchmark::State& state) {
    const std::filesystem::path root = std::filesystem::temp_directory_path() / "vw_l10n_bench";
    std::filesystem::create_directories(root / "Languages");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before ChangeLang needs it.
    std::ofstream(root / "Languages" / "English.json") << DictionaryText(300);
    eng::Resources::SetRoot(root);
    LocalizationManager manager;
    manager.ChangeLang(LanguageEnum::English);
    int i = 0;
    // Four entries, so the index masked with 3 runs 0, 1, 2, 3, 0; another number of keys needs
    // another way to wrap.
    const std::string keys[] = {"key_0", "key_150", "key_299", "key_77"};
    for (auto _ : state)
        benchmark::DoNotOptimize(manager.GetText(keys[i++ & 3]));
    // The root is shared by the process, so it is reset before its folder is deleted.
    eng::Resources::SetRoot({});
    std::filesystem::remove_all(root);
}
BENCHMARK(BM_GetTextFrom300Keys);

void BM_CountDownFrameStep(benchmark::State& state) {
    eng::Engine engine;
    CountDownService service;
    service.Init();
    for (int i = 0; i < state.range(0); ++i) {
        const std::string id = "watch" + std::to_string(i);
        // The huge duration keeps the watches from ending mid-run, so each Update has the same
        // number to step.
        service.CreateCountDownWatch(1e9f, {}, id);
        service.StartCountDown(id);
    }
    for (auto _ : state)
        service.Update();
}
BENCHMARK(BM_CountDownFrameStep)->Arg(2)->Arg(100);

template <class TEffect>
void BM_EffectOn200Glyphs(benchmark::State& state) {
    eng::Log::SetMinLevel(eng::LogLevel::Error);
    eng::Engine engine;
    eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::RectTransform>("Text");
    auto* effect = go->AddComponent<TEffect>();
    // The branch for another effect is discarded at compile time, so TEffect need not have
    // spacing_x or SetP; FigureText runs with its defaults.
    if constexpr (std::is_same_v<TEffect, TextSpacing>)
        effect->spacing_x = 2;
    if constexpr (std::is_same_v<TEffect, ShowText>)
        effect->SetP(0.5f);
    eng::UIMesh glyphs;
    for (int g = 0; g < 200; ++g) {
        // Five rows of 40 glyphs: glyph 85 is column 5 of row 2, so x = 110 and y = -80.
        const float x = static_cast<float>(g % 40) * 22.0f, y = -static_cast<float>(g / 40) * 40.0f;
        glyphs.AddRectQuad({x, y}, {x + 20, y + 30}, {0, 0}, {1, 1}, eng::Color::White());
    }
    eng::UIMesh mesh;
    for (auto _ : state) {
        // ModifyMesh works in place, so each pass starts from a fresh copy, or the effect would
        // pile up. The copy is part of the measured time.
        mesh = glyphs;
        effect->ModifyMesh(mesh);
        benchmark::DoNotOptimize(mesh.Vertices.data());
    }
}
BENCHMARK(BM_EffectOn200Glyphs<ShowText>);
BENCHMARK(BM_EffectOn200Glyphs<TextSpacing>);
BENCHMARK(BM_EffectOn200Glyphs<FigureText>);

} // namespace
BENCHMARK_MAIN();
