// Saving and loading the nine records, and reading enciphered normal level lines.
#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>

#include "game/Manager/DataManager.h"
#include "game/Service/ServiceLocator.h"
#include "tests/support/TestSupport.h"
#include "tests/support/ServiceStart.h"

namespace {

class BenchLocator : public vw::test::EmptyLocator<BenchLocator> {};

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
    if (const std::string problem = vw::test::RunEmptyLocatorStart<BenchLocator>(); !problem.empty())
        throw std::runtime_error(problem);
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

// How many of the nine records a save finds changed.
enum Changed { None = 0, One = 1, All = 9 };

void Touch(DataManager& d, int changed, int round) {
    const bool odd = round % 2 != 0;
    if (changed >= One)
        d.UserData().Coins = 12345 + round;
    if (changed == All) {
        d.SettingsData().Sound = !odd;
        d.ShopData().redDotPipeShown = odd;
        d.DailyChallengeData().Bronze = round;
        d.AchieveSaveData().dogSleepTime = static_cast<float>(round);
        d.DailyRefreshData().lastRefreshDayOfYear = round % 366;
        d.SpecialLevelProgressData().specialLevelProgresses[500].isFinished = odd;
        d.ChallengeLevelProgressData().challengeLevelProgressList[15].isFinished = odd;
        d.UserFirebaseData().gameNormalFinish2000 = odd;
    }
}

// The save as the game makes it: changed files written together, one folder sync, unchanged
// bytes left alone. Wall time, since the disk's syncs are most of it.
void BM_SaveNineRecords(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartData(folder.Path(), nullptr);
    PlayIn(*data);
    data->SaveOnFocusData();
    int round = 0;
    for (auto _ : state) {
        Touch(*data, static_cast<int>(state.range(0)), ++round);
        benchmark::DoNotOptimize(data->SaveOnFocusData());
    }
    state.counters["written"] = data->Store().LastSaveCounts().Written;
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveNineRecords)->ArgName("changed")->Arg(None)->Arg(One)->Arg(All)->UseRealTime()->Unit(benchmark::kMillisecond);

// The save as it was before: every record's file read and parsed again, then written through
// its own temporary file, flushed, renamed, and the folder flushed after each one. The same
// records and bytes; the reference the game's save is measured against.
void BM_SaveNineRecordsReadingEachFileFirst(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartData(folder.Path(), nullptr);
    PlayIn(*data);
    const std::vector<std::string> names{"SettingsData", "UserData", "ShopData", "DailyChallengeData",
                                         "UserAchieveSaveData", "DailyRefreshData", "SpecialLevelProgressData",
                                         "ChallengeLevelProgressData", "UserFirebaseData"};
    auto values = [&] {
        return std::vector<nlohmann::json>{data->SettingsData(), data->UserData(), data->ShopData(),
                                           data->DailyChallengeData(), data->AchieveSaveData(),
                                           data->DailyRefreshData(), data->SpecialLevelProgressData(),
                                           data->ChallengeLevelProgressData(), data->UserFirebaseData()};
    };
    auto syncFolder = [&] {
        int fd = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(fd);
        ::close(fd);
    };
    auto saveAll = [&] {
        std::vector<nlohmann::json> records = values();
        for (size_t i = 0; i < names.size(); ++i) {
            std::filesystem::path path = folder.Path() / (names[i] + ".es3");
            nlohmann::json object = nlohmann::json::object();
            if (std::ifstream in{path, std::ios::binary}) {
                std::stringstream text;
                text << in.rdbuf();
                object = nlohmann::json::parse(text.str(), nullptr, false);
            }
            object[names[i]] = records[i];
            std::string bytes = object.dump(1, '\t');
            std::filesystem::path temp = path;
            temp += ".tmp";
            int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
            ::fsync(fd);
            ::close(fd);
            ::rename(temp.c_str(), path.c_str());
            syncFolder();
        }
    };
    saveAll();
    int round = 0;
    for (auto _ : state) {
        Touch(*data, static_cast<int>(state.range(0)), ++round);
        saveAll();
    }
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveNineRecordsReadingEachFileFirst)->ArgName("changed")->Arg(None)->Arg(One)->Arg(All)->UseRealTime()->Unit(benchmark::kMillisecond);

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
