// The experiment framework and the game's four experiments: when groups are decided, how each
// experiment draws, what is stored and read back, and the events the groups add.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Experiment/BaseExperimentManager.h"
#include "game/Experiment/ExperimentAnalytics.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/Experiment/NewUserRetainExperiment.h"
#include "game/Experiment/RemoveDogExperiment.h"
#include "tests/game/analytics/ExperimentFixture.h"
#include "tests/support/StartServices.h"

namespace {

using analytics::ExperimentFixture;
using G = ExperimentGroup;

// An experiment class that the game never registers.
class UnregisteredExperiment : public BaseZembraExperiment {
public:
    ExperimentTargetUser TargetUser() const override { return ExperimentTargetUser::NewUser; }
    std::unique_ptr<BaseExperiment> FromString(const std::string& data) const override {
        return Read<UnregisteredExperiment>(data);
    }
    // Leaves the group as it was made; the class serves only to be looked up without having been
    // registered.
    void SetGroup() override {}
};

// The framework over a plain table that keeps a copy of the table at each save, so a test sees
// how often the store is written and what each write held.
template <ExperimentTargetUser Target>
class PlainExperiment : public BaseExperiment {
public:
    std::string ToString() const override { return ToJson(); }
    ExperimentTargetUser TargetUser() const override { return Target; }
    // The object it is called on stays unchanged: a fresh one is made, filled from the text and
    // handed to the caller, who owns it.
    std::unique_ptr<BaseExperiment> FromString(const std::string& data) const override {
        auto read = std::make_unique<PlainExperiment>();
        read->ReadJson(data);
        return read;
    }
    // Only the group is set, so isTarget keeps its initial value and the stored texts show group 2
    // with isTarget false.
    void SetGroup() override { group = G::A; }
};
// Records are stored under the class name, so each experiment needs a class of its own even though
// these add nothing to the template.
class FirstNewPlayerExperiment : public PlainExperiment<ExperimentTargetUser::NewUser> {};
class SecondNewPlayerExperiment : public PlainExperiment<ExperimentTargetUser::NewUser> {};
class ThirdNewPlayerExperiment : public PlainExperiment<ExperimentTargetUser::NewUser> {};
class OldPlayerExperiment : public PlainExperiment<ExperimentTargetUser::OldUser> {};

class CountingManager : public Vortan::Experiment::BaseExperimentManager {
public:
    // The experiments are registered in the constructor so that they are known before Init runs.
    // Inside the initialiser, the moved version is the parameter, not the member of the same name.
    explicit CountingManager(std::string version) : version(std::move(version)) {
        RegisterExperiment<FirstNewPlayerExperiment>();
        RegisterExperiment<SecondNewPlayerExperiment>();
        RegisterExperiment<ThirdNewPlayerExperiment>();
        RegisterExperiment<OldPlayerExperiment>();
    }
    std::string version;
    // The transparent comparator lets find take a string_view without building a string first.
    std::map<std::string, std::string, std::less<>> table;
    std::vector<std::map<std::string, std::string, std::less<>>> saves;

protected:
    // Numbers are kept as text so that one table holds both kinds of value; GetInt turns them
    // back.
    void SetInt(std::string_view key, int value) override { table[std::string(key)] = std::to_string(value); }
    void SetString(std::string_view key, std::string_view value) override { table[std::string(key)] = value; }
    // A missing key reads as 0, as on a first start with an empty table. std::stoi throws on text
    // that is no number, so this is meant for keys written by SetInt.
    int GetInt(std::string_view key) override {
        auto it = table.find(key);
        return it == table.end() ? 0 : std::stoi(it->second);
    }
    std::string GetString(std::string_view key) override {
        auto it = table.find(key);
        return it == table.end() ? "" : it->second;
    }
    // A copy is kept rather than a count, so that a value written after the save shows up as a
    // difference from the final table.
    void Save() override { saves.push_back(table); }
    std::string AppVersion() override { return version; }
};

TEST(ExperimentStore, EveryStartWritesTheStoreOnceWithEveryGroupAndTheStartRecordInIt) {
    // A first start groups three experiments, an update the fourth: each start saves once, and
    // that one save already holds all it decided.
    std::map<std::string, std::string, std::less<>> disk;
    // The three passes are a first start, a restart of the same version and an update. The table
    // saved by one pass is handed to the next through disk.
    for (const char* version : {"2.1.0", "2.1.0", "2.2.0"}) {
        SCOPED_TRACE(version);
        CountingManager start(version);
        start.table = disk;
        start.Init();
        // An ASSERT, because saves[0] is read next and must exist.
        ASSERT_EQ(start.saves.size(), 1u);
        EXPECT_EQ(start.saves[0], start.table);
        disk = start.saves[0];
    }
    EXPECT_EQ(disk.at("FirstNewPlayerExperiment"), R"({"group":2,"isTarget":false,"TargetUser":1})");
    EXPECT_EQ(disk.at("ThirdNewPlayerExperiment"), R"({"group":2,"isTarget":false,"TargetUser":1})");
    EXPECT_EQ(disk.at("OldPlayerExperiment"), R"({"group":2,"isTarget":false,"TargetUser":2})");
    EXPECT_EQ(disk.at("ExperimentFirstTimeLogin"), "1");
    EXPECT_EQ(disk.at("ExperimentVersion"), "2.2.0");
}

class Experiments : public ExperimentFixture {
protected:
    // The values are copied out inside the callback, so nothing refers to the experiment
    // afterwards. If the callback did not run, the result would stay at group 0, which is None,
    // and false. T must be registered, or DoExperiment throws.
    template <class T>
    static std::pair<G, bool> Of(IExperimentService& service) {
        std::pair<G, bool> seen{};
        service.DoExperiment<T>([&](T& e) { seen = {e.group, e.isTarget}; });
        return seen;
    }
    // A missing key and a stored empty text both come back as an empty string.
    static std::string Stored(const char* key) { return eng::Preferences::GetString(key, ""); }
};

TEST_F(Experiments, AFirstStartGroupsEveryNewPlayerExperimentStoresItAndRecordsTheStart) {
    SetCountry("IN");
    draws = {0.1f};
    eng::LogCapture log;
    auto service = StartFramework();

    EXPECT_TRUE(log.Contains("新玩家"));
    EXPECT_TRUE(log.Contains("新主线关卡实验A组"));
    // In the stored texts 0 is None, 1 is S, 2 is A and 3 is B. The draw of 0.1 lies in the first
    // third, which gives A.
    EXPECT_EQ(Stored("NewLevelExperiment"), R"({"group":2,"isTarget":true,"TargetUser":1})");
    EXPECT_EQ(Stored("LessAdExperiment"), R"({"group":0,"isTarget":false,"TargetUser":1})") << "stored also as None";
    // This experiment takes neither country nor draw into account: the player becomes a target in
    // group S, and the single queued draw is left to NewLevelExperiment.
    EXPECT_EQ(Stored("NewUserRetainExperiment"), R"({"group":1,"isTarget":true,"TargetUser":1})");
    EXPECT_EQ(Stored("RemoveDogExperiment"), R"({"group":0,"isTarget":false,"TargetUser":1})");
    EXPECT_EQ(eng::Preferences::GetInt("ExperimentFirstTimeLogin", 0), 1);
    EXPECT_EQ(Stored("ExperimentVersion"), "2.1.0");
    EXPECT_EQ(drawCount, 1) << "only the experiment whose country matched drew";
    EXPECT_TRUE(log.Contains("NewLevelExperiment\n{\"group\":2,\"isTarget\":true,\"TargetUser\":1}\n是否为实验目标：True\n分组：A"));
    EXPECT_TRUE(log.Contains("LessAdExperiment\n{\"group\":0,\"isTarget\":false,\"TargetUser\":1}\n是否为实验目标：False\n分组：None"));
}

TEST_F(Experiments, EachExperimentDrawsByCountryAtItsBounds) {
    struct Case {
        const char* Platform;
        const char* Country;
        float Draw;
        G NewLevel, LessAd, RemoveDog;
    };
    // The Draw values sit on the limits, and a limit belongs to the group above it. For IN the
    // thirds give A, B and S, so 0.33333334 is already B and 1.0 is still S. For BR and ID the
    // split is at one half: 0.4999 gives A, 0.5 gives S.
    const std::vector<Case> cases = {
        {"Android", "IN", 0.0f, G::A, G::None, G::None},
        {"Android", "IN", 0.33333334f, G::B, G::None, G::None},
        {"Android", "IN", 0.6666667f, G::S, G::None, G::None},
        {"Android", "IN", 1.0f, G::S, G::None, G::None},
        {"Android", "BR", 0.4999f, G::None, G::A, G::None},
        {"Android", "BR", 0.5f, G::None, G::S, G::None},
        {"Android", "ID", 0.25f, G::None, G::None, G::A},
        {"Android", "ID", 0.5f, G::None, G::None, G::S},
        {"Android", "US", 0.1f, G::None, G::None, G::None},
        {"Android", "", 0.1f, G::None, G::None, G::None},
        {"Linux", "IN", 0.1f, G::None, G::None, G::None}, // off a phone there is no country
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.Platform) + " " + c.Country + " " + std::to_string(c.Draw));
        // Without this, a case would read back the groups stored by the case before it and draw
        // nothing.
        eng::Preferences::DeleteAll();
        eng::Application::SetPlatform(c.Platform);
        SetCountry(c.Country);
        // Assigning replaces the whole queue, so a value that no experiment drew, as in the US
        // case, does not reach the next case.
        draws = {c.Draw};
        auto service = StartFramework();
        EXPECT_EQ(Of<NewLevelExperiment>(*service).first, c.NewLevel);
        EXPECT_EQ(Of<LessAdExperiment>(*service).first, c.LessAd);
        EXPECT_EQ(Of<RemoveDogExperiment>(*service).first, c.RemoveDog);
        EXPECT_EQ(Of<NewUserRetainExperiment>(*service), std::make_pair(G::S, true)) << "everywhere";
    }
}

