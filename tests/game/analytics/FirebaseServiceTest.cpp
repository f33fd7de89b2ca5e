// The analytics service: every event with its name and parameters in order, the game-start
// report, the debug echo on the event bus, and that no event fails towards its caller.
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserFirebaseData.h"
#include "game/Service/FirebaseService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Service/ServiceEventData/FirebaseLogEventData.h"
#include "game/Service/ServiceEventData/GameStartFirebaseData.h"
#include "tests/game/analytics/AnalyticsFixture.h"
#include "tests/support/StartServices.h"

namespace {

using analytics::AnalyticsFixture;
using analytics::Params;

// Gives each test a service that is already past its dependency check, so an event reaches the
// sink within the call that reports it and can be read straight afterwards, without running
// frames.
class Analytics : public AnalyticsFixture {
protected:
    // The base set-up comes first because the scheduler and the sink used here belong to it. A
    // fatal failure in SetUp makes GoogleTest skip the test body, so no test runs against a
    // service that would only queue its events.
    void SetUp() override {
        AnalyticsFixture::SetUp();
        eng::Scheduler::Current().Start(service.InitAsync(nullptr));
        AnswerCheck();
        ASSERT_TRUE(service.InitDone());
    }
    // The events sent by `call`, as {name, params}.
    std::vector<std::pair<std::string, Params>> Sent(const std::function<void(FirebaseService&)>& call) {
        // Clearing first limits the result to this one call. The sink is not cleared afterwards,
        // so a test may still read the full records of the latest call from it. The record type is
        // not looked at, so a user property would be listed as well.
        sink->Clear();
        call(service);
        std::vector<std::pair<std::string, Params>> sent;
        for (const auto& record : sink->Records)
            sent.emplace_back(record.name, record.params);
        return sent;
    }

