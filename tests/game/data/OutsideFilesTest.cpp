// The data folder's files as someone with access to it may leave them: a link planted under a
// file's name (or its folder's), a pipe in a file's place, a value nested 100,000 deep. Every
// reader and the analytics file's writer skip what they must not use, with a log line, and never
// hang, crash or write outside the folder.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <future>
#include <memory>
#include <string>
#include <thread>

#include <sys/stat.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/OutsideFile.h"
#include "engine/storage/Preferences.h"
#include "engine/task/Scheduler.h"
#include "game/Adjust/AdjustSdk.h"
#include "game/ConfigUtility/Simulated/AdBehaviour.h"
#include "game/Firebase/AnalyticsRecord.h"
#include "game/Firebase/JsonLinesAnalyticsSink.h"
#include "game/Firebase/RemoteConfig.h"
#include "game/StoreReview/ReviewManager.h"
#include "tests/support/TestSupport.h"

namespace {

namespace fs = std::filesystem;
using Vortan::Firebase::RemoteConfig;

// `work` on a thread of its own; false when it has not ended within a few seconds (a read that
// blocks on a pipe). The thread is then left behind: the test has failed.
bool EndsInTime(std::function<void()> work) {
    // The promise is shared with the thread because this function may return while `work` is still
    // blocked; a promise on this stack would then be gone when the thread came to fulfil it.
    auto done = std::make_shared<std::promise<void>>();
    std::future<void> ended = done->get_future();
    // Detached because a join would wait as long as the blocked read does, and destroying a thread
    // that is still joinable ends the process.
    std::thread([done, work = std::move(work)] {
        work();
        done->set_value();
    }).detach();
    // A future taken from a promise does not wait in its destructor, unlike one from std::async,
    // so the function really returns after five seconds.
    return ended.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
}

// Deep(2) gives {"deep": [[]]}: valid JSON whose only oddity is its depth, and the enclosing
// object adds one level to `depth`.
std::string Deep(int depth) { return "{\"deep\": " + std::string(depth, '[') + std::string(depth, ']') + "}"; }

// The temporary stream closes at the end of the statement, so the text is in the file when the
// call returns. Opening follows a link at `path`, which is why the tests clear the place first.
void Write(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
// A file that cannot be opened reads as empty text.
std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test its own data folder and a sibling path `outside` that stands for everything
// beyond it. The first test uses `outside` as a file, the second as a folder.
class OutsideFiles : public ::testing::Test {
public:
    void SetUp() override {
        fs::create_directories(data);
        // The path is set before the reload, so the preferences come from this test's folder and
        // not from whatever an earlier test had loaded.
        eng::DataFolder::SetPath(data);
        eng::Preferences::Reload();
        engine.SetUnhandledExceptionHandler([](std::exception_ptr) {});
    }
    // The readers keep static state that outlives the fixture, so it is reset here. The folder
    // path is cleared before the preferences reload, or they would be read from the temporary
    // folder again.
    void TearDown() override {
        RemoteConfig::ResetForTests();
        Vortan::Attribution::AdjustSdk::ResetForTests();
        Vortan::StoreReview::ReviewManager::ResetForTests();
        unsetenv("VW_STORE_REVIEW_FILE");
        eng::DataFolder::SetPath({});
        eng::Preferences::Reload();
    }

    // The readers, each answering whether it took the file's marker value.
    bool RemoteConfigTakes() {
        // Without the reset, a value activated for the previous plant would still be there and a
        // skipped file would count as taken.
        RemoteConfig::ResetForTests();
        // No simulated delay, so that fetch and activation can end within the five frames run
        // below.
        RemoteConfig::Fetch().DelaySeconds = 0;
        auto fetch = []() -> eng::Task<void> {
            co_await RemoteConfig::FetchAsync(0);
            co_await RemoteConfig::ActivateAsync();
        };
        eng::TaskHandle task = eng::Scheduler::Current().Start(fetch());
        engine.RunFrames(5);
        return RemoteConfig::GetValue("marker").StringValue() == "outside";
    }
    bool AttributionTakes() {
        Vortan::Attribution::AdjustSdk::ResetForTests();
        // The kept answer is forgotten as well as the state; otherwise the answer from the plain
        // file could reappear when a link or a pipe stands in its place.
        Vortan::Attribution::AdjustSdk::ForgetKeptForTests();
        Vortan::Attribution::AdjustSdk::Start();
        auto answer = Vortan::Attribution::AdjustSdk::Attribution();
        return answer && answer->network == "outside";
    }
    static bool AdBehaviourTakes() {
        // The markers work only while they differ from the defaults: a default seed of 77 would
        // make a skipped file look taken.
        return ConfigUtility::Simulated::AdBehaviour::Load().Seed == 77;
    }
    static bool StoreReviewTakes() {
        Vortan::StoreReview::ReviewManager::ResetForTests();
        return Vortan::StoreReview::ReviewManager::Config().RequestDelay == 7.0;
    }
    static bool PreferencesTake() {
        eng::Preferences::Reload();
        // A skipped file leaves the fallback 0, which cannot be mistaken for the marker 5.
        return eng::Preferences::GetInt("marker", 0) == 5;
    }

    // The order of the members matters: `data` and `outside` are built from `temp`, and
    // destruction runs backwards, so the engine goes before the temporary folder.
    vw::test::TempDir temp;
    fs::path data = temp.Path() / "data";
    fs::path outside = temp.Path() / "outside";
    eng::Engine engine;
};

TEST_F(OutsideFiles, LinksPipesAndDeepNestingAreSkippedWithALogLineAndNothingIsWrittenOutside) {
    struct Reader {
        const char* file;
        std::string marker; // the file's content a reader would take
        // Takes the fixture because two of the readers need its engine or are its non-static
        // members; the lambdas for the static ones ignore it.
        std::function<bool(OutsideFiles&)> takes;
    };
    const Reader readers[] = {
        {"remote_config.json", R"({"marker": "outside"})", [](OutsideFiles& t) { return t.RemoteConfigTakes(); }},
        {"attribution.json", R"({"network": "outside"})", [](OutsideFiles& t) { return t.AttributionTakes(); }},
        {"AdLibraryBehaviour.json", R"({"seed": 77})", [](OutsideFiles&) { return AdBehaviourTakes(); }},
        {"store_review.json", R"({"requestDelay": 7})", [](OutsideFiles&) { return StoreReviewTakes(); }},
        {"preferences.json", R"({"marker": 5})", [](OutsideFiles&) { return PreferencesTake(); }},
    };
    // Plain is the control: without it a reader that took nothing at all would pass. Five readers
    // by four plants, less the three deep cases skipped below, make 17 runs.
    enum class Plant { Plain, Link, Pipe, Deep };
    for (const Reader& reader : readers) {
        for (Plant plant : {Plant::Plain, Plant::Link, Plant::Pipe, Plant::Deep}) {
            const bool deepCase = plant == Plant::Deep;
            // Nesting matters where the value is kept and walked again (written back, dumped).
            if (deepCase && std::string(reader.file) != "remote_config.json" &&
                std::string(reader.file) != "preferences.json")
                continue;
            // The number is the plant's place in the enum, so "preferences.json 2" is the pipe
            // case.
            SCOPED_TRACE(std::string(reader.file) + " " + std::to_string(static_cast<int>(plant)));
            const fs::path path = data / reader.file;
            fs::remove(path);
            // The link's target holds content the reader would accept, so a link that is followed
            // shows up as a taken marker and not as a parse failure.
            Write(outside, reader.marker);
            if (plant == Plant::Plain)
                Write(path, reader.marker);
            else if (plant == Plant::Link)
                fs::create_symlink(outside, path);
            else if (plant == Plant::Pipe)
                ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
            else
                Write(path, Deep(100000));
            // Made anew for each plant, so a line logged for an earlier one cannot satisfy the
            // check below.
            eng::LogCapture log;
            bool took = false;
            // The lambda sets `took` before the promise is fulfilled, so its value is visible here
            // once the wait has succeeded; on a timeout the test stops before reading it.
            ASSERT_TRUE(EndsInTime([&] { took = reader.takes(*this); })) << "the start hangs on it";
            EXPECT_EQ(took, plant == Plant::Plain) << "only a plain file of its own is read";
            if (plant != Plant::Plain) {
                EXPECT_TRUE(log.Contains(reader.file)) << "the skip is logged with the file's name";
            }
            EXPECT_EQ(Read(outside), reader.marker) << "the link's target is left as it was";
            // Removing a link removes the link itself and leaves its target.
            fs::remove_all(path);
            // rfind with position 0 is a prefix test: it matches the reader's file name with any
            // suffix and leaves the folder's other files alone.
            for (const auto& entry : fs::directory_iterator(data))
                if (entry.path().filename().string().rfind(reader.file, 0) == 0)
                    fs::remove_all(entry.path()); // a deep file moved aside
        }
    }
    // A deep preferences file is moved aside: the preferences of this run are saved again.
    Write(data / "preferences.json", Deep(100000));
    eng::Preferences::Reload();
    // Saving must work in the same run that met the deep file. No reload follows, so the last
    // check reads the value in memory.
    eng::Preferences::SetInt("marker", 6);
    EXPECT_TRUE(eng::Preferences::Save());
    EXPECT_EQ(eng::Preferences::GetInt("marker", 0), 6);
}

TEST_F(OutsideFiles, TheAnalyticsFileIsNeverAppendedThroughALinkOrIntoALinkedFolder) {
    const Vortan::Firebase::AnalyticsRecord record{1, 2, "event", "Level_End", {}};
    struct Case {
        const char* name;
        std::function<void(const fs::path& folder)> plant;
    };
    // Here `outside` is a folder, and this file in it is what a followed link would reach.
    const fs::path target = outside / "events.jsonl";
    const Case cases[] = {
        {"the file linked outside", [&](const fs::path& folder) {
             fs::create_directories(folder);
             fs::create_symlink(target, folder / "events.jsonl");
         }},
        {"the folder linked outside", [&](const fs::path& folder) { fs::create_directory_symlink(outside, folder); }},
        {"a pipe in the file's place", [&](const fs::path& folder) {
             fs::create_directories(folder);
             ASSERT_EQ(::mkfifo((folder / "events.jsonl").c_str(), 0644), 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path folder = data / "analytics";
        // If the previous case made `folder` a link, only the link goes; `outside` is then emptied
        // and rebuilt on its own.
        fs::remove_all(folder);
        fs::remove_all(outside);
        fs::create_directories(outside);
        // Starting with some text lets the check catch a truncated file as well as an appended
        // one.
        Write(target, "kept\n");
        c.plant(folder);
        eng::LogCapture log;
        ASSERT_TRUE(EndsInTime([&] {
            // The sink lives inside the timed work, so opening, writing and closing all fall under
            // the time limit. The second write shows that a refused first one does not let the
            // next through.
            Vortan::Firebase::JsonLinesAnalyticsSink sink(folder / "events.jsonl");
            sink.Write(record);
            sink.Write(record);
        }));
        EXPECT_EQ(Read(target), "kept\n") << "nothing written outside the data folder";
        // The one entry is the target itself; a file created through the linked folder under
        // another name would make it two.
        EXPECT_EQ(std::distance(fs::directory_iterator(outside), fs::directory_iterator{}), 1) << "nothing made there";
        EXPECT_TRUE(log.Contains("Analytics: could not write", eng::LogLevel::Error));
    }
    // The plain folder and file take every line.
    fs::remove_all(data / "analytics");
    {
        // The folder was just removed, so the sink has to create it. The block destroys the sink
        // before the file is read back.
        Vortan::Firebase::JsonLinesAnalyticsSink sink(data / "analytics" / "events.jsonl");
        sink.Write(record);
        sink.Write(record);
    }
    const std::string lines = Read(data / "analytics" / "events.jsonl");
    EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'), 2);
}

// The default limit is 64 levels: 64 nested brackets pass and 65 do not. The escaped quote in the
// fourth text must not end its string, or the 200 braces after it would count. Siblings do not add
// up, so the last text is two levels deep.
TEST(OutsideFileNesting, CountsBracketsOutsideStringsOnly) {
    struct Case {
        std::string text;
        bool deeper;
    };
    const Case cases[] = {
        {std::string(64, '[') + std::string(64, ']'), false},
        {std::string(65, '[') + std::string(65, ']'), true},
        {"{\"a\": \"" + std::string(200, '[') + "\"}", false},
        {"{\"a\": \"\\\"" + std::string(200, '{') + "\"}", false},
        {"[[1], [2], [3]]", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(eng::OutsideFile::NestedDeeperThan(c.text), c.deeper) << c.text.substr(0, 40);
}

} // namespace

#include "engine/core/JsonNumber.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureRegistry.h"
#include "packages/com.vortan.ui/Runtime/UISettings.h"

namespace {

// A number that fits no field of its record is refused with the field's name, never cast (a cast
// of 1e300 to an integer is undefined): the ad behaviour keeps its default and says why, the UI
// settings asset and an atlas index do not load.
TEST(OutsideNumbers, ANumberOutOfItsFieldsRangeIsRefusedNeverCast) {
    using ConfigUtility::Simulated::AdBehaviour;
    // The seed of -1 is a small integer, so it shows that the lower bound is checked too and not
    // just huge values.
    for (const char* text : {R"({"seed": 1e300})", R"({"seed": -1})", R"({"bannerHeight": 1e300})",
                             R"({"watchSeconds": 1e300})", R"({"rewarded": {"loadDelayMs": 1e300}})"}) {
        std::string error;
        AdBehaviour behaviour = AdBehaviour::FromJson(text, &error);
        EXPECT_NE(error.find("outside the range"), std::string::npos) << text << ": " << error;
        EXPECT_EQ(behaviour.Seed, AdBehaviour{}.Seed) << text;
        EXPECT_EQ(behaviour.Rewarded.LoadDelayMs, AdBehaviour{}.Rewarded.LoadDelayMs) << text;
    }
    // 3.5 is well within range but has a fraction, which an integer field also refuses.
    for (const char* text : {R"({"cullingMask": 1e300})", R"({"depth": 3.5})", R"({"matchWidthOrHeight": 1e300})",
                             R"({"referenceResolution": [1e300, 1920]})"}) {
        EXPECT_THROW(nlohmann::json::parse(text).get<Vortan::UI::UISettings>(), eng::JsonRangeError) << text;
    }
    // The control: an ordinary value in the same field still loads.
    EXPECT_EQ(nlohmann::json::parse(R"({"cullingMask": 64})").get<Vortan::UI::UISettings>().cullingMask, 64);
    eng::LogCapture log;
    for (const char* sprite : {R"({"x": 1e300, "y": 0, "w": 1, "h": 1})", R"({"x": 0, "y": 0, "w": 1, "h": 1, "border": [1e300, 0, 0, 0]})",
                               R"({"x": 0, "y": 0, "w": 1, "h": 1, "pixelsPerUnit": 1e300})"}) {
        // The closing braces end "sprites" and then the index. One bad sprite refuses the whole
        // atlas, so the result is null and not an atlas without that sprite.
        const std::string index = std::string(R"({"width": 64, "height": 64, "sprites": {"a": )") + sprite + "}}";
        EXPECT_EQ(eng::SpriteAtlas::FromJson("test", index, eng::WhiteTexture), nullptr) << sprite;
    }
    EXPECT_EQ(eng::SpriteAtlas::FromJson("test", R"({"width": 1e300, "height": 64, "sprites": {}})", eng::WhiteTexture),
              nullptr);
    // The same shape with numbers that fit does load, so the nulls above come from the numbers and
    // not from the layout of the index.
    EXPECT_NE(eng::SpriteAtlas::FromJson("test", R"({"width": 64, "height": 64, "sprites": {"a": {"x": 0, "y": 0, "w": 8, "h": 8}}})",
                                         eng::WhiteTexture),
              nullptr);
}

} // namespace
