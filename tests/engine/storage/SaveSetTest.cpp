// Several record files saved as one set: a kill at any instant leaves the whole old set or the
// whole new one, and the next start finishes a set whose commit reached the disk.
#include "StorageTestSupport.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/SaveFileStore.h"
#include "engine/storage/SaveSet.h"

#include <chrono>
#include <csignal>
#include <random>
#include <set>
#include <sys/wait.h>
#include <unistd.h>

using eng::SaveFileStore;
using nlohmann::json;

namespace {

constexpr int Records = 9;

std::string NameOf(int i) { return "Record" + std::to_string(i) + ".es3"; }

// One save of the nine records, every record carrying the generation `gen` (sizes differ, so
// the files take different times to write).
std::vector<SaveFileStore::Entry> SetOf(int gen) {
    std::vector<SaveFileStore::Entry> entries;
    for (int i = 0; i < Records; ++i)
        entries.push_back({NameOf(i), "R", json{{"gen", gen}, {"pad", std::string(static_cast<size_t>(200 + i * 900), 'x')}}});
    return entries;
}

// The generations the next start reads, one per record (-1 for a record it cannot read).
std::set<int> GenerationsOnDisk(const std::filesystem::path& folder) {
    SaveFileStore next(folder);
    std::set<int> gens;
    for (int i = 0; i < Records; ++i) {
        std::optional<json> value = next.Load(NameOf(i), "R");
        gens.insert(value && value->contains("gen") ? (*value)["gen"].get<int>() : -1);
    }
    return gens;
}

} // namespace

