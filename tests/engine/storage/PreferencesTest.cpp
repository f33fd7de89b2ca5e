/*
 * Sets values through the static Preferences calls, has them written by Save or by the focus,
 * pause and quit callbacks, and uses Reload to read them back from the file in the fixture's
 * folder. The later tests cover a write that fails, a file that is not valid JSON and a file that
 * cannot be read. In the first the values wait for another try, in the second the bad file is
 * moved aside, and in the third saving is refused.
 */
#include "StorageTestSupport.h"

#include "engine/core/Log.h"

using eng::Preferences;

TEST_F(StorageTest, PreferencesRoundTripThroughTheFile) {
    EXPECT_FALSE(Preferences::HasKey("FirstStart"));
    EXPECT_EQ(Preferences::GetInt("FirstStart"), 0);
    EXPECT_EQ(Preferences::GetInt("FirstStart", 5), 5);
    EXPECT_EQ(Preferences::GetString("LastStartDate"), "");

    Preferences::SetInt("FirstStart", 1);
    Preferences::SetString("LastStartDate", "638396640000000000");
    Preferences::SetFloat("Volume", 0.75f);
    Preferences::SetString("Name", "中文 ✓");
    Preferences::SetInt("Gone", 3);
    // Deleted before the save, so the key must not reach the file at all.
    Preferences::DeleteKey("Gone");
    ASSERT_TRUE(Preferences::Save());

    // Without this the checks below could be met from values still in memory, even if Save had
    // written nothing.
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("FirstStart"), 1);
    EXPECT_EQ(Preferences::GetString("LastStartDate"), "638396640000000000");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("Volume"), 0.75f);
    EXPECT_EQ(Preferences::GetString("Name"), "中文 ✓");
    EXPECT_FALSE(Preferences::HasKey("Gone"));

    // A key of another kind reads as the default; an int reads as a float.
    EXPECT_EQ(Preferences::GetInt("Volume", -1), -1);
    EXPECT_EQ(Preferences::GetString("FirstStart", "none"), "none");
    EXPECT_FLOAT_EQ(Preferences::GetFloat("FirstStart"), 1.0f);

    // Clearing goes through Save and Reload as well, so the test shows the file was emptied and
    // not just the memory.
    Preferences::DeleteAll();
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("FirstStart"));
}

TEST_F(StorageTest, PreferencesFlushOnFocusLossPauseAndQuit) {
    const auto file = Dir() / Preferences::FileName;
    Preferences::SetInt("A", 1);
    Preferences::OnApplicationFocus(true);
    Preferences::OnApplicationPause(false);
    EXPECT_FALSE(std::filesystem::exists(file)); // gaining focus or resuming writes nothing

    Preferences::OnApplicationFocus(false);
    ASSERT_TRUE(std::filesystem::exists(file));
    // The quotes tie the search to a whole JSON key; a bare letter could match inside other text.
    EXPECT_NE(ReadFile(file).find("\"A\""), std::string::npos);

    Preferences::SetInt("B", 2);
    // B was set after the last flush, so finding it proves that this call wrote the file again.
    Preferences::OnApplicationPause(true);
    EXPECT_NE(ReadFile(file).find("\"B\""), std::string::npos);

    Preferences::SetInt("C", 3);
    Preferences::OnApplicationQuit();
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("C"), 3);
}

TEST_F(StorageTest, FailedPreferenceSaveKeepsValuesForTheNextTry) {
    Preferences::SetInt("Coins", 10);
    eng::AtomicFile::SetFaultForTests(eng::WriteFault::WriteFails);
    {
        eng::LogCapture log;
        EXPECT_FALSE(Preferences::Save());
        EXPECT_GE(log.Count(eng::LogLevel::Error), 1);
    }
    // The fault stays set until it is cleared, so the second Save would fail as well without this
    // line.
    eng::AtomicFile::SetFaultForTests(eng::WriteFault::None);
    // Nothing is set again between the two saves. The failed one must therefore have left Coins
    // marked as unsaved, or this call would have nothing to write.
    EXPECT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("Coins"), 10);
}

TEST_F(StorageTest, CorruptPreferencesAreMovedAsideAndStartEmpty) {
    WriteFile(Dir() / Preferences::FileName, "{not json");
    eng::LogCapture log;
    // This first access is what reads the file: the bad text was planted before it, and the one
    // error falls inside the capture.
    EXPECT_FALSE(Preferences::HasKey("FirstStart"));
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 1);
    EXPECT_EQ(ReadFile(Dir() / "preferences.json.corrupt-20240506-070809"), "{not json");
    Preferences::SetInt("FirstStart", 1);
    EXPECT_TRUE(Preferences::Save());
}

TEST_F(StorageTest, PreferencesThatCannotBeReadAreNeverWrittenOver) {
    // A folder where the file goes: there, but not readable as a file.
    std::filesystem::create_directories(Dir() / Preferences::FileName / "inside");
    eng::LogCapture log;
    EXPECT_FALSE(Preferences::HasKey("FirstStart"));
    EXPECT_TRUE(log.Contains("left as it is", eng::LogLevel::Error));
    // The value is accepted in memory, but Save refuses because the earlier read failed.
    Preferences::SetInt("FirstStart", 1);
    EXPECT_FALSE(Preferences::Save());
    EXPECT_TRUE(std::filesystem::is_directory(Dir() / Preferences::FileName / "inside"));
    // One name in the folder means no temporary file and no copy moved aside, unlike the corrupt
    // case.
    EXPECT_EQ(Listing(), std::vector<std::string>{Preferences::FileName});
}
