/*
 * Turns game happenings into Firebase Analytics events, each a name provider with a list of named
 * parameters. Methods with parameters or numbered names go through LogEvent, which hands them to
 * the inherited FirebaseManager and, with debugOn set, echoes a readable copy on the main
 * locator's event bus. Once the manager's start-up has ended, the service listens for
 * GameStartFirebaseData and answers it with a batch of reports: level milestones, coin and level
 * ranges, and shop unlocks. DeInit ends the listening.
 */
#include "game/Service/FirebaseService.h"

#include <array>
#include <exception>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserFirebaseData.h"
#include "game/Service/MainServiceLocator.h"
#include "game/Service/ServiceEventData/FirebaseLogEventData.h"
#include "game/Service/ServiceEventData/GameStartFirebaseData.h"

using Vortan::Firebase::FirebaseParameter;
using Vortan::Firebase::FixedName;
using Vortan::Firebase::NameProvider;

namespace {

// The parameter names, made once for the process and shared by every event.
const NameProvider Para1 = FixedName("para_1");
const NameProvider Para2 = FixedName("para_2");
const NameProvider Para3 = FixedName("para_3");
const NameProvider LevelIdx = FixedName("level_idx");
const NameProvider BottleId = FixedName("bottle_id");
const NameProvider BackgroundId = FixedName("background_id");
const NameProvider Duration = FixedName("duration");
const NameProvider Date = FixedName("date");
const NameProvider Result = FixedName("result");
const NameProvider FailureReason = FixedName("failure_reason");
const NameProvider Wins = FixedName("wins");
const NameProvider Which = FixedName("which");
const NameProvider Where = FixedName("where");
const NameProvider BottleSum = FixedName("bottle_sum");
const NameProvider BackgroundSum = FixedName("background_sum");
const NameProvider OfferWallAttribution = FixedName("offerwall_attribution");
const NameProvider OfferWallAttributionChanged = FixedName("offerwall_attribution_changed");
const NameProvider AttributionPlatform = FixedName("attribution_platform");

// A name with the number's decimal digits in place of {0}, written when the event is sent.
NameProvider NumberedName(const char* pattern, int number) {
    // The lambda keeps the pointer, not a copy of the text, so the pattern must outlive the
    // provider; the calls here pass string literals. "bg{0}_info" with 3 gives "bg3_info". Only
    // the first {0} is replaced, and a pattern without one comes back unchanged.
    return [pattern, number] {
        std::string text = pattern;
        size_t at = text.find("{0}");
        if (at != std::string::npos)
            text.replace(at, 3, std::to_string(number));
        return text;
    };
}

// The largest threshold not above `value`; the first one when `value` is below them all.
template <size_t N>
int Threshold(const std::array<int, N>& thresholds, int value) {
    // Needs the thresholds in ascending order, since each match overwrites the one before. For
    // 12345 coins, 0, 5000 and 10000 match and 10000 is returned. A negative value matches nothing
    // and gets the first entry.
    int chosen = thresholds[0];
    for (int t : thresholds)
        if (value >= t)
            chosen = t;
    return chosen;
}

// The values must fill the array exactly: 5 + 23 + 3 = 31. A missing one would leave a 0 at the
// end, and Threshold, which keeps the last match, would then return 0 for every non-negative
// value. One too many writes past the array, which fails to compile when the table is built as a
// constant.
constexpr std::array<int, 31> CoinThresholds() {
    std::array<int, 31> t{};
    size_t i = 0;
    for (int v : {0, 5000, 10000, 15000, 20000})
        t[i++] = v;
    for (int v = 30000; v <= 250000; v += 10000)
        t[i++] = v;
    for (int v : {300000, 500000, 1000000})
        t[i++] = v;
    return t;
}

// The same rule on the count: 1 + 20 + 10 = 31, with steps of 50 up to 1000 and of 500 from 1500
// to 6000.
constexpr std::array<int, 31> LevelThresholds() {
    std::array<int, 31> t{};
    size_t i = 0;
    t[i++] = 0;
    for (int v = 50; v <= 1000; v += 50)
        t[i++] = v;
    for (int v = 1500; v <= 6000; v += 500)
        t[i++] = v;
    return t;
}

int Number(InterShowFailReason reason) { return static_cast<int>(reason); }

} // namespace