    FirebaseService service;
};

// One line of the event table. The label only names the row in a failure message, since a lambda
// cannot be printed. The parameters are compared as a sequence, so swapping two of them fails the
// row.
struct Row {
    const char* Label;
    std::function<void(FirebaseService&)> Call;
    const char* Name; // null: nothing is sent
    Params Parameters;
};

TEST_F(Analytics, EveryEventHasItsNameAndItsParametersInOrder) {
    using F = FirebaseService;
    // Names are written out in full and not built from parts, so a change in how the service
    // composes them shows up here. Enum arguments are sent as numbers in text: Undo gives "3" and
    // AddPipe gives "1". For the events limited by level, 200 is still sent and 201 is not. None
    // is treated differently by kind: for a reward it is sent as "-1", for a failed interstitial
    // it suppresses the event. A new event needs a row of its own, as nothing checks that the
    // table is complete.
    const std::vector<Row> rows = {
        // Play.
        {"level start", [](F& f) { f.OnLevelStart(7); }, "Level_Start", {{"level_idx", "7"}}},
        {"normal start", [](F& f) { f.OnNormalLevelStart(7); }, "game_normal_start", {{"para_1", "7"}}},
        {"any win", [](F& f) { f.OnAnyLevelWin(); }, "player_win_any_level", {}},
        {"normal win", [](F& f) { f.OnNormalLevelWin(12); }, "game_normal_win", {{"para_1", "12"}}},
        {"level end", [](F& f) { f.OnLevelEnd(12, 3, 9, 41); }, "Level_End",
         {{"level_idx", "12"}, {"bottle_id", "3"}, {"background_id", "9"}, {"duration", "41"}}},
        {"reset", [](F& f) { f.OnNormalLevelReset(5); }, "game_normal_reset", {{"para_1", "5"}}},
        {"restart", [](F& f) { f.OnLevelRestart(5, 0); }, "Level_Restart", {{"level_idx", "5"}, {"duration", "0"}}},
        {"tap", [](F& f) { f.OnNormalLevelUseTap(4); }, "game_normal_bottom_prop", {{"para_1", "4"}}},
        {"extra tube", [](F& f) { f.OnNormalLevelAddPipe(4); }, "game_normal_extra_bottle", {{"para_1", "4"}}},
        {"prop use", [](F& f) { f.OnPropUse(PropItemType::Undo); }, "game_item_use", {{"para_1", "3"}}},
        {"prop buy", [](F& f) { f.OnPropBuy(PropItemType::AddPipe); }, "game_item_buy", {{"para_1", "1"}}},
        {"props use", [](F& f) { f.OnPropsUse("bottle", 8); }, "Props_Use", {{"which", "bottle"}, {"level_idx", "8"}}},
        {"free gift", [](F& f) { f.OnFreeGift("claim", 12); }, "Free_Gift", {{"result", "claim"}, {"level_idx", "12"}}},
        // The daily challenge and the pet.
        {"click daily", [](F& f) { f.OnClickDailyChallenge(10); }, "Click_DailyChallenge", {{"level_idx", "10"}}},
        {"trophies page", [](F& f) { f.OnClickTrophies(); }, "Click_Trophies", {}},
        {"daily start", [](F& f) { f.OnDailyStart("12/29"); }, "Daily_Start", {{"date", "12/29"}}},
        {"daily restart", [](F& f) { f.OnDailyRestart("1/2"); }, "Daily_Restart", {{"date", "1/2"}}},
        {"daily props", [](F& f) { f.OnDailyPropsUse("daily_undo", "1/2"); }, "Daily_Props_Use",
         {{"which", "daily_undo"}, {"date", "1/2"}}},
        {"daily end", [](F& f) { f.OnDailyEnd("1/2", "lose", "move", 3); }, "Daily_End",
         {{"date", "1/2"}, {"result", "lose"}, {"failure_reason", "move"}, {"wins", "3"}}},
        {"daily trophy", [](F& f) { f.OnGetDailyTrophy("gold"); }, "Daily_Trophies", {{"which", "gold"}}},
        {"daily revive", [](F& f) { f.OnDailyRevive("No", "1/2"); }, "Daily_Revive", {{"which", "No"}, {"date", "1/2"}}},
        {"daily win 5", [](F& f) { f.OnDailyChallengeWin5(1); }, "game_daily_win5", {{"para_1", "1"}}},
        {"daily win 15", [](F& f) { f.OnDailyChallengeWin15(6); }, "game_daily_win15", {{"para_1", "6"}}},
        {"daily win 30", [](F& f) { f.OnDailyChallengeWin30(12); }, "game_daily_win30", {{"para_1", "12"}}},
        {"pet win 1", [](F& f) { f.OnDogLevelWin1(1); }, "game_pet_win1", {{"para_1", "1"}}},
        {"pet win 2", [](F& f) { f.OnDogLevelWin2(200); }, "game_pet_win2", {{"para_1", "200"}}},
        {"pet win 3", [](F& f) { f.OnDogLevelWin3(366); }, "game_pet_win3", {{"para_1", "366"}}},
        // Experiment groups: levels up to 200 only.
        {"new level S start", [](F& f) { f.OnNewLevelTypeSStart(1); }, "test_level_type_S_start_1", {}},
        {"new level A start", [](F& f) { f.OnNewLevelTypeAStart(200); }, "test_level_type_A_start_200", {}},
        {"new level B start 201", [](F& f) { f.OnNewLevelTypeBStart(201); }, nullptr, {}},
        {"new level S win", [](F& f) { f.OnNewLevelTypeSWin(200); }, "test_level_type_S_win_200", {}},
        {"new level A win", [](F& f) { f.OnNewLevelTypeAWin(12); }, "test_level_type_A_win_12", {}},
        {"new level B win 201", [](F& f) { f.OnNewLevelTypeBWin(201); }, nullptr, {}},
        {"new level B win", [](F& f) { f.OnNewLevelTypeBWin(3); }, "test_level_type_B_win_3", {}},
        {"new level S inter", [](F& f) { f.OnNewLevelTypeSInterShow(); }, "test_level_type_S_inter_success", {}},
        {"new level A inter", [](F& f) { f.OnNewLevelTypeAInterShow(); }, "test_level_type_A_inter_success", {}},
        {"new level B inter", [](F& f) { f.OnNewLevelTypeBInterShow(); }, "test_level_type_B_inter_success", {}},
        {"new level S reward", [](F& f) { f.OnNewLevelTypeSRewardShow(); }, "test_level_type_S_simulate", {}},
        {"new level A reward", [](F& f) { f.OnNewLevelTypeARewardShow(); }, "test_level_type_A_simulate", {}},
        {"new level B reward", [](F& f) { f.OnNewLevelTypeBRewardShow(); }, "test_level_type_B_simulate", {}},
        {"less ad S start", [](F& f) { f.OnLessAdGroupSNormalStart(9); }, "test_brazil_inter_S_level_start_9", {}},
        {"less ad A start 201", [](F& f) { f.OnLessAdGroupANormalStart(201); }, nullptr, {}},
        {"less ad S win", [](F& f) { f.OnLessAdGroupSNormalWin(9); }, "test_brazil_inter_S_level_win_9", {}},
        {"less ad A win", [](F& f) { f.OnLessAdGroupANormalWin(10); }, "test_brazil_inter_A_level_win_10", {}},
        {"less ad S inter", [](F& f) { f.OnLessAdGroupSInterShow(); }, "test_brazil_inter_S_inter_success", {}},
        {"less ad A inter", [](F& f) { f.OnLessAdGroupAInterShow(); }, "test_brazil_inter_A_inter_success", {}},
        {"less ad S fail", [](F& f) { f.OnLessAdGroupSInterFail(InterShowFailReason::AdGetFail); },
         "test_brazil_inter_S_inter_fail", {{"para_1", "1"}}},
        {"less ad A fail", [](F& f) { f.OnLessAdGroupAInterFail(InterShowFailReason::TimerNotZero); },
         "test_brazil_inter_A_inter_fail", {{"para_1", "0"}}},
        {"less ad A fail, no reason", [](F& f) { f.OnLessAdGroupAInterFail(InterShowFailReason::None); }, nullptr, {}},
        {"less ad S reward", [](F& f) { f.OnLessAdGroupSRewardShow(); }, "test_brazil_inter_S_simulate", {}},
        {"less ad A reward", [](F& f) { f.OnLessAdGroupARewardShow(); }, "test_brazil_inter_A_simulate", {}},
        {"new user start", [](F& f) { f.OnNewUserNormalLevelStart(1); }, "loss_level_start_1", {}},
        {"new user win", [](F& f) { f.OnNewUserNormalLevelWin(200); }, "loss_level_win_200", {}},
        {"new user win 201", [](F& f) { f.OnNewUserNormalLevelWin(201); }, nullptr, {}},
        {"no pet S start", [](F& f) { f.OnNoDogGroupSNormalStart(2); }, "test_pet_S_level_start_2", {}},
        {"no pet A start", [](F& f) { f.OnNoDogGroupANormalStart(2); }, "test_pet_A_level_start_2", {}},
        {"no pet S win", [](F& f) { f.OnNoDogGroupSNormalWin(2); }, "test_pet_S_level_win_2", {}},
        {"no pet A win 300", [](F& f) { f.OnNoDogGroupANormalWin(300); }, nullptr, {}},
        {"no pet S inter", [](F& f) { f.OnNoDogGroupSInterShow(); }, "test_pet_S_inter_success", {}},
        {"no pet A inter", [](F& f) { f.OnNoDogGroupAInterShow(); }, "test_pet_A_inter_success", {}},
        {"no pet S reward", [](F& f) { f.OnNoDogGroupSRewardShow(); }, "test_pet_S_simulate", {}},
        {"no pet A reward", [](F& f) { f.OnNoDogGroupARewardShow(); }, "test_pet_A_simulate", {}},
        // Advertising, attribution and the shop.
        {"reward paid", [](F& f) { f.OnRewardAdShow(RewardADType::SkipLevel); }, "simulate_ad_where", {{"para_1", "7"}}},
        {"reward none", [](F& f) { f.OnRewardAdShow(RewardADType::None); }, "simulate_ad_where", {{"para_1", "-1"}}},
        {"reward show", [](F& f) { f.OnRewardShow("daily_bottle"); }, "Reward_Show", {{"where", "daily_bottle"}}},
        {"inter show", [](F& f) { f.OnInterShow(" ", 14); }, "Inter_Show", {{"where", " "}, {"level_idx", "14"}}},
        {"inter success", [](F& f) { f.OnInterShowSuccess(); }, "inter_ad_success", {}},
        {"inter fail timer", [](F& f) { f.OnInterShowFail(InterShowFailReason::TimerNotZero); }, "inter_ad_fail",
         {{"para_1", "0"}}},
        {"inter fail none loaded", [](F& f) { f.OnInterShowFail(InterShowFailReason::AdGetFail); }, "inter_ad_fail",
         {{"para_1", "1"}}},
        {"inter fail, shown", [](F& f) { f.OnInterShowFail(InterShowFailReason::None); }, nullptr, {}},
        {"app open", [](F& f) { f.OnOpenAdShow(); }, "OpenAd_Show", {}},
        {"offer wall", [](F& f) { f.OnFirstGetOfferWallAttribution("no"); }, "offerwall_attribution",
         {{"offerwall_attribution", "no"}}},
        {"offer wall changed", [](F& f) { f.OnOfferWallAttributionChanged("no2yes"); }, "offerwall_attribution_changed",
         {{"offerwall_attribution_changed", "no2yes"}}},
        {"platform", [](F& f) { f.OnGetAttributionPlatform("Organic"); }, "attribution_platform",
         {{"attribution_platform", "Organic"}}},
        {"change bottle", [](F& f) { f.OnChangeBottle(11); }, "Change_Bottle", {{"bottle_id", "11"}}},
        {"change background", [](F& f) { f.OnChangeBackground(8); }, "Change_Background", {{"background_id", "8"}}},
        {"buy bottle", [](F& f) { f.OnBuyBottle(2); }, "Buy_Bottle", {{"bottle_sum", "2"}}},
        {"buy background", [](F& f) { f.OnBuyBackground(3); }, "Buy_Background", {{"background_sum", "3"}}},
        {"click setting", [](F& f) { f.OnClickSetting(); }, "Click_Setting", {}},
        {"click shop", [](F& f) { f.OnClickShop(); }, "Click_Shop", {}},
        // The hard-level test.
        {"hard new user A", [](F& f) { f.OnNewUserA(); }, "a_hard_level_test_new_user", {}},
        {"hard new user B", [](F& f) { f.OnNewUserB(); }, "b_hard_level_test_new_user", {}},
        {"hard reward A", [](F& f) { f.OnRewardAdShowA(4); }, "a_hard_level_test_stimulate_ad", {{"para_1", "4"}}},
        {"hard reward B", [](F& f) { f.OnRewardAdShowB(5); }, "b_hard_level_test_stimulate_ad", {{"para_1", "5"}}},
        {"hard inter A", [](F& f) { f.OnInterAdShowA(); }, "a_hard_level_test_total_screen_ad", {}},
        {"hard inter B", [](F& f) { f.OnInterAdShowB(); }, "b_hard_level_test_total_screen_ad", {}},
        {"hard win A", [](F& f) { f.OnNormalWinA(30); }, "a_hard_level_test_total_normal_win", {{"para_1", "30"}}},
        {"hard win B", [](F& f) { f.OnNormalWinB(31); }, "b_hard_level_test_total_normal_win", {{"para_1", "31"}}},
        {"hard reset A", [](F& f) { f.OnHardLevelResetA(1); }, "a_hard_level_test_hard_level_reset", {{"para_1", "1"}}},
        {"hard reset B", [](F& f) { f.OnHardLevelResetB(2); }, "b_hard_level_test_reset", {{"para_1", "2"}}},
        {"hard tube A", [](F& f) { f.OnHardLevelAddPipeA(3); }, "a_hard_level_test_extra_bottle", {{"para_1", "3"}}},
        {"hard tube B", [](F& f) { f.OnHardLevelAddPipeB(4); }, "b_hard_level_test_extra_bottle", {{"para_1", "4"}}},
        {"hard tap A", [](F& f) { f.OnHardLevelUseTapA(5); }, "a_hard_level_test_bottom_prop", {{"para_1", "5"}}},
        {"hard tap B", [](F& f) { f.OnHardLevelUseTapB(6); }, "b_hard_level_test_bottom_prop", {{"para_1", "6"}}},
        {"hard hint B", [](F& f) { f.OnHardLevelUserHintB(7); }, "b_hard_level_test_hint", {{"para_1", "7"}}},
        {"hard skip B", [](F& f) { f.OnHardLevelSkipB(8); }, "b_hard_level_test_pass", {{"para_1", "8"}}},
    };
    // All rows run against the same service one after another, which works because each call is
    // expected to depend on its arguments alone.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.Label);
        auto sent = Sent(row.Call);
        // The early continue is needed: with nothing sent there is no first element to read, and a
        // null name must not be compared with a string.
        if (!row.Name) {
            EXPECT_TRUE(sent.empty());
            continue;
        }
        // Exactly one event per call, so a duplicate fails as much as a missing one. Being fatal,
        // a failure here ends the whole test and the rows after it are not run.
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, row.Name);
        EXPECT_EQ(sent[0].second, row.Parameters);
    }
}

