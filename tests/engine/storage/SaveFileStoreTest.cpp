/*
 * Exercises SaveFileStore on real files in the fixture's folder: values go in as JSON under a file
 * and a key, and come back through the same store or a new one that stands for a restart. Many
 * tests compare file bytes, folder listings or inode stamps as well as loaded values, because what
 * stays on disk after a failure matters as much as the result. Injected faults, planted folders,
 * pipes and links, and used-up descriptors provide the failures. The folder lock is tested too,
 * since taking it clears leftover temporary files.
 */
#include "StorageTestSupport.h"

#include "engine/core/Log.h"
#include "engine/storage/DataFolderLock.h"
#include "engine/storage/SaveFileStore.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using eng::SaveFileStore;
using nlohmann::json;

// Path() must look at the environment on each call, as the test changes variables between calls
// and expects the new answer at once. VW_DATA_DIR wins and is used as it is; below XDG_DATA_HOME
// or HOME the app's folder name is added.
TEST_F(StorageTest, DataFolderComesFromTheEnvironment) {
    EXPECT_EQ(eng::DataFolder::Path(), Dir());

    std::filesystem::path nested = Dir() / "deeper" / "still";
    ::setenv("VW_DATA_DIR", nested.c_str(), 1);
    EXPECT_EQ(eng::DataFolder::Path(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested)); // created on first use

    ::unsetenv("VW_DATA_DIR");
    // Copied into strings because the pointer getenv returns may stop being valid once setenv
    // changes the variable.
    std::string home = ::getenv("HOME") ? ::getenv("HOME") : "";
    std::string xdg = ::getenv("XDG_DATA_HOME") ? ::getenv("XDG_DATA_HOME") : "";
    ::setenv("XDG_DATA_HOME", (Dir() / "xdg").c_str(), 1);
    EXPECT_EQ(eng::DataFolder::Path(), Dir() / "xdg" / eng::DataFolder::AppFolderName());
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (Dir() / "home").c_str(), 1);
    EXPECT_EQ(eng::DataFolder::Path(), Dir() / "home" / ".local" / "share" / eng::DataFolder::AppFolderName());
    ::setenv("HOME", home.c_str(), 1);
    // An empty string here means the variable was unset or empty, and it is then left unset, as
    // the unsetenv above made it.
    if (!xdg.empty())
        ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

TEST_F(StorageTest, SavedValuesReadBackAndOneKeyKeepsTheOthers) {
    SaveFileStore store;
    EXPECT_FALSE(store.FileExists("UserData.es3"));
    EXPECT_FALSE(store.Load("UserData.es3", "UserData").has_value());

    // nlohmann reads a braced list as an object when every element is a pair that starts with a
    // string. So {{"Coins", 120}, {"Level", 7}} is an object, while {1, 2, 3} in the next save is
    // an array.
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 120}, {"Level", 7}}));
    ASSERT_TRUE(store.Save("UserData.es3", "Extra", json{1, 2, 3}));
    // Saving a key again replaces its whole value, and the file must still carry Extra along.
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 95}, {"Level", 8}}));

    EXPECT_TRUE(store.FileExists("UserData.es3"));
    EXPECT_TRUE(store.KeyExists("UserData.es3", "Extra"));
    EXPECT_FALSE(store.KeyExists("UserData.es3", "Missing"));
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 95}, {"Level", 8}}));
    EXPECT_EQ(store.Load("UserData.es3", "Extra"), (json{1, 2, 3}));
    // Another store on the same folder reads the same file.
    EXPECT_EQ(SaveFileStore(Dir()).Load("UserData.es3", "Extra"), (json{1, 2, 3}));
    // No temporary file stays behind after a good write.
    EXPECT_EQ(Listing(), std::vector<std::string>{"UserData.es3"});

    EXPECT_TRUE(store.DeleteFile("UserData.es3"));
    EXPECT_FALSE(store.FileExists("UserData.es3"));
    // Deleting a file that is already gone counts as success.
    EXPECT_TRUE(store.DeleteFile("UserData.es3"));
}