TEST_F(Experiments, TheEnginesSeededSourceDecidesAndIsDrawnOnlyWhenTheCountryMatches) {
    // Takes away the fixture's queue of fixed draws, so the start falls back to the engine's own
    // random source.
    BaseZembraExperiment::SetDraw(nullptr);
    SetCountry("ID");
    eng::Random::Default().Seed(20261229);
    // A second generator with the same seed gives the same first value, so the expected group is
    // worked out without writing a drawn number into the test.
    eng::Random expected(20261229);
    const G group = expected.Value() < 0.5f ? G::A : G::S;
    auto service = StartFramework();
    EXPECT_EQ(Of<RemoveDogExperiment>(*service), std::make_pair(group, true));
    // Both generators yield the same next number only if both have advanced equally, so one draw
    // too many or too few by the framework would show here.
    EXPECT_EQ(eng::Random::Default().NextU64(), expected.NextU64()) << "one draw, by the one experiment of ID";
}

TEST_F(Experiments, LaterStartsReadTheStoredGroupsBackAndOnlyANewVersionIsLogged) {
    SetCountry("BR");
    // BR matches LessAdExperiment, and 0.2 is below one half, so the group to be read back later
    // is A.
    draws = {0.2f};
    StartFramework();
    eng::Preferences::Save();
    eng::Preferences::Reload(); // a new process reads the file

    SetCountry("IN"); // a later country changes nothing
    eng::LogCapture log;
    auto second = StartFramework();
    EXPECT_TRUE(log.Contains("不触发分组"));
    EXPECT_EQ(Of<LessAdExperiment>(*second), std::make_pair(G::A, true));
    // IN would have put this experiment in a group on a first start; None shows that the stored
    // record won over the present country.
    EXPECT_EQ(Of<NewLevelExperiment>(*second).first, G::None);

    eng::Application::SetVersion("2.2.0");
    // Emptied so that the next check sees only what the third start logs.
    log.Clear();
    auto updated = StartFramework();
    EXPECT_TRUE(log.Contains("新版本老玩家"));
    EXPECT_EQ(Of<LessAdExperiment>(*updated), std::make_pair(G::A, true)) << "new-player experiments keep their group";
    EXPECT_EQ(Of<NewLevelExperiment>(*updated).first, G::None);
    EXPECT_EQ(Stored("ExperimentVersion"), "2.2.0");
    // The count covers all three starts, so the one draw is that of the first.
    EXPECT_EQ(drawCount, 1);
}