// ---- life cycle -----------------------------------------------------------------------------

FirebaseService::~FirebaseService() { m_Alive.Cancel(); }

// Listening begins only after the manager has finished starting. The bus does not store events, so
// a game-start event sent before that point does not reach this service.
eng::Task<void> FirebaseService::InitAsync(Vortan::VFramework::IProgress*) {
    debugOn = DebugSwitch;
    co_await FirebaseManager::InitAsync();
    ListenForGameStart();
}

// For callers that cannot wait. The task is started with the token of m_Alive, which the
// destructor cancels, because the coroutine goes on using this object after Init has returned.
void FirebaseService::Init() {
    debugOn = DebugSwitch;
    // Begins the check and returns at its first wait; the service listens once it has ended.
    eng::Scheduler::Current().Start([](FirebaseService* self) -> eng::Task<void> {
        // The service comes in as a parameter, not a capture: parameters are kept in the coroutine
        // frame, while captures would live in the lambda object, a temporary that is gone by the
        // time the task resumes.
        co_await self->FirebaseManager::InitAsync();
        eng::Log::Info("Firebase async init finish");
        self->ListenForGameStart();
    }(this), {}, m_Alive.Token());
}

// Repeated calls are harmless to the registration: the bus does not weed out duplicates, so
// without m_Listening a second call would make each report go out twice. With no locator the flag
// stays false and a later call can still register.
void FirebaseService::ListenForGameStart() {
    if (m_Listening || !m_Locator)
        return;
    m_Locator->GetEvents().Register<GameStartFirebaseData>(this, &FirebaseService::GameStartFirebaseEvent);
    m_Listening = true;
}

// The bus holds a bare pointer to this object, so this has to run before the service is destroyed.
// The handler built here equals the registered one because receiver and method are the same.
// Afterwards ListenForGameStart may register again.
void FirebaseService::DeInit() {
    if (!m_Listening || !m_Locator)
        return;
    m_Locator->GetEvents().UnRegister<GameStartFirebaseData>(this, &FirebaseService::GameStartFirebaseEvent);
    m_Listening = false;
}

// ---- sending --------------------------------------------------------------------------------

void FirebaseService::LogEvent(NameProvider eventName, std::vector<FirebaseParameter> parameters) {
    // Analytics never fails towards the player's action that reported it.
    try {
        // The echo is filled before the send because the moves below empty eventName and
        // parameters. They are this method's own copies, so the static names that callers share
        // stay intact.
        FirebaseLogEventData echo;
        if (debugOn) {
            echo.title = eventName();
            for (const FirebaseParameter& parameter : parameters)
                echo.content += parameter.name() + ": " + parameter.value + "\n";
        }
        FirebaseManager::LogEvent(std::move(eventName), std::move(parameters));
        // Comes after the real send, so an event that the manager refused with an exception is not
        // echoed. An exception from a handler of the echo is also caught below.
        if (debugOn && MainServiceLocator::Exists())
            MainServiceLocator::I().GetEvents().Send(echo);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Analytics: an event could not be sent: ") + e.what());
    }
}

void FirebaseService::SendLevelEvent(const char* pattern, int level) {
    // Level 200 is still sent and 201 is dropped without a log entry. The level is part of the
    // event name here, so each level makes a name of its own. There is no lower limit.
    if (level > 200)
        return;
    LogEvent(NumberedName(pattern, level), {});
}

// Reasons other than these two are dropped silently. The one sent goes out as the enum's number,
// so reordering InterShowFailReason would change the meaning of the reported values.
void FirebaseService::SendFailEvent(const NameProvider& eventName, InterShowFailReason reason) {
    if (reason != InterShowFailReason::TimerNotZero && reason != InterShowFailReason::AdGetFail)
        return;
    LogEvent(eventName, {{Para1, Number(reason)}});
}

// ---- the game-start report ------------------------------------------------------------------