TEST_F(StorageTest, CrashDuringAWriteLeavesTheOldContent) {
    SaveFileStore store;
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 100}}));
    const std::string before = ReadFile(Dir() / "UserData.es3");

    // Two faults mimic a crash, one partway through the write and one just before the rename; the
    // third is a plain write error. In all three the old file must be byte for byte the same,
    // which works when new content goes to another file first and takes the name by a rename.
    for (auto fault : {eng::WriteFault::CrashMidWrite, eng::WriteFault::CrashBeforeRename, eng::WriteFault::WriteFails}) {
        eng::LogCapture log;
        eng::AtomicFile::SetFaultForTests(fault);
        // The padding makes the new text far longer than the old, so any of it reaching the real
        // file would show.
        EXPECT_FALSE(store.Save("UserData.es3", "UserData", json{{"Coins", 999999}, {"Padding", std::string(4096, 'x')}}));
        eng::AtomicFile::SetFaultForTests(eng::WriteFault::None);

        EXPECT_EQ(ReadFile(Dir() / "UserData.es3"), before) << static_cast<int>(fault);
        // Asked of the same store, so this also shows that the value that failed to save was not
        // kept as if it were stored.
        EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 100}})) << static_cast<int>(fault);
    }
    // The "restart" takes the folder's lock, which clears the temporary files left behind.
    std::string error;
    auto lock = eng::DataFolderLock::TryAcquire(Dir(), error);
    ASSERT_NE(lock, nullptr) << error;
    EXPECT_EQ(Listing(), (std::vector<std::string>{"UserData.es3", "game.lock"}));
    // The lock is released before its file is removed. The file is taken away by hand so that the
    // last listing can expect the save file alone.
    lock.reset();
    std::filesystem::remove(Dir() / "game.lock");
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 101}}));
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 101}}));
    EXPECT_EQ(Listing(), std::vector<std::string>{"UserData.es3"});
}

TEST_F(StorageTest, RealWriteFailureIsReportedAndLogged) {
    // A folder squatting on the file's name makes the final rename fail, even for root.
    std::filesystem::create_directories(Dir() / "UserData.es3" / "inside");
    SaveFileStore store;
    eng::LogCapture log;
    // The new content can be written in full here; it is the last step, putting it under the final
    // name, that fails. The temporary file then has to be cleaned up.
    EXPECT_FALSE(store.Save("UserData.es3", "UserData", json(1)));
    EXPECT_TRUE(log.Contains("UserData.es3", eng::LogLevel::Error));
    EXPECT_FALSE(std::filesystem::exists(Dir() / "UserData.es3.tmp"));
}

TEST_F(StorageTest, CorruptFileIsMovedAsideKeptAndReadsAsAbsent) {
    SaveFileStore store;
    const std::string garbage = "{\"UserData\": {\"Coins\": 12";  // cut off mid-value
    WriteFile(Dir() / "UserData.es3", garbage);
    WriteFile(Dir() / "ShopData.es3", "[1, 2]"); // JSON, but not an object of keys

    eng::LogCapture log;
    // One file is opened through Load and the other through KeyExists, so both ways in must move a
    // bad file aside and log it once, which gives the count of 2.
    EXPECT_FALSE(store.Load("UserData.es3", "UserData").has_value());
    EXPECT_FALSE(store.KeyExists("ShopData.es3", "ShopData"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("UserData.es3", eng::LogLevel::Error));

    EXPECT_EQ(Listing(), (std::vector<std::string>{"ShopData.es3.corrupt-20240506-070809",
                                                   "UserData.es3.corrupt-20240506-070809"}));
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3.corrupt-20240506-070809"), garbage);

    // A second corrupt file in the same second never replaces the first one moved aside.
    WriteFile(Dir() / "UserData.es3", "also bad");
    // This read moves the second bad file aside under a name ending in -2, as the plain name is
    // taken. The save after it then starts a new file.
    EXPECT_FALSE(store.Load("UserData.es3", "UserData").has_value());
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 0}}));
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3.corrupt-20240506-070809"), garbage);
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3.corrupt-20240506-070809-2"), "also bad");
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 0}}));
}

