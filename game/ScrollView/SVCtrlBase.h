#pragma once
// An item list: cells made from one stored cell template, placed on its pages (`contents`), in
// `Items` in the order they were made, and the one cell that carries the selection mark.
// Selecting moves the mark; a locked cell is never selected. The shop's lists and the language
// list grow from it. A component; its object owns it, the cells are children of its pages.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "game/ScrollView/ItemBase.h"

class SVCtrlBase : public eng::Component {
public:
    // The stored template every cell is made from ("Prefab/...").
    std::string itemTemplate;
    std::vector<eng::Handle<ItemBase>> Items;
    // The pages the cells are placed on; page 0 first.
    std::vector<eng::Handle<eng::RectTransform>> contents;
    eng::Handle<ItemBase> SelectedItem;

    // A locked or missing cell changes nothing; otherwise the mark moves from the selected cell
    // to `item`, which becomes SelectedItem.
    virtual void SelectItem(ItemBase* item);
    // Appends a cell made elsewhere to Items and lets a tap on it call SelectItem.
    void AddItem(ItemBase* item);

protected:
    // Makes a cell from the template as the last child of page `page`, showing `data` and in its
    // plain look, appends it to Items and lets a tap on it call SelectItem. Null, and nothing
    // made, when the page does not exist or the template is not registered or has no cell.
    ItemBase* CreateItem(int page, ::ItemData* data);
    // Destroys every cell and forgets the selection.
    void ClearItems();
};