int FirebaseService::CoinBucket(int coins) {
    // Upper bounds are exclusive and tested in ascending order: 499 gives 0, 500 gives 1, 9999
    // gives 4 and 10000 gives 5. A negative amount falls into 0.
    if (coins < 500)
        return 0;
    if (coins < 1500)
        return 1;
    if (coins < 3000)
        return 2;
    if (coins < 5000)
        return 3;
    if (coins < 10000)
        return 4;
    return 5;
}

// Runs inside the send of the event. Errors are caught here so that they do not travel through the
// bus to the sender and keep later handlers from being called.
void FirebaseService::GameStartFirebaseEvent(const GameStartFirebaseData& data) {
    try {
        const int coins = data.playerCoinNum;
        const int level = data.playerNormalLevel;
        const int bucket = CoinBucket(coins);
        using Milestone = void (FirebaseService::*)(int, int, int);
        // One milestone: the level to be passed, the flag in the player's record that remembers
        // the report, and the method that sends it.
        struct Step {
            int Level;
            bool UserFirebaseData::*Flag;
            Milestone Send;
        };
        // Rows must stay in ascending order of Level, because the walk below stops at the first
        // one not passed. A new milestone needs a row here, a flag in UserFirebaseData and a
        // VW_MILESTONE line.
        static const std::array<Step, 7> milestones{{
            {100, &UserFirebaseData::gameNormalFinish100, &FirebaseService::OnFirstFinishNormalLevel100},
            {200, &UserFirebaseData::gameNormalFinish200, &FirebaseService::OnFirstFinishNormalLevel200},
            {300, &UserFirebaseData::gameNormalFinish300, &FirebaseService::OnFirstFinishNormalLevel300},
            {500, &UserFirebaseData::gameNormalFinish500, &FirebaseService::OnFirstFinishNormalLevel500},
            {1000, &UserFirebaseData::gameNormalFinish1000, &FirebaseService::OnFirstFinishNormalLevel1000},
            {1500, &UserFirebaseData::gameNormalFinish1500, &FirebaseService::OnFirstFinishNormalLevel1500},
            {2000, &UserFirebaseData::gameNormalFinish2000, &FirebaseService::OnFirstFinishNormalLevel2000},
        }};
        // Without the player's record there is nowhere to remember what was sent, so the
        // milestones are skipped; the coin and level reports still go out.
        if (data.playerFirebaseData) {
            for (const Step& step : milestones) {
                // The level has to be above the milestone: 100 sends nothing, 101 sends the first.
                // At level 350 with no flag set, the reports for 100, 200 and 300 go out together,
                // and the walk stops at 500.
                if (level <= step.Level)
                    break;
                // A reference into the player's own record, so the change is seen by its owner.
                // Nothing is saved to storage here.
                bool& sent = data.playerFirebaseData->*step.Flag;
                if (sent)
                    continue;
                // Set before the send, and not taken back when the send fails: LogEvent swallows
                // the error, so each milestone is tried once per record.
                sent = true;
                (this->*step.Send)(bucket, data.playerUnlockPipeNum, data.playerUnlockBackgroundNum);
            }
        }
        OnGameStartCheckCoins(coins);
        OnGameStartCheckLevel(level);
        // Sends one event for each shop item asked about, which is why it is held to the first
        // start of the day.
        if (data.isDailyFirstStart && data.playerShopData)
            OnGameStartShopDataInfo(*data.playerShopData);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("Analytics: the game-start report stopped: ") + e.what());
    }
}

// The number N serves both the method name and, through #N, the event name: VW_MILESTONE(100)
// defines OnFirstFinishNormalLevel100, which sends "game_finish_100". The coin argument is the
// bucket from 0 to 5 when it comes from the game-start report, not the raw amount.
#define VW_MILESTONE(N)                                                                                \
    void FirebaseService::OnFirstFinishNormalLevel##N(int coinNum, int pipeSkinNum, int bgNum) {       \
        static const NameProvider name = FixedName("game_finish_" #N);                                 \
        LogEvent(name, {{Para1, coinNum}, {Para2, pipeSkinNum}, {Para3, bgNum}});                      \
    }