TEST_F(StorageTest, FileNamesCannotLeaveTheDataFolder) {
    // The store's folder is one level below Dir(), so if "../escape.es3" were let through, the
    // file would land in Dir(), where the check below looks for it.
    SaveFileStore store(Dir() / "saves");
    eng::LogCapture log;
    // Joining paths does not confine a name: with std::filesystem an absolute right-hand side such
    // as "/etc/passwd" replaces the left one altogether. The empty name and ".." would stand for a
    // folder and not a file.
    for (const char* name : {"../escape.es3", "a/b.es3", "", "..", "/etc/passwd"}) {
        EXPECT_FALSE(store.Save(name, "k", json(1))) << name;
        EXPECT_FALSE(store.Load(name, "k").has_value()) << name;
        EXPECT_FALSE(store.FileExists(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(Dir() / "escape.es3"));
    // Three calls are made per name, and at least one error for each of the five names is
    // required.
    EXPECT_GE(log.Count(eng::LogLevel::Error), 5);
}

using vw::test::FileStamp;
using vw::test::StampOf;

TEST_F(StorageTest, SaveAllRewritesOnlyChangedFilesAndReplacesThemWhole) {
    SaveFileStore store;
    std::vector<SaveFileStore::Entry> entries{{"A.es3", "A", json{{"n", 1}}},
                                              {"B.es3", "B", json{{"n", 2}}},
                                              {"C.es3", "C", json{{"n", 3}}}};
    // The result holds one flag per entry, in the order given. True means the value is on disk, so
    // unchanged entries report true as well in the second save.
    ASSERT_EQ(store.SaveAll(entries), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(store.LastSaveCounts().Written, 3);
    const FileStamp a = StampOf(Dir() / "A.es3"), b = StampOf(Dir() / "B.es3"), c = StampOf(Dir() / "C.es3");
    // A reader holding the old file keeps reading the old bytes: the new one is a new file.
    int oldB = ::open((Dir() / "B.es3").c_str(), O_RDONLY);
    ASSERT_GE(oldB, 0);

    ::usleep(20000); // so a rewrite would show in the modification time
    entries[1].Value = json{{"n", 20}};
    ASSERT_EQ(store.SaveAll(entries), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(store.LastSaveCounts().Written, 1);
    EXPECT_EQ(store.LastSaveCounts().Unchanged, 2);
    EXPECT_EQ(StampOf(Dir() / "A.es3"), a);
    EXPECT_EQ(StampOf(Dir() / "C.es3"), c);
    // The old B.es3 is still open through oldB, so its inode cannot be freed and reused. A
    // different number therefore proves that a new file took the name.
    EXPECT_NE(StampOf(Dir() / "B.es3").Inode, b.Inode);
    EXPECT_EQ(store.Load("B.es3", "B"), (json{{"n", 20}}));
    char old[64] = {};
    // Reads one byte less than the zeroed buffer holds, so the text stays terminated for the
    // string made from it.
    ASSERT_GT(::read(oldB, old, sizeof old - 1), 0);
    ::close(oldB);
    // The old value was 2 and the new one is 20, so the old bytes must contain "2" but not "20".
    EXPECT_NE(std::string(old).find("2"), std::string::npos);
    EXPECT_EQ(std::string(old).find("20"), std::string::npos);
    // No temporary file is left; the record of the first save's set stays until a later set.
    EXPECT_EQ(Listing(), (std::vector<std::string>{"A.es3", "B.es3", "C.es3", "saves.commit"}));

    // What a read found counts as written: a new store saving the same values writes nothing.
    SaveFileStore restarted;
    // The new store has written nothing yet, so these loads are its one source for what the files
    // hold. SaveAll then compares the entries with that.
    for (const auto& entry : entries)
        ASSERT_TRUE(restarted.Load(entry.File, entry.Key).has_value());
    ASSERT_EQ(restarted.SaveAll(entries), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(restarted.LastSaveCounts().Written, 0);
}

TEST_F(StorageTest, NumbersJsonCannotHoldFailTheSaveAndKeepTheFile) {
    SaveFileStore store;
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"GiftPercent", 0.5}}));
    const std::string before = ReadFile(Dir() / "UserData.es3");
    // JSON has no notation for NaN or infinity, and nlohmann writes them as null. Without a check
    // before writing, the number would be lost while the save seemed to succeed.
    for (double bad : {std::nan(""), HUGE_VAL, -HUGE_VAL}) {
        eng::LogCapture log;
        EXPECT_FALSE(store.Save("UserData.es3", "UserData", json{{"Nested", {{"GiftPercent", bad}}}})) << bad;
        EXPECT_TRUE(log.Contains("Nested.GiftPercent", eng::LogLevel::Error)) << bad;
        EXPECT_EQ(ReadFile(Dir() / "UserData.es3"), before) << bad;
    }
    // The error names the field the way a reader finds it, through lists too.
    struct Case {
        json Value;
        std::string Field;
    };
    // Indexes count from 0 and the path starts with the key. Levels is [1.0, infinity], so the bad
    // number is Levels[1]. Grid is [[], [0.5, {Fill: NaN}]]: its element 1 is the inner list,
    // whose element 1 is the object, which gives Grid[1][1].Fill. The quotes are part of the
    // searched text, so a longer or shorter path does not match.
    for (const Case& c : {Case{json{{"Levels", {1.0, HUGE_VAL}}}, "\"UserData.Levels[1]\""},
                          Case{json{{"Grid", {json::array(), {0.5, {{"Fill", std::nan("")}}}}}},
                               "\"UserData.Grid[1][1].Fill\""}}) {
        eng::LogCapture log;
        EXPECT_FALSE(store.Save("UserData.es3", "UserData", c.Value)) << c.Field;
        EXPECT_TRUE(log.Contains(c.Field, eng::LogLevel::Error)) << c.Field;
    }
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3"), before);
}

TEST_F(StorageTest, AnEqualValueIsNotWrittenAndANewKeyInAFileIs) {
    SaveFileStore store;
    ASSERT_TRUE(store.Save("Shared.es3", "A", json{{"n", 1}}));
    const FileStamp first = StampOf(Dir() / "Shared.es3");
    // A key the file does not hold yet is a change even when the file is known.
    ASSERT_TRUE(store.Save("Shared.es3", "B", json{{"n", 1}}));
    // A single Save fills the same counts as SaveAll.
    EXPECT_EQ(store.LastSaveCounts().Written, 1);
    EXPECT_NE(StampOf(Dir() / "Shared.es3").Inode, first.Inode);
    const FileStamp second = StampOf(Dir() / "Shared.es3");
    ASSERT_EQ(store.SaveAll({{"Shared.es3", "A", json{{"n", 1}}}, {"Shared.es3", "B", json{{"n", 1}}}}),
              (std::vector<bool>{true, true}));
    // Both entries live in one file and the count is 2, so it goes by entries here, not by files.
    EXPECT_EQ(store.LastSaveCounts().Unchanged, 2);
    EXPECT_EQ(StampOf(Dir() / "Shared.es3"), second);
    // Changing A rewrites the shared file, and B must come through with its value.
    ASSERT_TRUE(store.Save("Shared.es3", "A", json{{"n", 2}}));
    EXPECT_EQ(store.Load("Shared.es3", "A"), (json{{"n", 2}}));
    EXPECT_EQ(store.Load("Shared.es3", "B"), (json{{"n", 1}}));
}

TEST_F(StorageTest, ALinkPlantedAtAnOldTemporaryNameIsNeverWrittenThrough) {
    // Dir()'s own name is part of this one, which keeps it distinct from that of a test using
    // another folder. It lies beside Dir() and not inside it, so the test removes it itself.
    const std::filesystem::path outside = Dir().parent_path() / (Dir().filename().string() + "-outside");
    WriteFile(outside, "keep me");
    // Opening this name for writing would follow the link and overwrite the text outside, so the
    // temporary file has to be made in some other way.
    std::filesystem::create_symlink(outside, Dir() / "UserData.es3.tmp");
    SaveFileStore store;
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 1}}));
    EXPECT_EQ(ReadFile(outside), "keep me");
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 1}}));
    std::filesystem::remove(outside);
}