TEST_F(Experiments, StoredTextsAreReadAndAnUnreadableOneCountsAsNoneWithoutStoppingTheStart) {
    // The start flag together with the version the fixture sets make this a later start of the
    // same version, where stored groups are read and none are decided.
    eng::Preferences::SetInt("ExperimentFirstTimeLogin", 1);
    eng::Preferences::SetString("ExperimentVersion", "2.1.0");
    eng::Preferences::SetString("NewLevelExperiment", R"({"group":3,"isTarget":true,"TargetUser":1})");
    eng::Preferences::SetString("LessAdExperiment", R"({"group":2})"); // a missing member keeps the new value
    // The four texts fail in different ways: no JSON at all, a group of the wrong type, an array
    // in place of an object, and a group number outside the known ones.
    for (const char* damaged : {"not json", R"({"group":"A","isTarget":true})", "[2]", R"({"group":9})"}) {
        SCOPED_TRACE(damaged);
        eng::Preferences::SetString("RemoveDogExperiment", damaged);
        SetCountry("ID");
        eng::LogCapture log;
        std::unique_ptr<ExperimentService> service;
        ASSERT_NO_THROW(service = StartFramework());
        EXPECT_EQ(Of<NewLevelExperiment>(*service), std::make_pair(G::B, true));
        EXPECT_EQ(Of<LessAdExperiment>(*service), std::make_pair(G::A, false));
        EXPECT_EQ(Of<RemoveDogExperiment>(*service), std::make_pair(G::None, false)) << "not placed anew";
        EXPECT_TRUE(log.Contains("Experiment RemoveDogExperiment: the stored record cannot be read", eng::LogLevel::Error));
        EXPECT_EQ(Stored("RemoveDogExperiment"), damaged) << "left as it was";
        // The country is ID, which RemoveDogExperiment would draw for on a first start, so zero
        // shows that a damaged record does not lead to a new draw.
        EXPECT_EQ(drawCount, 0);
    }
}

