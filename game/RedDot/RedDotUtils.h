#pragma once
// The badge rules, their two prices and the shop's refresh. Each rule reads the records of the
// main locator's services at every call (false while a service it needs is missing). Static.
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
    // At least this long since the free coins were last taken.
    static constexpr double GetCoinSeconds = 900.0;
    static bool ShopGetCoinDot();
    static bool UnFinishSpecialLevelDot();

    // Re-evaluates the ShopPipe, ShopBackground and ShopGetCoin badges, in that order.
    static void RefreshShopPageRedDot();
};

} // namespace V::RedDot
