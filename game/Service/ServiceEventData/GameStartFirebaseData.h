#pragma once
// Sent once the analytics SDK is ready; the analytics service listens. The two records are the
// data service's live ones, not copies.
class UserFirebaseData;
class ShopData;

struct GameStartFirebaseData {
    int playerCoinNum = 0;
    int playerUnlockPipeNum = 0;
    int playerUnlockBackgroundNum = 0;
    int playerNormalLevel = 0;
    UserFirebaseData* playerFirebaseData = nullptr;
    ShopData* playerShopData = nullptr;
    bool isFirstStart = false;
    bool isDailyFirstStart = false;
};