TEST_F(Experiments, ChangeGroupIsSeenAtOnceAndLostAtTheNextStart) {
    SetCountry("BR");
    draws = {0.9f};
    ExperimentService& service = RegisterFramework();
    EXPECT_EQ(Of<LessAdExperiment>(service).first, G::S);
    service.ChangeGroup<LessAdExperiment>(G::A);
    EXPECT_EQ(Of<LessAdExperiment>(service).first, G::A);
    // Group 1 is S, the result of the 0.9 draw; the change to A lives only in the running service.
    EXPECT_EQ(Stored("LessAdExperiment"), R"({"group":1,"isTarget":true,"TargetUser":1})") << "nothing is stored";
    // The temporary service lives until the end of the full expression, long enough for Of to copy
    // its result.
    EXPECT_EQ(Of<LessAdExperiment>(*StartFramework()).first, G::S);

    EXPECT_THROW(service.DoExperiment<UnregisteredExperiment>([](UnregisteredExperiment&) {}), std::out_of_range);
    EXPECT_THROW(service.ChangeGroup<UnregisteredExperiment>(G::A), std::out_of_range);
}

TEST_F(Experiments, AnExperimentCannotBeMadeWithoutTheAnalyticsService) {
    // Drops the services the fixture registered, analytics among them. StartServices then brings
    // back the basic ones, so that the throw below comes from the absent analytics service.
    MainServiceLocator::Reset();
    ASSERT_TRUE(vw::test::StartServices(*engine));
    EXPECT_THROW(NewLevelExperiment{}, Vortan::VFramework::ServiceNotFoundException);
}

