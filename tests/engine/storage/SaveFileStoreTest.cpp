#include "StorageTestSupport.h"

#include "engine/core/Log.h"
#include "engine/storage/SaveFileStore.h"

using eng::SaveFileStore;
using nlohmann::json;

TEST_F(StorageTest, DataFolderComesFromTheEnvironment) {
    EXPECT_EQ(eng::DataFolder::Path(), Dir());

    std::filesystem::path nested = Dir() / "deeper" / "still";
    ::setenv("VW_DATA_DIR", nested.c_str(), 1);
    EXPECT_EQ(eng::DataFolder::Path(), nested);
    EXPECT_TRUE(std::filesystem::is_directory(nested)); // created on first use

    ::unsetenv("VW_DATA_DIR");
    std::string home = ::getenv("HOME") ? ::getenv("HOME") : "";
    std::string xdg = ::getenv("XDG_DATA_HOME") ? ::getenv("XDG_DATA_HOME") : "";
    ::setenv("XDG_DATA_HOME", (Dir() / "xdg").c_str(), 1);
    EXPECT_EQ(eng::DataFolder::Path(), Dir() / "xdg" / eng::DataFolder::AppFolderName());
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", (Dir() / "home").c_str(), 1);
    EXPECT_EQ(eng::DataFolder::Path(), Dir() / "home" / ".local" / "share" / eng::DataFolder::AppFolderName());
    ::setenv("HOME", home.c_str(), 1);
    if (!xdg.empty())
        ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);
}

TEST_F(StorageTest, SavedValuesReadBackAndOneKeyKeepsTheOthers) {
    SaveFileStore store;
    EXPECT_FALSE(store.FileExists("UserData.es3"));
    EXPECT_FALSE(store.Load("UserData.es3", "UserData").has_value());

    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 120}, {"Level", 7}}));
    ASSERT_TRUE(store.Save("UserData.es3", "Extra", json{1, 2, 3}));
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 95}, {"Level", 8}}));

    EXPECT_TRUE(store.FileExists("UserData.es3"));
    EXPECT_TRUE(store.KeyExists("UserData.es3", "Extra"));
    EXPECT_FALSE(store.KeyExists("UserData.es3", "Missing"));
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 95}, {"Level", 8}}));
    EXPECT_EQ(store.Load("UserData.es3", "Extra"), (json{1, 2, 3}));
    // Another store on the same folder sees the same file: nothing is cached in memory.
    EXPECT_EQ(SaveFileStore(Dir()).Load("UserData.es3", "Extra"), (json{1, 2, 3}));
    // No temporary file stays behind after a good write.
    EXPECT_EQ(Listing(), std::vector<std::string>{"UserData.es3"});

    EXPECT_TRUE(store.DeleteFile("UserData.es3"));
    EXPECT_FALSE(store.FileExists("UserData.es3"));
    EXPECT_TRUE(store.DeleteFile("UserData.es3"));
}

TEST_F(StorageTest, CrashDuringAWriteLeavesTheOldContent) {
    SaveFileStore store;
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 100}}));
    const std::string before = ReadFile(Dir() / "UserData.es3");

    for (auto fault : {eng::WriteFault::CrashMidWrite, eng::WriteFault::CrashBeforeRename, eng::WriteFault::WriteFails}) {
        eng::LogCapture log;
        eng::AtomicFile::SetFaultForTests(fault);
        EXPECT_FALSE(store.Save("UserData.es3", "UserData", json{{"Coins", 999999}, {"Padding", std::string(4096, 'x')}}));
        eng::AtomicFile::SetFaultForTests(eng::WriteFault::None);

        EXPECT_EQ(ReadFile(Dir() / "UserData.es3"), before) << static_cast<int>(fault);
        EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 100}})) << static_cast<int>(fault);
    }
    // After the "restart" a good write replaces the leftover temporary file and succeeds.
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 101}}));
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 101}}));
    EXPECT_EQ(Listing(), std::vector<std::string>{"UserData.es3"});
}

TEST_F(StorageTest, RealWriteFailureIsReportedAndLogged) {
    // A folder squatting on the file's name makes the final rename fail, even for root.
    std::filesystem::create_directories(Dir() / "UserData.es3" / "inside");
    SaveFileStore store;
    eng::LogCapture log;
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
    EXPECT_FALSE(store.Load("UserData.es3", "UserData").has_value());
    EXPECT_FALSE(store.KeyExists("ShopData.es3", "ShopData"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("UserData.es3", eng::LogLevel::Error));

    EXPECT_EQ(Listing(), (std::vector<std::string>{"ShopData.es3.corrupt-20240506-070809",
                                                   "UserData.es3.corrupt-20240506-070809"}));
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3.corrupt-20240506-070809"), garbage);

    // A second corrupt file in the same second never replaces the first one moved aside.
    WriteFile(Dir() / "UserData.es3", "also bad");
    ASSERT_TRUE(store.Save("UserData.es3", "UserData", json{{"Coins", 0}}));
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3.corrupt-20240506-070809"), garbage);
    EXPECT_EQ(ReadFile(Dir() / "UserData.es3.corrupt-20240506-070809-2"), "also bad");
    EXPECT_EQ(store.Load("UserData.es3", "UserData"), (json{{"Coins", 0}}));
}

TEST_F(StorageTest, FileNamesCannotLeaveTheDataFolder) {
    SaveFileStore store(Dir() / "saves");
    eng::LogCapture log;
    for (const char* name : {"../escape.es3", "a/b.es3", "", "..", "/etc/passwd"}) {
        EXPECT_FALSE(store.Save(name, "k", json(1))) << name;
        EXPECT_FALSE(store.Load(name, "k").has_value()) << name;
        EXPECT_FALSE(store.FileExists(name)) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(Dir() / "escape.es3"));
    EXPECT_GE(log.Count(eng::LogLevel::Error), 5);
}
