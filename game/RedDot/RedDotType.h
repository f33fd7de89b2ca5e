#pragma once
// What a badge points at; each type but None has one rule.
enum class RedDotType : int {
    None = 0, Settings = 1, SettingShop = 2, ShopPipe = 3, DailyEvent = 4, Achievement = 5,
    ShopBackground = 6, ShopGetCoin = 7, UnFinishSpecialLevel = 8,
};