VW_MILESTONE(100)
VW_MILESTONE(200)
VW_MILESTONE(300)
VW_MILESTONE(500)
VW_MILESTONE(1000)
VW_MILESTONE(1500)
VW_MILESTONE(2000)
#undef VW_MILESTONE

void FirebaseService::OnGameStartCheckCoins(int coinNum) {
    // Here the range is put into the event name, unlike the milestones, which carry a bucket as a
    // parameter: 12345 coins send "player_gold_coin_10000".
    static constexpr std::array<int, 31> thresholds = CoinThresholds();
    LogEvent(NumberedName("player_gold_coin_{0}", Threshold(thresholds, coinNum)), {});
}

void FirebaseService::OnGameStartCheckLevel(int level) {
    // Level 1700 sends "finish_1500", and anything from 6000 up sends "finish_6000".
    static constexpr std::array<int, 31> thresholds = LevelThresholds();
    LogEvent(NumberedName("finish_{0}", Threshold(thresholds, level)), {});
}

void FirebaseService::OnGameStartShopDataInfo(ShopData& shopData) {
    // An item that cannot be found is reported as 0, the same as a locked one.
    auto flag = [](const ItemData* item) { return item && item->unlocked ? 1 : 0; };
    // Ids count from 0 and names from 1, so id 0 is reported as "bg1_info". The special
    // backgrounds follow the ordinary ones in the same id range, and the pipe skins below are
    // numbered the same way.
    for (int id = 0; id < ShopData::BackgroundCount + ShopData::SpBackgroundCount; ++id)
        LogEvent(NumberedName("bg{0}_info", id + 1), {{Para1, flag(shopData.GetBackgroundData(id))}});
    for (int id = 0; id < ShopData::PipeSkinCount + ShopData::SpPipeSkinCount; ++id)
        LogEvent(NumberedName("bottle_skin{0}_info", id + 1), {{Para1, flag(shopData.GetPipeSkinData(id))}});
    // The palette index is also one lower than the number in the name: palette 1 is "water_skin2"
    // and palette 2, below, is "water_skin3". Palette 0 is not reported.
    for (int color = 0; color < 4; ++color)
        LogEvent(NumberedName("water_skin2_{0}_info", color + 1), {{Para1, flag(shopData.GetPaletteColorData(1, color))}});
    for (int color = 0; color < 4; ++color)
        LogEvent(NumberedName("water_skin3_{0}_info", color + 1), {{Para1, flag(shopData.GetPaletteColorData(2, color))}});
}

// ---- the events: one line each --------------------------------------------------------------
// VW_EVENT0 sends a fixed name without parameters; VW_EVENT_PARA1 one "para_1" of its int
// argument; VW_LEVEL_EVENT a name holding the level, for levels up to 200.

#define VW_EVENT0(Op, Name)                                        \
    void FirebaseService::Op() {                                   \
        static const NameProvider name = FixedName(Name);          \
        Send(name);                                                \
    }
// The cast lets the same macro serve ints and enums. For an enum the underlying number is sent, so
// its values must keep their meaning for the reports to stay comparable.
#define VW_EVENT_PARA1(Op, Type, Name)                             \
    void FirebaseService::Op(Type value) {                         \
        static const NameProvider name = FixedName(Name);          \
        LogEvent(name, {{Para1, static_cast<int>(value)}});        \
    }
// The pattern must contain {0}; without it all levels would share one event name.
#define VW_LEVEL_EVENT(Op, Pattern) \
    void FirebaseService::Op(int level) { SendLevelEvent(Pattern, level); }

// Play.
VW_EVENT_PARA1(OnNormalLevelStart, int, "game_normal_start")
VW_EVENT_PARA1(OnNormalLevelWin, int, "game_normal_win")
VW_EVENT_PARA1(OnNormalLevelReset, int, "game_normal_reset")
VW_EVENT_PARA1(OnNormalLevelUseTap, int, "game_normal_bottom_prop")
VW_EVENT_PARA1(OnNormalLevelAddPipe, int, "game_normal_extra_bottle")
VW_EVENT_PARA1(OnPropUse, PropItemType, "game_item_use")
VW_EVENT_PARA1(OnPropBuy, PropItemType, "game_item_buy")
VW_EVENT0(OnAnyLevelWin, "player_win_any_level")

