#pragma once
// The analytics service: every event of the game has one operation here, which builds the
// event (its name, its parameters in their fixed order, numbers as decimal text) and hands it
// to the wrapper, which sends it or holds it until the SDK is ready. Once per launch it also
// sends the game-start report. Registered second at start-up; the locator owns it until the
// process ends.
//
// Sections of the .cpp: life cycle, sending, the game-start report, play events, daily and pet
// events, experiment events, advertising / attribution / shop events, hard-level test events.
#include <string>
#include <vector>

#include "engine/task/CancellationTokenSource.h"
#include "game/Manager/FirebaseManager.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IFirebaseService.h"

class ShopData;
struct GameStartFirebaseData;

class FirebaseService : public Vortan::VFramework::AbstractService,
                        public Vortan::Firebase::FirebaseManager,
                        public IFirebaseService {
public:
    // The game's debug switch, copied into the service when it initialises: with it on, every
    // event is echoed to the log and on the event bus.
    static inline bool DebugSwitch = false;

    ~FirebaseService() override;

    // ---- life cycle -----------------------------------------------------------------------
    // Awaits the SDK's dependency check, then listens for the game-start report.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    // The same without being awaited: the check goes on in the background.
    void Init() override;
    void DeInit() override;

    // ---- the wrapper ----------------------------------------------------------------------
    bool InitDone() const override { return FirebaseManager::InitDone(); }
    void SetDebug(bool debug) override { FirebaseManager::SetDebug(debug); }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        FirebaseManager::SetUserProperty(name, value);
    }
    // Sends (or queues) and, with the debug switch on, echoes the event on the event bus at the
    // call. Never throws.
    void LogEvent(Vortan::Firebase::NameProvider eventName,
                  std::vector<Vortan::Firebase::FirebaseParameter> parameters) override;

    // ---- the game-start report ------------------------------------------------------------
    void GameStartFirebaseEvent(const GameStartFirebaseData& data);
    void OnFirstFinishNormalLevel100(int coinNum, int pipeSkinNum, int bgNum);
    void OnFirstFinishNormalLevel200(int coinNum, int pipeSkinNum, int bgNum);
    void OnFirstFinishNormalLevel300(int coinNum, int pipeSkinNum, int bgNum);
    void OnFirstFinishNormalLevel500(int coinNum, int pipeSkinNum, int bgNum);
    void OnFirstFinishNormalLevel1000(int coinNum, int pipeSkinNum, int bgNum);
    void OnFirstFinishNormalLevel1500(int coinNum, int pipeSkinNum, int bgNum);
    void OnFirstFinishNormalLevel2000(int coinNum, int pipeSkinNum, int bgNum);
    void OnGameStartCheckCoins(int coinNum);
    void OnGameStartCheckLevel(int level);
    void OnGameStartShopDataInfo(ShopData& shopData);
    // 0 below 500 coins, then 1500, 3000, 5000, 10000; 5 from 10000 on.
    static int CoinBucket(int coins);

    // ---- the events ---------------------------------------------------------------------------
    void OnNormalLevelStart(int level) override;
    void OnNormalLevelWin(int level) override;
    void OnNormalLevelReset(int level) override;
    void OnNormalLevelUseTap(int level) override;
    void OnNormalLevelAddPipe(int level) override;
    void OnDailyChallengeWin5(int month) override;
    void OnDailyChallengeWin15(int month) override;
    void OnDailyChallengeWin30(int month) override;
    void OnDogLevelWin1(int dayOfYear) override;
    void OnDogLevelWin2(int dayOfYear) override;
    void OnDogLevelWin3(int dayOfYear) override;
    void OnNewUserA() override;
    void OnNewUserB() override;
    void OnRewardAdShowA(int showReason) override;
    void OnRewardAdShowB(int showReason) override;
    void OnInterAdShowA() override;
    void OnInterAdShowB() override;
    void OnNormalWinA(int level) override;
    void OnNormalWinB(int level) override;
    void OnHardLevelResetA(int hardLevel) override;
    void OnHardLevelResetB(int hardLevel) override;
    void OnHardLevelAddPipeA(int hardLevel) override;
    void OnHardLevelAddPipeB(int hardLevel) override;
    void OnHardLevelUseTapA(int hardLevel) override;
    void OnHardLevelUseTapB(int hardLevel) override;
    void OnHardLevelUserHintB(int hardLevel) override;
    void OnHardLevelSkipB(int hardLevel) override;
    void OnFirstGetOfferWallAttribution(const std::string& value) override;
    void OnOfferWallAttributionChanged(const std::string& value) override;
    void OnGetAttributionPlatform(const std::string& platform) override;
    void OnLevelStart(int level) override;
    void OnLevelEnd(int level, int bottleId, int backgroundId, int duration) override;
    void OnFreeGift(const std::string& result, int levelId) override;
    void OnRewardShow(const std::string& where) override;
    void OnOpenAdShow() override;
    void OnInterShow(const std::string& where, int levelId) override;
    void OnLevelRestart(int levelId, int duration) override;
    void OnPropsUse(const std::string& which, int level) override;
    void OnClickSetting() override;
    void OnClickShop() override;
    void OnChangeBottle(int bottleId) override;
    void OnBuyBottle(int bottleSum) override;
    void OnChangeBackground(int backgroundId) override;
    void OnBuyBackground(int backgroundSum) override;
    void OnClickDailyChallenge(int level) override;
    void OnDailyStart(const std::string& date) override;
    void OnClickTrophies() override;
    void OnDailyRestart(const std::string& date) override;
    void OnDailyPropsUse(const std::string& which, const std::string& date) override;
    void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason,
                    int wins) override;
    void OnGetDailyTrophy(const std::string& which) override;
    void OnDailyRevive(const std::string& which, const std::string& date) override;
    void OnNewLevelTypeSWin(int level) override;
    void OnNewLevelTypeAWin(int level) override;
    void OnNewLevelTypeBWin(int level) override;
    void OnNewLevelTypeSStart(int level) override;
    void OnNewLevelTypeAStart(int level) override;
    void OnNewLevelTypeBStart(int level) override;
    void OnNewLevelTypeSInterShow() override;
    void OnNewLevelTypeAInterShow() override;
    void OnNewLevelTypeBInterShow() override;
    void OnNewLevelTypeSRewardShow() override;
    void OnNewLevelTypeARewardShow() override;
    void OnNewLevelTypeBRewardShow() override;
    void OnLessAdGroupSInterShow() override;
    void OnLessAdGroupAInterShow() override;
    void OnLessAdGroupSInterFail(InterShowFailReason reason) override;
    void OnLessAdGroupAInterFail(InterShowFailReason reason) override;
    void OnLessAdGroupSRewardShow() override;
    void OnLessAdGroupARewardShow() override;
    void OnLessAdGroupSNormalWin(int level) override;
    void OnLessAdGroupANormalWin(int level) override;
    void OnLessAdGroupSNormalStart(int level) override;
    void OnLessAdGroupANormalStart(int level) override;
    void OnPropBuy(PropItemType type) override;
    void OnPropUse(PropItemType type) override;
    void OnRewardAdShow(RewardADType type) override;
    void OnAnyLevelWin() override;
    void OnInterShowSuccess() override;
    void OnInterShowFail(InterShowFailReason reason) override;
    void OnNewUserNormalLevelWin(int level) override;
    void OnNewUserNormalLevelStart(int level) override;
    void OnNoDogGroupSNormalWin(int level) override;
    void OnNoDogGroupANormalWin(int level) override;
    void OnNoDogGroupSNormalStart(int level) override;
    void OnNoDogGroupANormalStart(int level) override;
    void OnNoDogGroupSInterShow() override;
    void OnNoDogGroupAInterShow() override;
    void OnNoDogGroupSRewardShow() override;
    void OnNoDogGroupARewardShow() override;

private:
    void Send(const Vortan::Firebase::NameProvider& eventName) { LogEvent(eventName, {}); }
    // Events whose name holds a level: sent only for levels up to 200.
    void SendLevelEvent(const char* pattern, int level);
    void SendFailEvent(const Vortan::Firebase::NameProvider& eventName, InterShowFailReason reason);
    void ListenForGameStart();

    bool m_Listening = false;
    // Fired when the service goes, so a check still under way never resumes on a dead service.
    eng::CancellationTokenSource m_Alive;
};
