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

#include "engine/storage/AtomicFile.h"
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

// A file written the plain way: to a temporary file, flushed, renamed into place.
void WriteDurably(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::path temp = path;
    temp += ".tmp";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    benchmark::DoNotOptimize(::write(fd, bytes.data(), bytes.size()));
    ::fsync(fd);
    ::close(fd);
    ::rename(temp.c_str(), path.c_str());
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
            WriteDurably(path, object.dump(1, '\t'));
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

// ---- the save's cost against the records' size ------------------------------------------------
// Small: the played-in player above. Large: besides, a shop of 1,000 items and three years of
// daily-challenge months on disk. Only the user record changes between saves.
enum RecordSize { Small = 0, Large = 1 };

void PlayInLarge(DataManager& d) {
    PlayIn(d);
    ShopData& shop = d.ShopData();
    for (int id = 1000; shop.pipeSkinDatas.size() + shop.backgroundDatas.size() < 1000; ++id) {
        PipeSkinData skin;
        skin.id = id;
        skin.pourPivotArr = {{0.1f, 0.2f}, {0.3f, 0.4f}};
        shop.pipeSkinDatas[id] = skin;
    }
    for (int year = 2022; year <= 2024; ++year)
        for (int m = 1; m <= 12; ++m)
            for (int day = 1; day <= 28; ++day)
                d.DailyChallengeData().GetDCDayData(eng::DateTime(year, m, day)).Passed = 1;
}

std::shared_ptr<DataManager> StartPlayedIn(const std::filesystem::path& folder, int size) {
    auto data = StartData(folder, nullptr);
    if (size == Large)
        PlayInLarge(*data);
    else
        PlayIn(*data);
    data->SaveOnFocusData();
    data->SaveOnFocusData(); // the first save after start compares every record with its file
    return data;
}

const char* const RecordNames[] = {"SettingsData", "UserData", "ShopData", "DailyChallengeData",
                                   "UserAchieveSaveData", "DailyRefreshData", "SpecialLevelProgressData",
                                   "ChallengeLevelProgressData", "UserFirebaseData"};

std::vector<eng::SaveFileStore::Entry> EveryRecordAsJson(DataManager& d) {
    const std::vector<nlohmann::json> values{d.SettingsData(), d.UserData(), d.ShopData(),
                                             d.DailyChallengeData(), d.AchieveSaveData(), d.DailyRefreshData(),
                                             d.SpecialLevelProgressData(), d.ChallengeLevelProgressData(),
                                             d.UserFirebaseData()};
    std::vector<eng::SaveFileStore::Entry> entries;
    for (size_t i = 0; i < values.size(); ++i)
        entries.push_back({std::string(RecordNames[i]) + ".es3", RecordNames[i], values[i]});
    return entries;
}

// The game's save now: unchanged records found by their fingerprints, never encoded.
void BM_SaveWithOnlyTheUserRecordChanged(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartPlayedIn(folder.Path(), static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        data->UserData().Coins = 12345 + ++round;
        benchmark::DoNotOptimize(data->SaveOnFocusData());
    }
    state.counters["written"] = data->Store().LastSaveCounts().Written;
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveWithOnlyTheUserRecordChanged)->ArgName("large")->Arg(Small)->Arg(Large)->UseRealTime()->Unit(benchmark::kMillisecond);

// The save as it was before: every record built as JSON and compared with what its file holds,
// through the same store (the one changed file written the same way).
void BM_SaveWithOnlyTheUserRecordChangedEncodingEveryRecord(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartPlayedIn(folder.Path(), static_cast<int>(state.range(0)));
    int round = 0;
    for (auto _ : state) {
        data->UserData().Coins = 12345 + ++round;
        benchmark::DoNotOptimize(data->Store().SaveAll(EveryRecordAsJson(*data)));
    }
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveWithOnlyTheUserRecordChangedEncodingEveryRecord)->ArgName("large")->Arg(Small)->Arg(Large)->UseRealTime()->Unit(benchmark::kMillisecond);

// All nine records changed: the game's save (one commit, the flushes issued together)...
void BM_SaveAllNineChanged(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartPlayedIn(folder.Path(), Small);
    int round = 0;
    for (auto _ : state) {
        Touch(*data, All, ++round);
        benchmark::DoNotOptimize(data->SaveOnFocusData());
    }
    state.counters["written"] = data->Store().LastSaveCounts().Written;
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveAllNineChanged)->UseRealTime()->Unit(benchmark::kMillisecond);

// ...the save as it was before: every record encoded, each file written and flushed one after
// another, renamed in turn, one flush of the folder...
void BM_SaveAllNineChangedFlushingOneAfterAnother(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartPlayedIn(folder.Path(), Small);
    int round = 0;
    for (auto _ : state) {
        Touch(*data, All, ++round);
        std::vector<eng::AtomicFile::Pending> pending;
        for (const auto& entry : EveryRecordAsJson(*data)) {
            std::string bytes = nlohmann::json{{entry.Key, entry.Value}}.dump(1, '\t');
            if (auto p = eng::AtomicFile::Prepare(folder.Path() / entry.File, bytes))
                pending.push_back(*p);
        }
        for (const auto& p : pending)
            benchmark::DoNotOptimize(eng::AtomicFile::Commit(p));
        eng::AtomicFile::SyncFolder(folder.Path());
    }
    BenchLocator::Reset();
}
BENCHMARK(BM_SaveAllNineChangedFlushingOneAfterAnother)->UseRealTime()->Unit(benchmark::kMillisecond);

// ...and a plain program writing the same nine files durably (bytes ready, each file written,
// flushed and renamed into place, then the folder flushed): the goal's reference.
void BM_PlainProgramWritingTheNineFilesDurably(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartPlayedIn(folder.Path(), Small);
    std::vector<std::pair<std::filesystem::path, std::string>> files;
    for (const auto& entry : EveryRecordAsJson(*data))
        files.emplace_back(folder.Path() / entry.File, nlohmann::json{{entry.Key, entry.Value}}.dump(1, '\t'));
    for (auto _ : state) {
        for (const auto& [path, bytes] : files)
            WriteDurably(path, bytes);
        int dir = ::open(folder.Path().c_str(), O_RDONLY | O_DIRECTORY);
        ::fsync(dir);
        ::close(dir);
    }
    BenchLocator::Reset();
}
BENCHMARK(BM_PlainProgramWritingTheNineFilesDurably)->UseRealTime()->Unit(benchmark::kMillisecond);

// The end-of-frame check with nothing changed: what every frame of play pays for saving on change.
void BM_FrameEndCheckWithNothingChanged(benchmark::State& state) {
    vw::test::TempDir folder;
    auto data = StartPlayedIn(folder.Path(), static_cast<int>(state.range(0)));
    for (auto _ : state)
        data->SaveChangedRecords();
    BenchLocator::Reset();
}
BENCHMARK(BM_FrameEndCheckWithNothingChanged)->ArgName("large")->Arg(Small)->Arg(Large)->Unit(benchmark::kMicrosecond);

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
