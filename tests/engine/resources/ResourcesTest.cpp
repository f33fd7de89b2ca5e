/*
 * Checks that Resources finds files under a root by a path without extension, turns them into
 * typed objects through registered loaders, and caches the results. A failed load gives null and a
 * logged error, while asking for a type with no loader is an assertion. Loaders, cache and root
 * are shared static state, so the fixture resets them around each test and points the root at a
 * temporary folder. Asynchronous loads and scene templates are covered at the end.
 */
#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Resources.h"
#include "engine/task/Scheduler.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>

using eng::Resources;
using eng::TextAsset;

namespace {

// A record as a screen's settings asset would hold it.
struct PanelSettings {
    std::string Title;
    int Columns = 1;
    std::vector<float> Widths;
};
// The JSON library finds this function by argument-dependent lookup, so it must stay in the same
// namespace as PanelSettings. Title is required, because at() throws when the key is absent. The
// other two fall back to defaults when absent but still throw on a wrong type.
void from_json(const nlohmann::json& j, PanelSettings& s) {
    s.Title = j.at("Title").get<std::string>();
    s.Columns = j.value("Columns", 1);
    s.Widths = j.value("Widths", std::vector<float>{});
}

// A kind another module would register: counts its loads to show the cache.
struct Blob {
    std::string Bytes;
};
// Raised at each run of the Blob loader and zeroed in SetUp. A load answered from the cache leaves
// it unchanged.
int g_BlobLoads = 0;

} // namespace

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        Resources::ResetForTests();
        // Set after the reset, so the temporary folder is the root the test sees.
        Resources::SetRoot(m_Dir.Path());
        g_BlobLoads = 0;
    }
    void TearDown() override { Resources::ResetForTests(); }

    // Binary mode keeps line ends exactly as given. The stream is a temporary that closes at the
    // end of its statement, so the file is complete before a test loads it.
    void Write(const std::string& relative, const std::string& bytes) {
        std::filesystem::path file = m_Dir.Path() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    static void RegisterBlob() {
        // The order of the extensions is the order of preference: ".blob" is tried before ".bin".
        Resources::RegisterLoader<Blob>("Blob", {".blob", ".bin"},
                                        [](const std::filesystem::path& file, std::string_view path) -> std::shared_ptr<Blob> {
                                            // Counted before the file is read, so a failed attempt
                                            // would count too.
                                            ++g_BlobLoads;
                                            auto text = Resources::ReadFile(file, path);
                                            // An unreadable file arrives as an empty optional and
                                            // is passed on as null, which makes the load fail.
                                            return text ? std::make_shared<Blob>(Blob{*text}) : nullptr;
                                        });
    }

    // GoogleTest builds a new fixture for each test, so files written by one test are not seen by
    // the next.
    vw::test::TempDir m_Dir;
};

TEST_F(ResourcesTest, TextLoadsByPathWithoutExtension) {
    Write("LevelData/Normal/NormalLevelData.txt", "line1\nline2\n\nline4");
    Write("Languages/French.json", "{\"Play\": \"Jouer\"}");
    auto level = Resources::Load<TextAsset>("LevelData/Normal/NormalLevelData");
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->Text, "line1\nline2\n\nline4");
    // The name is the path as requested, folders included and without the extension.
    EXPECT_EQ(level->Name, "LevelData/Normal/NormalLevelData");
    auto dictionary = Resources::Load<TextAsset>("Languages/French");
    ASSERT_NE(dictionary, nullptr);
    EXPECT_EQ(dictionary->Text, "{\"Play\": \"Jouer\"}");
    // Cached: the same object comes back.
    EXPECT_EQ(Resources::Load<TextAsset>("Languages/French"), dictionary);
}

TEST_F(ResourcesTest, MissingOrUnsafeResourceIsNullAndLogged) {
    Write("outside.txt", "secret");
    struct Case {
        const char* Path;
        const char* Logged;
    };
    // The first path is well formed but has no file, and its error names the path. The others are
    // refused for their form: empty, climbing above the root, or absolute. The different message
    // shows which check stopped them.
    const Case cases[] = {
        {"Levels/nothere", "Levels/nothere"},
        {"", "bad resource path"},
        {"../outside", "bad resource path"},
        {"Levels/../../outside", "bad resource path"},
        {"/etc/hostname", "bad resource path"},
    };
    for (const Case& c : cases) {
        eng::LogCapture log;
        EXPECT_EQ(Resources::Load<TextAsset>(c.Path), nullptr) << c.Path;
        EXPECT_TRUE(log.Contains(c.Logged, eng::LogLevel::Error)) << c.Path;
    }
    // A miss is not cached: the file appearing later loads.
    Write("Levels/nothere.txt", "now here");
    auto late = Resources::Load<TextAsset>("Levels/nothere");
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->Text, "now here");
}

