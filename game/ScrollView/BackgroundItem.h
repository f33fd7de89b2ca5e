#pragma once
// A cell of the background list: the background's cover picture. From
// "Prefab/Shop/BackgroundItem".
#include "game/ScrollView/ShopItem.h"

class BackgroundItem : public ShopItem {
public:
    static constexpr const char* Template = "Prefab/Shop/BackgroundItem";

    // As a shop cell, then picture shown: a locked background shows under its lock.
    void Init() override;

protected:
    std::string TemplatePath() const override { return Template; }
};
