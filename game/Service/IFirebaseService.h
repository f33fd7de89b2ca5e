/*
 * Declares the analytics calls as pure virtual methods, grouped by play mode, shop action, daily
 * challenge and experiment. The group or milestone usually stands in the method's name, not in an
 * argument, so the caller has to know it before choosing the call. Since the calls return void,
 * control goes straight back to play and no result can be branched on. The interface keeps no
 * state of its own, and which calls belong together for one level is left to the caller.
 */
#pragma once
// The analytics service: one operation per event, so that no caller builds an event itself.
// Every operation returns nothing and never fails towards its caller; parameters go out in
// their fixed order, numbers as decimal text. Registered second at start-up; the locator owns
// it. Its readiness (InitDone) is the analytics SDK's, which the game-start step waits for.
#include <string>

#include "game/Manager/IFirebaseManager.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"
#include "game/Service/InterShowFailReason.h"
#include "game/Service/PropItemType.h"
#include "game/Service/RewardADType.h"

// Registration and lookup need exactly this type: the locator stores a void pointer made from the
// TService pointer and GetService casts it back, so an object registered under its implementing
// class is not found here. The virtual bases also rule out a static_cast down from IService. Each
// new pure virtual has to be defined in every concrete implementation before that can be
// instantiated.
class IFirebaseService : public virtual Vortan::VFramework::IService,
                         public virtual Vortan::VFramework::ICanInitAsync,
                         public virtual IFirebaseManager {
public:
    virtual void OnNormalLevelStart(int level) = 0;
    virtual void OnNormalLevelWin(int level) = 0;
    virtual void OnNormalLevelReset(int level) = 0;
    virtual void OnNormalLevelUseTap(int level) = 0;
    virtual void OnNormalLevelAddPipe(int level) = 0;
    // The signature carries the month but no win count, so reaching the milestone is settled by
    // which of the three methods is called.
    virtual void OnDailyChallengeWin5(int month) = 0;
    virtual void OnDailyChallengeWin15(int month) = 0;
    virtual void OnDailyChallengeWin30(int month) = 0;
    // A day of the year alone names no calendar date: day 60 is 29 February in a leap year and 1
    // March in any other.
    virtual void OnDogLevelWin1(int dayOfYear) = 0;
    virtual void OnDogLevelWin2(int dayOfYear) = 0;
    virtual void OnDogLevelWin3(int dayOfYear) = 0;
    // The hard-level test; nothing in the game calls these.
    virtual void OnNewUserA() = 0;
    virtual void OnNewUserB() = 0;
    virtual void OnRewardAdShowA(int showReason) = 0;
    virtual void OnRewardAdShowB(int showReason) = 0;
    virtual void OnInterAdShowA() = 0;
    virtual void OnInterAdShowB() = 0;
    virtual void OnNormalWinA(int level) = 0;
    virtual void OnNormalWinB(int level) = 0;
    virtual void OnHardLevelResetA(int hardLevel) = 0;
    virtual void OnHardLevelResetB(int hardLevel) = 0;
    virtual void OnHardLevelAddPipeA(int hardLevel) = 0;
    virtual void OnHardLevelAddPipeB(int hardLevel) = 0;
    virtual void OnHardLevelUseTapA(int hardLevel) = 0;
    virtual void OnHardLevelUseTapB(int hardLevel) = 0;
    // Hint and skip have only a B form; there is no matching A call to pair them with.
    virtual void OnHardLevelUserHintB(int hardLevel) = 0;
    virtual void OnHardLevelSkipB(int hardLevel) = 0;
    // Install attribution.
    virtual void OnFirstGetOfferWallAttribution(const std::string& value) = 0;
    virtual void OnOfferWallAttributionChanged(const std::string& value) = 0;
    virtual void OnGetAttributionPlatform(const std::string& platform) = 0;
    // Play, advertising and the shop.
    virtual void OnLevelStart(int level) = 0;
    // Four ints in a row: swapped arguments still compile, so keep to level, bottle, background,
    // duration.
    virtual void OnLevelEnd(int level, int bottleId, int backgroundId, int duration) = 0;
    virtual void OnFreeGift(const std::string& result, int levelId) = 0;
    virtual void OnRewardShow(const std::string& where) = 0;
    virtual void OnOpenAdShow() = 0;
    virtual void OnInterShow(const std::string& where, int levelId) = 0;
    virtual void OnLevelRestart(int levelId, int duration) = 0;
    virtual void OnPropsUse(const std::string& which, int level) = 0;
    virtual void OnClickSetting() = 0;
    virtual void OnClickShop() = 0;
    virtual void OnChangeBottle(int bottleId) = 0;
    // Takes a sum where OnChangeBottle takes an id; both are ints, so the compiler does not catch
    // a mix-up.
    virtual void OnBuyBottle(int bottleSum) = 0;
    virtual void OnChangeBackground(int backgroundId) = 0;
    virtual void OnBuyBackground(int backgroundSum) = 0;
    // The daily challenge.
    virtual void OnClickDailyChallenge(int level) = 0;
    virtual void OnDailyStart(const std::string& date) = 0;
    virtual void OnClickTrophies() = 0;
    virtual void OnDailyRestart(const std::string& date) = 0;
    virtual void OnDailyPropsUse(const std::string& which, const std::string& date) = 0;
    // The first three arguments are all strings, so a swapped result and failure reason compile
    // unnoticed.
    virtual void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason,
                            int wins) = 0;
    virtual void OnGetDailyTrophy(const std::string& which) = 0;
    virtual void OnDailyRevive(const std::string& which, const std::string& date) = 0;
    // The experiments' groups; the level ones send only for levels up to 200.
    virtual void OnNewLevelTypeSWin(int level) = 0;
    virtual void OnNewLevelTypeAWin(int level) = 0;
    virtual void OnNewLevelTypeBWin(int level) = 0;
    virtual void OnNewLevelTypeSStart(int level) = 0;
    virtual void OnNewLevelTypeAStart(int level) = 0;
    virtual void OnNewLevelTypeBStart(int level) = 0;
    virtual void OnNewLevelTypeSInterShow() = 0;
    virtual void OnNewLevelTypeAInterShow() = 0;
    virtual void OnNewLevelTypeBInterShow() = 0;
    virtual void OnNewLevelTypeSRewardShow() = 0;
    virtual void OnNewLevelTypeARewardShow() = 0;
    virtual void OnNewLevelTypeBRewardShow() = 0;
    // This experiment has S and A calls only, unlike the new-level one, which also has B.
    virtual void OnLessAdGroupSInterShow() = 0;
    virtual void OnLessAdGroupAInterShow() = 0;
    virtual void OnLessAdGroupSInterFail(InterShowFailReason reason) = 0;
    virtual void OnLessAdGroupAInterFail(InterShowFailReason reason) = 0;
    virtual void OnLessAdGroupSRewardShow() = 0;
    virtual void OnLessAdGroupARewardShow() = 0;
    virtual void OnLessAdGroupSNormalWin(int level) = 0;
    virtual void OnLessAdGroupANormalWin(int level) = 0;
    virtual void OnLessAdGroupSNormalStart(int level) = 0;
    virtual void OnLessAdGroupANormalStart(int level) = 0;
    virtual void OnPropBuy(PropItemType type) = 0;
    // One letter away from OnPropsUse, which takes a string and a level; the differing parameters
    // keep one from compiling in place of the other.
    virtual void OnPropUse(PropItemType type) = 0;
    virtual void OnRewardAdShow(RewardADType type) = 0;
    virtual void OnAnyLevelWin() = 0;
    virtual void OnInterShowSuccess() = 0;
    virtual void OnInterShowFail(InterShowFailReason reason) = 0;
    virtual void OnNewUserNormalLevelWin(int level) = 0;
    virtual void OnNewUserNormalLevelStart(int level) = 0;
    virtual void OnNoDogGroupSNormalWin(int level) = 0;
    virtual void OnNoDogGroupANormalWin(int level) = 0;
    virtual void OnNoDogGroupSNormalStart(int level) = 0;
    virtual void OnNoDogGroupANormalStart(int level) = 0;
    virtual void OnNoDogGroupSInterShow() = 0;
    virtual void OnNoDogGroupAInterShow() = 0;
    virtual void OnNoDogGroupSRewardShow() = 0;
    virtual void OnNoDogGroupARewardShow() = 0;
};
