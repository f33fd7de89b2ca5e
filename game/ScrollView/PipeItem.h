#pragma once
// A cell of the tube-skin list: the skin's tube on a frame. From "Prefab/Shop/PipeItem".
#include "game/ScrollView/ShopItem.h"

class PipeItem : public ShopItem {
public:
    static constexpr const char* Template = "Prefab/Shop/PipeItem";
    // The frame behind the tube.
    eng::Handle<eng::SceneObject> Background;

    // As a shop cell, then frame and picture shown: a locked skin shows under its lock.
    void Init() override;
    void OnSelected() override;
    void OnDeselected() override;

protected:
    std::string TemplatePath() const override { return Template; }
};