TEST_F(StorageTest, AFileThatCannotBeOpenedIsLeftInPlaceAndNeverWrittenOver) {
    struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> plant;
    };
    // A plain open of a pipe for reading waits until a writer appears, so with the second case the
    // read must also return without hanging. ASSERT_EQ fits in the lambda because it returns void.
    const Case cases[] = {
        {"a folder in its place", [](const std::filesystem::path& p) { std::filesystem::create_directories(p / "x"); }},
        {"a pipe in its place", [](const std::filesystem::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0644), 0); }},
    };
    for (const Case& c : cases) {
        // The case's text doubles as the file name given to the store.
        const std::filesystem::path path = Dir() / c.name;
        c.plant(path);
        SaveFileStore store;
        eng::LogCapture log;
        // Read returns a status, which lets a caller tell a file that is there but unreadable from
        // one that is missing; the empty optional from Load does not show the difference.
        eng::SaveFileStore::LoadResult read = store.Read(c.name, "UserData");
        EXPECT_EQ(read.Status, eng::JsonFile::ReadStatus::Unreadable) << c.name;
        // A save writes the whole file, including the keys it was not given. If those could not be
        // read, writing would drop them, so the save is refused.
        EXPECT_FALSE(store.Save(c.name, "UserData", json{{"Coins", 1}})) << c.name;
        EXPECT_TRUE(log.Contains("not written over", eng::LogLevel::Error)) << c.name;
        // symlink_status looks at the entry itself without opening it or following a link.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(path))) << c.name;
        EXPECT_FALSE(std::filesystem::is_regular_file(path)) << c.name;
        std::filesystem::remove_all(path);
        // Once a read finds the file readable (here: gone), saves go through again.
        EXPECT_EQ(store.Read(c.name, "UserData").Status, eng::JsonFile::ReadStatus::Missing);
        EXPECT_TRUE(store.Save(c.name, "UserData", json{{"Coins", 1}})) << c.name;
        std::filesystem::remove(path);
    }

    // No free file descriptor: the file is there and intact, but cannot be opened.
    SaveFileStore store;
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 500}}));
    const std::string before = ReadFile(Dir() / "UserData.es3");
    // The first store already knows the content from its own save, so a new one is needed that has
    // to open the file.
    SaveFileStore restarted;
    std::vector<int> held;
    // Opens until the process has no descriptor left and open returns -1. The read has to come
    // before the held ones are closed, and the checks after, since they open files themselves.
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;)
        held.push_back(fd);
    eng::SaveFileStore::LoadResult read = restarted.Read("UserData.es3", "UserData");
    for (int fd : held)
        ::close(fd);
    EXPECT_EQ(read.Status, eng::JsonFile::ReadStatus::Unreadable);
    eng::LogCapture log;
    // Descriptors are free again, yet the save is still refused: the store remembers its failed
    // read, and as the cases above show, it takes a later Read to lift that.
    EXPECT_FALSE(restarted.Save("UserData.es3", "UserData", json{{"Coins", 0}}));
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3"), before);
    // The intact file must not be treated as corrupt, so nothing was moved aside.
    EXPECT_EQ(Listing(), std::vector<std::string>{"UserData.es3"});
}

TEST_F(StorageTest, ASecondProcessCannotTakeTheDataFolder) {
    std::string error;
    auto first = eng::DataFolderLock::TryAcquire(Dir(), error);
    ASSERT_NE(first, nullptr) << error;
    // flock belongs to the open file, so a second open in this process stands in for a second game.
    EXPECT_EQ(eng::DataFolderLock::TryAcquire(Dir(), error), nullptr);
    // The message has to name the folder, so a user can see which one is in use.
    EXPECT_NE(error.find(Dir().string()), std::string::npos) << error;
    first.reset();
    // Once the first lock is released, the folder can be taken again. The returned lock is a
    // temporary and is let go at the end of the statement.
    EXPECT_NE(eng::DataFolderLock::TryAcquire(Dir(), error), nullptr);
}