void FirebaseService::OnLevelStart(int level) {
    // Built on the first call and reused by later ones. The level travels as a parameter here, so
    // the limit of 200 on numbered names does not apply.
    static const NameProvider name = FixedName("Level_Start");
    LogEvent(name, {{LevelIdx, level}});
}

void FirebaseService::OnLevelEnd(int level, int bottleId, int backgroundId, int duration) {
    static const NameProvider name = FixedName("Level_End");
    LogEvent(name, {{LevelIdx, level}, {BottleId, bottleId}, {BackgroundId, backgroundId}, {Duration, duration}});
}

void FirebaseService::OnLevelRestart(int levelId, int duration) {
    static const NameProvider name = FixedName("Level_Restart");
    LogEvent(name, {{LevelIdx, levelId}, {Duration, duration}});
}

void FirebaseService::OnPropsUse(const std::string& which, int level) {
    static const NameProvider name = FixedName("Props_Use");
    LogEvent(name, {{Which, which}, {LevelIdx, level}});
}

void FirebaseService::OnFreeGift(const std::string& result, int levelId) {
    static const NameProvider name = FixedName("Free_Gift");
    LogEvent(name, {{Result, result}, {LevelIdx, levelId}});
}

// The daily challenge and the pet.
VW_EVENT_PARA1(OnDailyChallengeWin5, int, "game_daily_win5")
VW_EVENT_PARA1(OnDailyChallengeWin15, int, "game_daily_win15")
VW_EVENT_PARA1(OnDailyChallengeWin30, int, "game_daily_win30")
VW_EVENT_PARA1(OnDogLevelWin1, int, "game_pet_win1")
VW_EVENT_PARA1(OnDogLevelWin2, int, "game_pet_win2")
VW_EVENT_PARA1(OnDogLevelWin3, int, "game_pet_win3")
VW_EVENT0(OnClickTrophies, "Click_Trophies")

void FirebaseService::OnClickDailyChallenge(int level) {
    static const NameProvider name = FixedName("Click_DailyChallenge");
    LogEvent(name, {{LevelIdx, level}});
}

void FirebaseService::OnDailyStart(const std::string& date) {
    static const NameProvider name = FixedName("Daily_Start");
    // Daily events are told apart by this date text, which is passed on as given, where the
    // ordinary level events use level_idx.
    LogEvent(name, {{Date, date}});
}

void FirebaseService::OnDailyRestart(const std::string& date) {
    static const NameProvider name = FixedName("Daily_Restart");
    LogEvent(name, {{Date, date}});
}

void FirebaseService::OnDailyPropsUse(const std::string& which, const std::string& date) {
    static const NameProvider name = FixedName("Daily_Props_Use");
    LogEvent(name, {{Which, which}, {Date, date}});
}

void FirebaseService::OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason,
                                 int wins) {
    // The failure reason is sent whatever the result is, so a caller reporting a win has to supply
    // some text for it as well.
    static const NameProvider name = FixedName("Daily_End");
    LogEvent(name, {{Date, date}, {Result, result}, {FailureReason, failureReason}, {Wins, wins}});
}

void FirebaseService::OnGetDailyTrophy(const std::string& which) {
    static const NameProvider name = FixedName("Daily_Trophies");
    LogEvent(name, {{Which, which}});
}

void FirebaseService::OnDailyRevive(const std::string& which, const std::string& date) {
    static const NameProvider name = FixedName("Daily_Revive");
    LogEvent(name, {{Which, which}, {Date, date}});
}

