/*
 * Answers the badge rules by comparing the player's current records, such as coins, unlock counts
 * and dates, with prices and limits. Nothing is kept between calls, so an answer follows the data
 * at once, but a badge on screen changes only when it is re-evaluated, as RefreshShopPageRedDot
 * does for the shop.
 */
#include "game/RedDot/RedDotUtils.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "game/GamePlay/BoardServices.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDataService.h"

namespace V::RedDot {

int RedDotUtils::randomPipeSkinPrice(int n) { return ShopData::RandomPipeSkinPrice(n); }

int RedDotUtils::randomBackgroundPrice(int n) { return ShopData::RandomBackgroundPrice(n); }

bool RedDotUtils::ShopPipeDot() {
    IDataService* data = FindMainService<IDataService>();
    if (!data)
        return false;
    int unlocked = data->ShopData().GetUnlockedSkinCount();
    return data->UserData().Coins >= randomPipeSkinPrice(unlocked) && unlocked < ShopData::PipeSkinCount - 1;
}

bool RedDotUtils::ShopBackgroundDot() {
    IDataService* data = FindMainService<IDataService>();
    if (!data)
        return false;
    int unlocked = data->ShopData().GetUnlockedBackgroundCount();
    // The price is asked for before the limit is tested, so the price function is also called with
    // the full count.
    return data->UserData().Coins >= randomBackgroundPrice(unlocked) && unlocked < ShopData::BackgroundCount;
}

bool RedDotUtils::DailyEventDot() {
    IDataService* data = FindMainService<IDataService>();
    if (!data)
        return false;
    const DCDayData* today = data->DailyChallengeData().TodayData;
    // Level 10 is still too early; level 11 is the first to show the dot. A missing record for
    // today counts as nothing to play.
    return today && today->Passed == 0 && data->UserData().Level > 10;
}

bool RedDotUtils::AchievementDot() {
    IAchievementService* achievements = FindMainService<IAchievementService>();
    return achievements && achievements->ReadyToCollectedNum() > 0;
}

bool RedDotUtils::ShopGetCoinDot() {
    IDataService* data = FindMainService<IDataService>();
    if (!data)
        return false;
    // The limit is inclusive: exactly 900 s after the last collection the wait is 0 and the dot
    // shows.
    return GetCoinWait(eng::Clock::Now(), data->DailyRefreshData().lastGetCoinDate) <= 0;
}

double RedDotUtils::GetCoinWait(eng::DateTime now, eng::DateTime last, double cooldown) {
    // A last time 60 s ahead of now gives 0 here instead of -60, so the wait is 900 s and not 960.
    double since = std::max((now - last).TotalSeconds(), 0.0);
    // With the default cooldown, 600 s since the last time leaves 300, and 1000 s leaves 0 rather
    // than -100.
    return since <= cooldown ? cooldown - since : 0.0;
}

bool RedDotUtils::UnFinishSpecialLevelDot() {
    IDataService* data = FindMainService<IDataService>();
    if (!data)
        return false;
    const auto& levels = data->SpecialLevelProgressData().specialLevelProgresses;
    // Stops at the first match; an empty list gives false, and a locked level never counts.
    return std::any_of(levels.begin(), levels.end(), [](const auto& l) { return l.isUnlocked && !l.isFinished; });
}

void RedDotUtils::RefreshShopPageRedDot() {
    // A badge listed under several of these types is visited once for each.
    RedDotSystem::I().NotifyAll(RedDotType::ShopPipe);
    RedDotSystem::I().NotifyAll(RedDotType::ShopBackground);
    RedDotSystem::I().NotifyAll(RedDotType::ShopGetCoin);
}

} // namespace V::RedDot
