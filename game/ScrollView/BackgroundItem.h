#pragma once
// A cell of the background list: the background picture as its thumbnail; equipping makes it
// the current background. From the template "Prefab/Shop/BackgroundItem".
#include "game/ScrollView/ShopItem.h"

class BackgroundItem : public ShopItem {
public:
    static constexpr const char* Template = "Prefab/Shop/BackgroundItem";
    void Equip(ShopData& shop) const override;
    // As a shop cell, then picture shown: a locked background shows under its lock.
    void Init() override;

protected:
    std::string TemplatePath() const override { return Template; }
    eng::Sprite* Picture() const override;
};