TEST_F(Experiments, EachGroupAddsItsEventsToTheLevelAndAdvertisingMoments) {
    ExperimentService& service = RegisterFramework();
    IFirebaseService& f = *analyticsService;
    // The sink is emptied before the moment and not after it, so the result holds the events of
    // that moment alone and their records can still be read until the next call.
    auto names = [&](const std::function<void()>& moment) {
        sink->Clear();
        moment();
        return sink->EventNames();
    };
    using Names = std::vector<std::string>;

    // A player in no group (no country here) sends only the new-player events.
    EXPECT_EQ(names([&] { ExperimentAnalytics::LevelStart(f, service, 5); }), (Names{"loss_level_start_5"}));
    EXPECT_EQ(names([&] { ExperimentAnalytics::LevelWin(f, service, 5); }), (Names{"loss_level_win_5"}));
    EXPECT_TRUE(names([&] { ExperimentAnalytics::InterstitialShown(f, service); }).empty());
    EXPECT_TRUE(names([&] { ExperimentAnalytics::InterstitialRefused(f, service, InterShowFailReason::AdGetFail); }).empty());
    EXPECT_TRUE(names([&] { ExperimentAnalytics::RewardGranted(f, service); }).empty());

    service.ChangeGroup<NewLevelExperiment>(G::B);
    service.ChangeGroup<LessAdExperiment>(G::A);
    service.ChangeGroup<RemoveDogExperiment>(G::S);
    // Comparing whole lists fixes the order as well: new level, less ad, the loss events of the
    // new-player experiment, then remove dog.
    EXPECT_EQ(names([&] { ExperimentAnalytics::LevelStart(f, service, 5); }),
              (Names{"test_level_type_B_start_5", "test_brazil_inter_A_level_start_5", "loss_level_start_5",
                     "test_pet_S_level_start_5"}));
    EXPECT_EQ(names([&] { ExperimentAnalytics::LevelWin(f, service, 200); }),
              (Names{"test_level_type_B_win_200", "test_brazil_inter_A_level_win_200", "loss_level_win_200",
                     "test_pet_S_level_win_200"}));
    // Level 200 is the last that sends win events; at 201 nothing is sent, although all the groups
    // are still set.
    EXPECT_TRUE(names([&] { ExperimentAnalytics::LevelWin(f, service, 201); }).empty());
    EXPECT_EQ(names([&] { ExperimentAnalytics::InterstitialShown(f, service); }),
              (Names{"test_level_type_B_inter_success", "test_brazil_inter_A_inter_success", "test_pet_S_inter_success"}));
    // Of the three groups set above, only that of LessAdExperiment reports a refused interstitial.
    EXPECT_EQ(names([&] { ExperimentAnalytics::InterstitialRefused(f, service, InterShowFailReason::TimerNotZero); }),
              (Names{"test_brazil_inter_A_inter_fail"}));
    // Reads the record left by the call just above, so it must stay ahead of the next use of
    // names.
    EXPECT_EQ(sink->Records[0].params, (analytics::Params{{"para_1", "0"}}));
    EXPECT_EQ(names([&] { ExperimentAnalytics::RewardGranted(f, service); }),
              (Names{"test_level_type_B_simulate", "test_brazil_inter_A_simulate", "test_pet_S_simulate"}));

    // Each experiment gets another letter than before, which shows that the event name follows the
    // current group and not the one first used.
    service.ChangeGroup<NewLevelExperiment>(G::S);
    service.ChangeGroup<LessAdExperiment>(G::S);
    service.ChangeGroup<RemoveDogExperiment>(G::A);
    EXPECT_EQ(names([&] { ExperimentAnalytics::RewardGranted(f, service); }),
              (Names{"test_level_type_S_simulate", "test_brazil_inter_S_simulate", "test_pet_A_simulate"}));
}

} // namespace