TEST_F(Analytics, NoEventFailsTowardsItsCaller) {
    // Stands in for a sink whose storage fails, throwing on every record.
    struct Throwing : Vortan::Firebase::IAnalyticsSink {
        void Write(const Vortan::Firebase::AnalyticsRecord&) override { throw std::runtime_error("disk gone"); }
    };
    // The service is ready, so the next event goes straight to this sink and the exception is
    // raised inside the caller's own call, not in a later replay.
    Vortan::Firebase::FirebaseSdk::SetSink(std::make_shared<Throwing>());
    eng::LogCapture log;
    EXPECT_NO_THROW(service.OnLevelEnd(1, 0, 0, 5));
    // The error entry carries the text of the exception, so the cause stays readable although the
    // caller hears nothing of it.
    EXPECT_TRUE(log.Contains("Analytics: an event could not be sent: disk gone", eng::LogLevel::Error));
}

TEST_F(Analytics, TheDebugSwitchEchoesEveryEventOnTheBusAtTheCall) {
    // The locator is static and may hold services from an earlier test, so it is emptied and its
    // rows 1 to 16 are withdrawn before the services are started again.
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
    for (int row = 1; row <= 16; ++row)
        MainServiceLocator::Withdraw(row);
    // The event bus is taken from the locator just below, so the test cannot go on without started
    // services.
    ASSERT_TRUE(vw::test::StartServices(*engine));
    // Declared before the listener, whose callback writes to it by reference, so that it is
    // destroyed after the listener.
    std::vector<FirebaseLogEventData> echoes;
    Vortan::VFramework::EventHandler<FirebaseLogEventData> listener(
        this, "echo", [&](const FirebaseLogEventData& e) { echoes.push_back(e); });
    MainServiceLocator::I().GetEvents().Register(listener);

    // The switch is static and acts on every service. It is turned off straight after the two
    // calls and before the first assertion, so that a failure there cannot leave it on for later
    // tests.
    FirebaseService::DebugSwitch = true;
    FirebaseService queued; // not ready: the echo comes at the call all the same
    eng::Scheduler::Current().Start(queued.InitAsync(nullptr));
    queued.OnLevelRestart(4, 17);
    queued.OnAnyLevelWin();
    FirebaseService::DebugSwitch = false;
    ASSERT_EQ(echoes.size(), 2u);
    EXPECT_EQ(echoes[0].title, "Level_Restart");
    // The bus text has a space after the colon and keeps the name apart in the title, unlike the
    // manager's log echo, which writes "level_idx:3" below the name. The two formats are separate
    // and have to be changed separately.
    EXPECT_EQ(echoes[0].content, "level_idx: 4\nduration: 17\n");
    EXPECT_EQ(echoes[1].title, "player_win_any_level");
    EXPECT_EQ(echoes[1].content, "");
    // The start-up of `queued` is still waiting for its check. Answering it here lets it go on
    // while the object still exists.
    AnswerCheck();
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
}

