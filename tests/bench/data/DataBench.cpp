// Saving and loading the nine records, and reading enciphered normal level lines.
#include <filesystem>
#include <map>
#include <memory>

#include <benchmark/benchmark.h>

#include "game/Manager/DataManager.h"
#include "game/Service/ServiceLocator.h"
#include "tests/support/TestSupport.h"

namespace {

class BenchLocator : public Vortan::VFramework::ServiceLocator<BenchLocator> {};

class MemoryLevels : public ILevelTextSource {
public:
    std::optional<std::string> LoadText(std::string_view path) override {
        auto it = Files.find(std::string(path));
        return it == Files.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    std::map<std::string, std::string> Files;
};

std::shared_ptr<DataManager> StartData(const std::filesystem::path& folder, std::shared_ptr<ILevelTextSource> levels) {
    BenchLocator::Reset();
    BenchLocator::Initialize();
    DataManagerSettings settings;
    settings.SaveFolder = folder;
    auto data = std::make_shared<DataManager>(settings, std::move(levels));
    BenchLocator::I().RegisterService<IDataService>(data);
    return data;
}

// A played-in player: progress in every record, so the files have realistic sizes.
void PlayIn(DataManager& d) {
    d.UserData().Level = 800;
    d.UserData().Coins = 12345;
    for (int i = 0; i < 160; ++i)
        d.SpecialLevelProgressData().specialLevelProgresses[static_cast<size_t>(i)].isFinished = true;
    for (int m = 1; m <= 12; ++m)
        for (int day = 1; day <= 28; ++day)
            d.DailyChallengeData().GetDCDayData(eng::DateTime(2024, m, day)).Passed = 1;
    for (int i = 0; i < 60; ++i)
        d.AchieveSaveData().userAchieveDatas.emplace_back(i / 10, i % 10);
}

void BM_SaveNineRecords(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartData(folder.Path(), nullptr);
    PlayIn(*data);
    for (auto _ : state)
        benchmark::DoNotOptimize(data->SaveOnFocusData());
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveNineRecords)->Unit(benchmark::kMillisecond);

void BM_LoadNineRecords(benchmark::State& state) {
    vw::test::TempDir folder;
    {
        auto data = StartData(folder.Path(), nullptr);
        PlayIn(*data);
        data->SaveOnFocusData();
    }
    for (auto _ : state) {
        // A whole start of the data service: the nine reads, the migration and the catalogue rebuild.
        auto data = StartData(folder.Path(), nullptr);
        benchmark::DoNotOptimize(data->UserData().Level);
    }
    BenchLocator::Reset();
}
BENCHMARK(BM_LoadNineRecords)->Unit(benchmark::kMillisecond);

void BM_Read1000EncipheredNormalLines(benchmark::State& state) {
    auto levels = std::make_shared<MemoryLevels>();
    std::string text;
    for (int i = 1; i <= 1000; ++i) {
        std::string line = R"({"ids":[1,2,3,4,5,6,7,8,9,10,11,12,12,11,10,9,8,7,6,5,4,3,2,1,1,2,3,4,5,6,7,8,9,10,11,12,12,11,10,9,8,7,6,5,4,3,2,1,0,0,0,0,0,0,0,0],"minSteps":)" +
                           std::to_string(i) + R"(,"hintPath":[1,13,2,13,3,14,4,14,5,13,6,14,7,13,8,14]})";
        if (i > 1)
            text += '\n';
        text += SafetyUtils::Encrypt(line, SafetyUtils::DefaultSecretKey).Value;
    }
    levels->Files["LevelData/NormalLevelData/NormalLevelData"] = text;
    vw::test::TempDir folder;
    auto data = StartData(folder.Path(), levels);
    for (auto _ : state) {
        for (int level = 1; level <= 1000; ++level) {
            LevelReadResult result = data->ReadLevel(level);
            benchmark::DoNotOptimize(result.Ok);
        }
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    BenchLocator::Reset();
}
BENCHMARK(BM_Read1000EncipheredNormalLines)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
