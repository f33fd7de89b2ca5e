#pragma once
// One item list of the shop (tube skins or backgrounds). Cell index equals item id: the normal
// items in id order, then the special ones. Selecting a cell equips its item. A component of
// the shop screen; the object owns it.
#include "game/ScrollView/SVCtrlBase.h"
#include "game/ScrollView/ShopItem.h"

class ShopSVCtrl : public SVCtrlBase {
public:
    // Selects (equips) the cell at index `id`; a locked item, or an index no cell has, changes
    // nothing.
    void ScrollTo(int id);
    void SelectItem(ItemBase* item) override;
};
