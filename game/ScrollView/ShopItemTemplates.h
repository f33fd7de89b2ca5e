#pragma once
// Registers the stored templates of the shop's item cells, "Prefab/Shop/PipeItem" and
// "Prefab/Shop/BackgroundItem". Safe to call more than once.
class ShopItemTemplates {
public:
    static void EnsureRegistered();
};