// The experiments.
VW_LEVEL_EVENT(OnNewLevelTypeSStart, "test_level_type_S_start_{0}")
VW_LEVEL_EVENT(OnNewLevelTypeAStart, "test_level_type_A_start_{0}")
VW_LEVEL_EVENT(OnNewLevelTypeBStart, "test_level_type_B_start_{0}")
VW_LEVEL_EVENT(OnNewLevelTypeSWin, "test_level_type_S_win_{0}")
VW_LEVEL_EVENT(OnNewLevelTypeAWin, "test_level_type_A_win_{0}")
VW_LEVEL_EVENT(OnNewLevelTypeBWin, "test_level_type_B_win_{0}")
VW_EVENT0(OnNewLevelTypeSInterShow, "test_level_type_S_inter_success")
VW_EVENT0(OnNewLevelTypeAInterShow, "test_level_type_A_inter_success")
VW_EVENT0(OnNewLevelTypeBInterShow, "test_level_type_B_inter_success")
VW_EVENT0(OnNewLevelTypeSRewardShow, "test_level_type_S_simulate")
VW_EVENT0(OnNewLevelTypeARewardShow, "test_level_type_A_simulate")
VW_EVENT0(OnNewLevelTypeBRewardShow, "test_level_type_B_simulate")
VW_LEVEL_EVENT(OnLessAdGroupSNormalStart, "test_brazil_inter_S_level_start_{0}")
VW_LEVEL_EVENT(OnLessAdGroupANormalStart, "test_brazil_inter_A_level_start_{0}")
VW_LEVEL_EVENT(OnLessAdGroupSNormalWin, "test_brazil_inter_S_level_win_{0}")
VW_LEVEL_EVENT(OnLessAdGroupANormalWin, "test_brazil_inter_A_level_win_{0}")
VW_EVENT0(OnLessAdGroupSInterShow, "test_brazil_inter_S_inter_success")
VW_EVENT0(OnLessAdGroupAInterShow, "test_brazil_inter_A_inter_success")
VW_EVENT0(OnLessAdGroupSRewardShow, "test_brazil_inter_S_simulate")
VW_EVENT0(OnLessAdGroupARewardShow, "test_brazil_inter_A_simulate")
VW_LEVEL_EVENT(OnNewUserNormalLevelStart, "loss_level_start_{0}")
VW_LEVEL_EVENT(OnNewUserNormalLevelWin, "loss_level_win_{0}")
VW_LEVEL_EVENT(OnNoDogGroupSNormalStart, "test_pet_S_level_start_{0}")
VW_LEVEL_EVENT(OnNoDogGroupANormalStart, "test_pet_A_level_start_{0}")
VW_LEVEL_EVENT(OnNoDogGroupSNormalWin, "test_pet_S_level_win_{0}")
VW_LEVEL_EVENT(OnNoDogGroupANormalWin, "test_pet_A_level_win_{0}")
VW_EVENT0(OnNoDogGroupSInterShow, "test_pet_S_inter_success")
VW_EVENT0(OnNoDogGroupAInterShow, "test_pet_A_inter_success")
VW_EVENT0(OnNoDogGroupSRewardShow, "test_pet_S_simulate")
VW_EVENT0(OnNoDogGroupARewardShow, "test_pet_A_simulate")

void FirebaseService::OnLessAdGroupSInterFail(InterShowFailReason reason) {
    // Goes through SendFailEvent, so this count covers two failure reasons and not all failed
    // attempts.
    static const NameProvider name = FixedName("test_brazil_inter_S_inter_fail");
    SendFailEvent(name, reason);
}

void FirebaseService::OnLessAdGroupAInterFail(InterShowFailReason reason) {
    static const NameProvider name = FixedName("test_brazil_inter_A_inter_fail");
    SendFailEvent(name, reason);
}

// Advertising, attribution and the shop.
VW_EVENT_PARA1(OnRewardAdShow, RewardADType, "simulate_ad_where")
VW_EVENT0(OnOpenAdShow, "OpenAd_Show")
VW_EVENT0(OnInterShowSuccess, "inter_ad_success")
VW_EVENT0(OnClickSetting, "Click_Setting")
VW_EVENT0(OnClickShop, "Click_Shop")