// Needs no fixture, as the bucket depends on the coins alone. Each boundary is tested from both
// sides: 499 gives 0 and 500 gives 1, 9999 gives 4 and 10000 gives 5. A negative amount falls into
// bucket 0, and the last bucket has no upper end.
TEST(GameStartReport, CoinBuckets) {
    const std::vector<std::pair<int, int>> cases = {{-5, 0},   {499, 0},  {500, 1},  {1499, 1},  {1500, 2}, {2999, 2},
                                                    {3000, 3}, {4999, 3}, {5000, 4}, {9999, 4}, {10000, 5}, {99999, 5}};
    for (auto [coins, bucket] : cases)
        EXPECT_EQ(FirebaseService::CoinBucket(coins), bucket) << coins;
}

TEST_F(Analytics, TheCoinAndLevelEventsNameTheirThresholds) {
    // The name carries the highest threshold that the amount has reached: 24999 gives 20000 and
    // 260000 gives 250000. Below the first threshold, and for a negative amount, it is 0; from
    // 1000000 on it stays the same. These thresholds are not those of CoinBucket.
    const std::vector<std::pair<int, const char*>> coins = {
        {-1, "player_gold_coin_0"},           {4999, "player_gold_coin_0"},        {5000, "player_gold_coin_5000"},
        {24999, "player_gold_coin_20000"},    {29999, "player_gold_coin_20000"},   {30000, "player_gold_coin_30000"},
        {260000, "player_gold_coin_250000"},  {299999, "player_gold_coin_250000"}, {999999, "player_gold_coin_500000"},
        {1000000, "player_gold_coin_1000000"}, {2000000000, "player_gold_coin_1000000"}};
    for (auto [value, name] : coins) {
        auto sent = Sent([value](FirebaseService& f) { f.OnGameStartCheckCoins(value); });
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, name) << value;
        // The threshold is in the name alone, so the exact amount of coins is not sent with it.
        EXPECT_TRUE(sent[0].second.empty());
    }
    // The cases fit steps of 50 below level 1000 and of 500 from there up to 6000. So 999 gives
    // 950, while 1499 falls back to 1000, and 7000 stays at the last step.
    const std::vector<std::pair<int, const char*>> levels = {{0, "finish_0"},       {49, "finish_0"},
                                                             {50, "finish_50"},     {999, "finish_950"},
                                                             {1499, "finish_1000"}, {1500, "finish_1500"},
                                                             {5999, "finish_5500"}, {7000, "finish_6000"}};
    for (auto [value, name] : levels) {
        auto sent = Sent([value](FirebaseService& f) { f.OnGameStartCheckLevel(value); });
        ASSERT_EQ(sent.size(), 1u);
        EXPECT_EQ(sent[0].first, name) << value;
    }
}