TEST_F(ResourcesTest, DataAssetIsReadIntoItsRecord) {
    Resources::RegisterDataAsset<PanelSettings>("PanelSettings");
    // The key "Unknown" is never looked up by from_json and so does no harm; the whole number 2 is
    // read as 2.0f.
    Write("UISettings.json", R"({"Title": "Shop", "Columns": 3, "Widths": [1.5, 2], "Unknown": true})");
    Write("Broken.json", R"({"Title": "Shop", )");
    // Title is absent here, so at() throws before Columns is even looked at. The file also shows
    // that data assets may end in ".asset".
    Write("Mismatch.asset", R"({"Columns": "three"})");

    auto settings = Resources::Load<PanelSettings>("UISettings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->Title, "Shop");
    EXPECT_EQ(settings->Columns, 3);
    EXPECT_EQ(settings->Widths, (std::vector<float>{1.5f, 2.0f}));

    eng::LogCapture log;
    // The parse error, and below it the exception from from_json, must come back as null with a
    // log entry instead of reaching the caller.
    EXPECT_EQ(Resources::Load<PanelSettings>("Broken"), nullptr);
    EXPECT_TRUE(log.Contains("Broken", eng::LogLevel::Error));
    EXPECT_EQ(Resources::Load<PanelSettings>("Mismatch"), nullptr);
    EXPECT_TRUE(log.Contains("Mismatch", eng::LogLevel::Error));
}

TEST_F(ResourcesTest, RegisteredKindUsesItsExtensionsAndCache) {
    RegisterBlob();
    // Written first, yet it must lose to the ".blob" file, as the registered order decides and not
    // the age of the file.
    Write("Audios/Pour.bin", "second choice");
    Write("Audios/Pour.blob", "first choice");
    Write("Audios/Pour.txt", "a text, not a blob");
    EXPECT_TRUE(Resources::Exists<Blob>("Audios/Pour"));
    EXPECT_FALSE(Resources::Exists<Blob>("Audios/Click"));

    auto blob = Resources::Load<Blob>("Audios/Pour");
    ASSERT_NE(blob, nullptr);
    EXPECT_EQ(blob->Bytes, "first choice");
    EXPECT_EQ(Resources::Load<Blob>("Audios/Pour"), blob);
    // Still 1 after two Exists calls and two loads: Exists does not run the loader, and the second
    // load returned the same object.
    EXPECT_EQ(g_BlobLoads, 1);
    // The same path is a different resource for another kind.
    EXPECT_EQ(Resources::Load<TextAsset>("Audios/Pour")->Text, "a text, not a blob");

    // Drops only what the cache holds. The shared pointer in blob keeps the old object alive, so
    // the next load builds a second one.
    Resources::ClearCache();
    EXPECT_NE(Resources::Load<Blob>("Audios/Pour"), nullptr);
    EXPECT_EQ(g_BlobLoads, 2);
    EXPECT_EQ(blob->Bytes, "first choice"); // holders keep theirs

    // A loader that fails reports the path.
    Resources::RegisterLoader<Blob>("Blob", {".blob"},
                                    [](const std::filesystem::path&, std::string_view) -> std::shared_ptr<Blob> {
                                        // An exception from a loader must not escape Load; its
                                        // text goes into the log beside the path.
                                        throw std::runtime_error("truncated header");
                                    });
    eng::LogCapture log;
    // This path loaded well a moment ago, yet the newly registered loader has to run, so nothing
    // from the earlier load may be returned.
    EXPECT_EQ(Resources::Load<Blob>("Audios/Pour"), nullptr);
    EXPECT_TRUE(log.Contains("Audios/Pour", eng::LogLevel::Error));
    EXPECT_TRUE(log.Contains("truncated header", eng::LogLevel::Error));
}

TEST_F(ResourcesTest, LoadingAnUnregisteredKindIsAProgrammerError) {
    eng::LogCapture log;
    // RegisterBlob is not called here, and the reset in SetUp must have dropped registrations made
    // by other tests. TextAsset needs no registration of its own.
    EXPECT_THROW(Resources::Load<Blob>("Audios/Pour"), eng::AssertionError);
    EXPECT_FALSE(Resources::HasLoader<Blob>());
    EXPECT_TRUE(Resources::HasLoader<TextAsset>());
}

TEST_F(ResourcesTest, RootFromTheEnvironmentOrTheBuild) {
    // An empty root withdraws the one from SetUp, so Root() has to work it out for itself.
    Resources::SetRoot({});
    const char* saved = std::getenv("VW_ASSETS");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    std::string keep = saved ? saved : "";
    ::setenv("VW_ASSETS", m_Dir.Path().c_str(), 1);
    EXPECT_EQ(Resources::Root(), m_Dir.Path());
    ::unsetenv("VW_ASSETS");
    // Without the variable the search walks up from this test program to the build's folder.
    EXPECT_EQ(Resources::Root(), vw::test::AssetBuildDir());
    // If the variable was not set at the start, the unsetenv above has already restored that
    // state.
    if (saved)
        ::setenv("VW_ASSETS", keep.c_str(), 1);
}

namespace {

// The path is taken by value because the coroutine outlives the call that starts it, and a
// reference to the caller's temporary string would dangle. The two pointers must stay valid until
// the task ends. The flag is set after the await, so it marks the moment the load has finished.
eng::Task<void> LoadLater(std::string path, std::shared_ptr<TextAsset>* out, bool* done) {
    *out = co_await Resources::LoadAsync<TextAsset>(path);
    *done = true;
}

} // namespace

TEST_F(ResourcesTest, AsyncLoadFinishesOnALaterFrame) {
    Write("Levels/daily.txt", "day");
    eng::Time::Reset();
    eng::Scheduler scheduler;
    std::shared_ptr<TextAsset> found, missing;
    bool foundDone = false, missingDone = false;
    eng::TaskHandle a = scheduler.Start(LoadLater("Levels/daily", &found, &foundDone));
    // Opened before the second task starts, so its error is caught whether it is logged at the
    // start or on a later frame.
    eng::LogCapture log;
    eng::TaskHandle b = scheduler.Start(LoadLater("Levels/none", &missing, &missingDone));
    EXPECT_FALSE(foundDone); // never inside the call
    EXPECT_TRUE(a.IsRunning());

    scheduler.ResumeTasks(); // still this frame: nothing may finish yet
    EXPECT_FALSE(foundDone);
    // Moving to a new frame is what lets the loads finish; resuming twice within one frame is not
    // enough.
    eng::Time::BeginFrame(1.0f / 60.0f);
    scheduler.ResumeTasks(); // the next frame's task phase
    EXPECT_TRUE(foundDone);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->Text, "day");
    EXPECT_TRUE(missingDone);
    EXPECT_EQ(missing, nullptr);
    EXPECT_TRUE(log.Contains("Levels/none", eng::LogLevel::Error));
    // A missing resource is an ordinary null result, so that task ends as succeeded and not as
    // failed.
    EXPECT_EQ(a.Status(), eng::TaskStatus::Succeeded);
    EXPECT_EQ(b.Status(), eng::TaskStatus::Succeeded);
    eng::Time::Reset();
}