TEST_F(StorageTest, AKillAtAnyInstantLeavesTheWholeOldSetOrTheWholeNewOne) {
    SaveFileStore first(Dir());
    for (bool saved : first.SaveAll(SetOf(0)))
        ASSERT_TRUE(saved);
    // How long one save takes here, so that the kills spread over every step of a save.
    const auto before = std::chrono::steady_clock::now();
    for (bool saved : first.SaveAll(SetOf(1)))
        ASSERT_TRUE(saved);
    const auto oneSave = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - before);

    std::mt19937 random(29122026);
    std::uniform_int_distribution<long> instant(0, std::max<long>(200, 3 * oneSave.count()));
    int gen = 1;
    int mixed = 0;
    int moved = 0;
    int finishedByTheNextStart = 0;
    for (int kill = 0; kill < 200; ++kill) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The killed game: saves one set after another until it dies.
            SaveFileStore store(Dir());
            for (int next = gen + 1;; ++next)
                (void)store.SaveAll(SetOf(next));
        }
        ::usleep(static_cast<useconds_t>(instant(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // The next start: it takes the folder's lock (finishing a committed set, deleting
        // what an uncommitted one left), then reads the records.
        if (std::filesystem::exists(Dir() / eng::SaveSet::CommitFileName))
            ++finishedByTheNextStart;
        std::string error;
        auto lock = eng::DataFolderLock::TryAcquire(Dir(), error);
        ASSERT_NE(lock, nullptr) << error;
        const std::set<int> gens = GenerationsOnDisk(Dir());
        lock.reset();
        if (gens.size() != 1 || *gens.begin() < gen) {
            ++mixed;
            ADD_FAILURE() << "kill " << kill << ": the records hold generations " << ::testing::PrintToString(gens);
            break;
        }
        moved += *gens.begin() > gen;
        gen = *gens.begin();
    }
    EXPECT_EQ(mixed, 0);
    // The kills did land in the middle of saves, not only before the first one began.
    EXPECT_GT(moved, 20);
    RecordProperty("sets_advanced", moved);
    RecordProperty("commits_finished_by_the_next_start", finishedByTheNextStart);
    std::filesystem::remove(Dir() / eng::DataFolderLock::FileName);
    for (const auto& entry : std::filesystem::directory_iterator(Dir()))
        EXPECT_FALSE(eng::AtomicFile::IsTempName(entry.path().filename().string())) << entry.path();
}

TEST_F(StorageTest, ACommitRecordOnDiskIsFinishedAndOnlyItsOwnNewFilesAreMoved) {
    // What a kill right after the commit leaves: two records' new files beside the old ones,
    // and the commit record naming them. The commit record also names a file outside the
    // folder and a file that is not a new file of its target: both are ignored.
    WriteFile(Dir() / "A.es3", R"({"R":{"gen":1}})");
    WriteFile(Dir() / "B.es3", R"({"R":{"gen":1}})");
    WriteFile(Dir() / "A.es3.tmp-77-1", R"({"R":{"gen":2}})");
    WriteFile(Dir() / "B.es3.tmp-77-2", R"({"R":{"gen":2}})");
    WriteFile(Dir() / "C.es3", R"({"R":{"gen":1}})");
    WriteFile(Dir() / "other", R"({"R":{"gen":9}})");
    WriteFile(Dir() / eng::SaveSet::CommitFileName,
              R"({"files":[["A.es3","A.es3.tmp-77-1"],["B.es3","B.es3.tmp-77-2"],["../C.es3","x.tmp-1-1"],["C.es3","other"]]})");

    eng::LogCapture log;
    SaveFileStore store(Dir());
    EXPECT_EQ(store.Load("A.es3", "R"), (json{{"gen", 2}}));
    EXPECT_EQ(store.Load("B.es3", "R"), (json{{"gen", 2}}));
    EXPECT_EQ(store.Load("C.es3", "R"), (json{{"gen", 1}}));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A.es3", "B.es3", "C.es3", "other"}));
    EXPECT_TRUE(log.Contains("finished an interrupted save"));
}

TEST_F(StorageTest, AnOldCommitRecordNeverMovesANewerFileOfTheSameName) {
    // A record left by a finished set names a new file; a later save that never committed
    // happens to make a file of that name. The next start leaves it alone.
    WriteFile(Dir() / "A.es3", R"({"R":{"gen":2}})");
    WriteFile(Dir() / eng::SaveSet::CommitFileName, R"({"files":[["A.es3","A.es3.tmp-77-1"]]})");
    ::usleep(20000);
    WriteFile(Dir() / "A.es3.tmp-77-1", R"({"R":{"gen":3}})");
    std::string error;
    auto lock = eng::DataFolderLock::TryAcquire(Dir(), error);
    ASSERT_NE(lock, nullptr) << error;
    EXPECT_EQ(SaveFileStore(Dir()).Load("A.es3", "R"), (json{{"gen", 2}}));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A.es3", "game.lock"}));
}

TEST_F(StorageTest, WithoutACommitRecordTheOldSetStandsAndTheLockClearsTheNewFiles) {
    // A kill before the commit: new files beside the old ones, no record. An older folder,
    // written before the record existed, looks just like this and loads as it is.
    WriteFile(Dir() / "A.es3", R"({"R":{"gen":1}})");
    WriteFile(Dir() / "A.es3.tmp-77-1", R"({"R":{"gen":2}})");
    std::string error;
    auto lock = eng::DataFolderLock::TryAcquire(Dir(), error);
    ASSERT_NE(lock, nullptr) << error;
    SaveFileStore store(Dir());
    EXPECT_EQ(store.Load("A.es3", "R"), (json{{"gen", 1}}));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A.es3", "game.lock"}));
}

TEST_F(StorageTest, ASetWhoseRecordCannotBeWrittenChangesNothing) {
    SaveFileStore store(Dir());
    std::vector<SaveFileStore::Entry> two{{"A.es3", "R", json(1)}, {"B.es3", "R", json(1)}};
    for (bool saved : store.SaveAll(two))
        EXPECT_TRUE(saved);
    std::filesystem::remove(Dir() / eng::SaveSet::CommitFileName);

    // A folder where the commit record goes: its rename fails, so no file of the set moves.
    std::filesystem::create_directories(Dir() / eng::SaveSet::CommitFileName / "inside");
    eng::LogCapture log;
    two = {{"A.es3", "R", json(2)}, {"B.es3", "R", json(2)}};
    for (bool saved : store.SaveAll(two))
        EXPECT_FALSE(saved);
    EXPECT_TRUE(log.Contains("nothing saved", eng::LogLevel::Error));
    std::filesystem::remove_all(Dir() / eng::SaveSet::CommitFileName);
    SaveFileStore next(Dir());
    EXPECT_EQ(next.Load("A.es3", "R"), json(1));
    EXPECT_EQ(next.Load("B.es3", "R"), json(1));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A.es3", "B.es3"}));
}