// Walks one player through several game starts. The record is shared between them and remembers
// which milestones were sent, so the steps depend on each other and on their order.
TEST_F(Analytics, MilestonesAreSentOnceEachInOrderAndTheItemReportOnlyOnTheDaysFirstStart) {
    UserFirebaseData record;
    ShopData shop;
    shop.UpdateShopData();
    GameStartFirebaseData data;
    data.playerCoinNum = 1600;
    data.playerUnlockPipeNum = 2;
    data.playerUnlockBackgroundNum = 1;
    data.playerNormalLevel = 100;
    // The report works on these two objects through pointers, so both have to outlive every call.
    // It also writes to the record, which is how a milestone is kept from being sent twice.
    data.playerFirebaseData = &record;
    data.playerShopData = &shop;

    // Each call is a complete game start and can change the record, so calling it twice with the
    // same data may give two different lists. The sink keeps the records of the latest call, at
    // the same indexes as the returned names.
    auto names = [&] {
        auto sent = Sent([&](FirebaseService& f) { f.GameStartFirebaseEvent(data); });
        std::vector<std::string> out;
        for (auto& [name, params] : sent)
            out.push_back(name);
        return out;
    };
    // The number is the level the player stands at, so at 100 the hundredth is not finished yet
    // and the milestone needs 101. The finish event has no such offset and already reads
    // finish_100.
    EXPECT_EQ(names(), (std::vector<std::string>{"player_gold_coin_0", "finish_100"})) << "level 100 is no milestone";

    data.playerNormalLevel = 101;
    EXPECT_EQ(names(), (std::vector<std::string>{"game_finish_100", "player_gold_coin_0", "finish_100"}));
    // 1600 coins lie between 1500 and 2999, which is bucket 2, and the unlocked counts are 2 and
    // 1. The milestone sends the bucket and not the amount of coins.
    EXPECT_EQ(sink->Records[0].params, (Params{{"para_1", "2"}, {"para_2", "2"}, {"para_3", "1"}}));
    EXPECT_TRUE(record.gameNormalFinish100);
    // Nothing in the data has changed since the last start; only the flag set in the record holds
    // the milestone back.
    EXPECT_EQ(names(), (std::vector<std::string>{"player_gold_coin_0", "finish_100"})) << "sent once per player";

    // A jump from 101 to 600 passes three milestones, and one start sends them all, lowest first.
    // The one for 100 is left out because its flag is already set.
    data.playerNormalLevel = 600;
    EXPECT_EQ(names(), (std::vector<std::string>{"game_finish_200", "game_finish_300", "game_finish_500",
                                                 "player_gold_coin_0", "finish_600"}));
    // A milestone not yet reached must leave its flag unset, or it would be held back once the
    // player gets there.
    EXPECT_FALSE(record.gameNormalFinish1000);

    data.isDailyFirstStart = true;
    std::vector<std::string> daily = names();
    // The coin and level events come first, followed by 12 backgrounds, 14 bottle skins and two
    // groups of 4 water skins, 36 in all. No milestone is due, as those up to 500 were sent
    // before. The assertion keeps the indexes below, up to 35, within range.
    ASSERT_EQ(daily.size(), 2u + 12 + 14 + 4 + 4);
    EXPECT_EQ(daily[2], "bg1_info");
    // Backgrounds take indexes 2 to 13, bottle skins 14 to 27 and water skins 28 to 35. Checking
    // both ends of a group catches a missing or an extra item as well as a changed order of the
    // groups.
    EXPECT_EQ(daily[13], "bg12_info");
    EXPECT_EQ(daily[14], "bottle_skin1_info");
    EXPECT_EQ(daily[27], "bottle_skin14_info");
    EXPECT_EQ(daily[28], "water_skin2_1_info");
    EXPECT_EQ(daily[35], "water_skin3_4_info");
    // Item names count from 1 but the items themselves from 0, so bg1_info speaks of background 0.
    // The parameter is "1" for an owned item and "0" for one that is not, as for the second
    // background here.
    EXPECT_EQ(sink->Records[2].params, (Params{{"para_1", "1"}})) << "background 0 is always owned";
    EXPECT_EQ(sink->Records[3].params, (Params{{"para_1", "0"}}));
    EXPECT_EQ(sink->Records[14].params, (Params{{"para_1", "1"}})) << "skin 0 is always owned";
}

} // namespace
