#pragma once
// One item list of the shop (tube skins or backgrounds): its cells in order and the one that
// is selected. Selecting equips the item and puts every other cell in its plain look; a cell
// whose item the player does not own is never selected. A component of the shop screen; the
// object owns it, the cells are its children or anywhere below the screen.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/ScrollView/ItemBase.h"

class ShopSVCtrl : public eng::Component {
public:
    std::vector<eng::Handle<ItemBase>> Items;

    // Selects (equips) the cell of the item with this id; a locked item, or an id no cell
    // shows, changes nothing. True when a cell was selected.
    bool ScrollTo(int id);
    // The list's own selection: a touch on a cell lands here.
    bool Select(ItemBase* item);
    // Adds a cell to the end of the list and makes the list its owner.
    void Add(ItemBase* item);
    ItemBase* Selected() const { return m_Selected.Get(); }

private:
    eng::Handle<ItemBase> m_Selected;
};
