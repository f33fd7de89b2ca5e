#pragma once
// The analytics service: one operation per event. No operation fails towards its caller.
// Registered second at start-up; the locator owns it. Its readiness (InitDone) is the analytics
// SDK's, which the game-start step and the splash wait for.
#include <string>

#include "game/Manager/IFirebaseManager.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"
#include "game/Service/PropItemType.h"

class IFirebaseService : public virtual Vortan::VFramework::IService,
                         public virtual Vortan::VFramework::ICanInitAsync,
                         public virtual IFirebaseManager {
public:
    virtual void OnLevelStart(int level) = 0;
    virtual void OnNormalLevelStart(int level) = 0;
    virtual void OnNewLevelTypeSStart(int level) = 0;
    virtual void OnNewLevelTypeAStart(int level) = 0;
    virtual void OnNewLevelTypeBStart(int level) = 0;
    virtual void OnLessAdGroupSNormalStart(int level) = 0;
    virtual void OnLessAdGroupANormalStart(int level) = 0;
    virtual void OnNewUserNormalLevelStart(int level) = 0;
    virtual void OnNoDogGroupSNormalStart(int level) = 0;
    virtual void OnNoDogGroupANormalStart(int level) = 0;
    virtual void OnAnyLevelWin() = 0;
    virtual void OnNormalLevelWin(int level) = 0;
    virtual void OnLevelEnd(int level, int bottleId, int backgroundId, int duration) = 0;
    virtual void OnNewLevelTypeSWin(int level) = 0;
    virtual void OnNewLevelTypeAWin(int level) = 0;
    virtual void OnNewLevelTypeBWin(int level) = 0;
    virtual void OnLessAdGroupSNormalWin(int level) = 0;
    virtual void OnLessAdGroupANormalWin(int level) = 0;
    virtual void OnNewUserNormalLevelWin(int level) = 0;
    virtual void OnNoDogGroupSNormalWin(int level) = 0;
    virtual void OnNoDogGroupANormalWin(int level) = 0;
    virtual void OnDailyStart(const std::string& date) = 0;
    virtual void OnDailyEnd(const std::string& date, const std::string& result, const std::string& failureReason,
                            int wins) = 0;
    virtual void OnDailyRestart(const std::string& date) = 0;
    virtual void OnDogLevelWin1(int dayOfYear) = 0;
    virtual void OnDogLevelWin2(int dayOfYear) = 0;
    virtual void OnDogLevelWin3(int dayOfYear) = 0;
    virtual void OnNormalLevelReset(int level) = 0;
    virtual void OnLevelRestart(int levelId, int duration) = 0;
    virtual void OnClickDailyChallenge(int level) = 0;
    virtual void OnNormalLevelUseTap(int level) = 0;
    virtual void OnNormalLevelAddPipe(int level) = 0;
    virtual void OnPropUse(PropItemType type) = 0;
    virtual void OnPropBuy(PropItemType type) = 0;
    virtual void OnPropsUse(const std::string& which, int level) = 0;
    virtual void OnDailyPropsUse(const std::string& which, const std::string& date) = 0;
    virtual void OnFreeGift(const std::string& result, int levelId) = 0;
    virtual void OnFirstGetOfferWallAttribution(const std::string& value) = 0;
    virtual void OnOfferWallAttributionChanged(const std::string& value) = 0;
    virtual void OnGetAttributionPlatform(const std::string& platform) = 0;
};
