#pragma once
// A cell of the tube-skin list: the skin's glass as its picture, with two bands of liquid in
// it; equipping makes it the current skin. From the template "Prefab/Shop/PipeItem".
#include "game/ScrollView/ItemBase.h"

class PipeItem : public ItemBase {
public:
    static constexpr const char* Template = "Prefab/Shop/PipeItem";
    // Liquid drawn through the skin's mask, each filled from the foot (tinted in the template).
    eng::Handle<eng::Image> liquidLow, liquidHigh;

    void Equip(ShopData& shop) const override;

protected:
    std::string TemplatePath() const override { return Template; }
    eng::Sprite* Picture() const override;
    void OnShow() override;
};