void FirebaseService::OnInterShowFail(InterShowFailReason reason) {
    // Sends the general event alone. The group events above are separate calls, and nothing here
    // triggers them.
    static const NameProvider name = FixedName("inter_ad_fail");
    SendFailEvent(name, reason);
}

void FirebaseService::OnRewardShow(const std::string& where) {
    static const NameProvider name = FixedName("Reward_Show");
    LogEvent(name, {{Where, where}});
}

void FirebaseService::OnInterShow(const std::string& where, int levelId) {
    static const NameProvider name = FixedName("Inter_Show");
    LogEvent(name, {{Where, where}, {LevelIdx, levelId}});
}

void FirebaseService::OnChangeBottle(int bottleId) {
    static const NameProvider name = FixedName("Change_Bottle");
    LogEvent(name, {{BottleId, bottleId}});
}

void FirebaseService::OnChangeBackground(int backgroundId) {
    static const NameProvider name = FixedName("Change_Background");
    LogEvent(name, {{BackgroundId, backgroundId}});
}

void FirebaseService::OnBuyBottle(int bottleSum) {
    // The argument goes out as a sum, not as the id of the bottle bought; the id has its own
    // parameter in OnChangeBottle.
    static const NameProvider name = FixedName("Buy_Bottle");
    LogEvent(name, {{BottleSum, bottleSum}});
}

void FirebaseService::OnBuyBackground(int backgroundSum) {
    static const NameProvider name = FixedName("Buy_Background");
    LogEvent(name, {{BackgroundSum, backgroundSum}});
}

void FirebaseService::OnFirstGetOfferWallAttribution(const std::string& value) {
    // Event and parameter carry the same text. This method keeps no memory of earlier calls, so
    // sending it only the first time is up to the caller.
    static const NameProvider name = FixedName("offerwall_attribution");
    LogEvent(name, {{OfferWallAttribution, value}});
}

void FirebaseService::OnOfferWallAttributionChanged(const std::string& value) {
    static const NameProvider name = FixedName("offerwall_attribution_changed");
    LogEvent(name, {{OfferWallAttributionChanged, value}});
}

void FirebaseService::OnGetAttributionPlatform(const std::string& platform) {
    static const NameProvider name = FixedName("attribution_platform");
    LogEvent(name, {{AttributionPlatform, platform}});
}

// The hard-level test, which nothing in the game calls.
VW_EVENT0(OnNewUserA, "a_hard_level_test_new_user")
VW_EVENT0(OnNewUserB, "b_hard_level_test_new_user")
VW_EVENT_PARA1(OnRewardAdShowA, int, "a_hard_level_test_stimulate_ad")
VW_EVENT_PARA1(OnRewardAdShowB, int, "b_hard_level_test_stimulate_ad")
VW_EVENT0(OnInterAdShowA, "a_hard_level_test_total_screen_ad")
VW_EVENT0(OnInterAdShowB, "b_hard_level_test_total_screen_ad")
VW_EVENT_PARA1(OnNormalWinA, int, "a_hard_level_test_total_normal_win")
VW_EVENT_PARA1(OnNormalWinB, int, "b_hard_level_test_total_normal_win")
VW_EVENT_PARA1(OnHardLevelResetA, int, "a_hard_level_test_hard_level_reset")
VW_EVENT_PARA1(OnHardLevelResetB, int, "b_hard_level_test_reset")
VW_EVENT_PARA1(OnHardLevelAddPipeA, int, "a_hard_level_test_extra_bottle")
VW_EVENT_PARA1(OnHardLevelAddPipeB, int, "b_hard_level_test_extra_bottle")
VW_EVENT_PARA1(OnHardLevelUseTapA, int, "a_hard_level_test_bottom_prop")
VW_EVENT_PARA1(OnHardLevelUseTapB, int, "b_hard_level_test_bottom_prop")
VW_EVENT_PARA1(OnHardLevelUserHintB, int, "b_hard_level_test_hint")
VW_EVENT_PARA1(OnHardLevelSkipB, int, "b_hard_level_test_pass")

#undef VW_EVENT0
#undef VW_EVENT_PARA1
#undef VW_LEVEL_EVENT
