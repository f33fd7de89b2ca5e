#pragma once
// The shop's background list: eight normal backgrounds, then the four special ones. Choosing
// one puts it in use and re-themes the shop; the game screen takes it at once while a normal
// level is played (other modes show it at the next normal level).
#include "game/ScrollView/ShopSVCtrl.h"

class BackgroundsSVCtrl : public ShopSVCtrl {
public:
    void SelectItem(ItemBase* item) override;
    void UpdateItems() override;

protected:
    void Awake() override;
};
