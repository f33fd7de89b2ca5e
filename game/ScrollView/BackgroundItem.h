#pragma once
// A cell of the background list: the background picture as its thumbnail; equipping makes it
// the current background. From the template "Prefab/Shop/BackgroundItem".
#include "game/ScrollView/ItemBase.h"

class BackgroundItem : public ItemBase {
public:
    static constexpr const char* Template = "Prefab/Shop/BackgroundItem";
    void Equip(ShopData& shop) const override;

protected:
    std::string TemplatePath() const override { return Template; }
    eng::Sprite* Picture() const override;
};