TEST_F(ResourcesTest, TemplatesInstantiateFromTheirPath) {
    eng::Scene scene;
    // The builder attaches its root to the given parent and returns it; Instantiate hands that
    // same object to the caller.
    eng::TemplateRegistry::Instance().Register("UI/TestForm", [](eng::Scene& s, eng::SceneObject* parent) {
        eng::SceneObject* root = s.CreateObject("TestForm", parent);
        s.CreateObject("Title", root);
        return root;
    });
    eng::SceneObject* canvas = scene.CreateObject("Canvas");
    EXPECT_TRUE(Resources::HasTemplate("UI/TestForm"));
    eng::SceneObject* form = Resources::Instantiate("UI/TestForm", canvas);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->Name(), "TestForm");
    EXPECT_EQ(form->Parent(), canvas);

    eng::LogCapture log;
    EXPECT_FALSE(Resources::HasTemplate("UI/Missing"));
    EXPECT_EQ(Resources::Instantiate("UI/Missing", canvas), nullptr);
    EXPECT_TRUE(log.Contains("UI/Missing", eng::LogLevel::Error));
    // The registry is a process-wide singleton apart from Resources, so the entry is taken out
    // here by hand.
    eng::TemplateRegistry::Instance().Unregister("UI/TestForm");
}
