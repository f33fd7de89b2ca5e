#pragma once
// The badge rules, their two prices and the shop's refresh. Each rule reads the records of the
// main locator's services at every call (false while a service it needs is missing). Static.
#include "engine/core/DateTime.h"

namespace V::RedDot {

class RedDotUtils {
public:
    // With n unlocked items (normal and special together).
    static int randomPipeSkinPrice(int n);
    static int randomBackgroundPrice(int n);

    static bool ShopPipeDot();
    static bool ShopBackgroundDot();
    static bool DailyEventDot();
    static bool AchievementDot();
    // The shop's free coins: this many, at most once in this many seconds. The shop's button,
    // this badge and the coins-acquired achievement all read this one pair.
    static constexpr double GetCoinSeconds = 900.0;
    static constexpr int GetCoinNum = 200;
    // Seconds left before the free coins can be taken again, within 0 and `cooldown`. A
    // last time later than `now` (a clock set back) counts as `now`.
    static double GetCoinWait(eng::DateTime now, eng::DateTime last, double cooldown = GetCoinSeconds);
    static bool ShopGetCoinDot();
    static bool UnFinishSpecialLevelDot();

    // Re-evaluates the ShopPipe, ShopBackground and ShopGetCoin badges, in that order.
    static void RefreshShopPageRedDot();
};

} // namespace V::RedDot
