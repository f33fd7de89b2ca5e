#pragma once
// A cell of the tube-skin list: the skin's glass as its picture, with two bands of liquid in
// it; equipping makes it the current skin. From the template "Prefab/Shop/PipeItem".
#include "game/ScrollView/ShopItem.h"

class PipeItem : public ShopItem {
public:
    static constexpr const char* Template = "Prefab/Shop/PipeItem";
    // Liquid drawn through the skin's mask, each filled from the foot (tinted in the template).
    eng::Handle<eng::Image> liquidLow, liquidHigh;
    // The frame behind the tube.
    eng::Handle<eng::SceneObject> Background;

    // As a shop cell, then frame and picture shown: a locked skin shows under its lock.
    void Init() override;
    void OnSelected() override;
    void OnDeselected() override;

    void Equip(ShopData& shop) const override;

protected:
    std::string TemplatePath() const override { return Template; }
    eng::Sprite* Picture() const override;
    void OnShow() override;
};
