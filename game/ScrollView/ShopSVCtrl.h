#pragma once
// One item list of the shop (tube skins or backgrounds), paged by the ShopScrollView on the
// same object: the normal items on page 0, the special ones on page 1. Cell index equals item
// id (normal items in id order, then the special ones), which the claim after a random buy
// relies on. Each page report shows the hint text of that page and shows the shop's bottom
// buttons on page 0 only. A component of the shop screen; the object owns it.
#include <map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Signal.h"
#include "engine/ui/Text.h"
#include "game/ScrollView/SVCtrlBase.h"
#include "game/ScrollView/ShopItem.h"

class ShopScrollView;
class ShopUIForm;
class ShopData;

class ShopSVCtrl : public SVCtrlBase {
public:
    // One hint per pager page.
    std::vector<eng::Handle<eng::Text>> hintText;
    eng::Handle<ShopScrollView> shopScrollView;
    // The shop whose bottom buttons the pages show and hide; none outside a shop.
    eng::Handle<ShopUIForm> shop;

    // Refreshes every cell from the catalogue and marks the item in use.
    virtual void UpdateItems() = 0;
    // Puts the item of cell `id` in use through SelectItem; it neither scrolls nor changes the
    // page. A locked item or an index no cell has changes nothing.
    void ScrollTo(int id);
    void UpdateHintText(int page);

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Builds the cells once: the normal records on page 0, then the special ones on page 1,
    // each picture from `picture`, the cell whose index is `current` selected.
    template <class TRecord, class TPicture>
    void Build(std::map<int, TRecord>& normal, std::map<int, TRecord>& special, int current, TPicture picture);
    // Init on every cell, then the base selection on the cell of `current`.
    void Refresh(int current);
    ShopData* Shop() const;
    // The base selection's marks; then the catalogue when `item` is unlocked and so goes in use,
    // else null (a locked cell changes nothing).
    ShopData* MarkSelected(ItemBase* item);
    bool built = false;

private:
    eng::SignalConnectionId m_PageListener{};
    bool m_Listening = false;
};

template <class TRecord, class TPicture>
void ShopSVCtrl::Build(std::map<int, TRecord>& normal, std::map<int, TRecord>& special, int current, TPicture picture) {
    if (built)
        return;
    built = true;
    int index = 0;
    for (auto* records : {&normal, &special}) {
        int page = records == &normal ? 0 : 1;
        for (auto& [key, record] : *records) {
            (void)key;
            ItemBase* cell = CreateItem(page, &record);
            if (auto* item = dynamic_cast<ShopItem*>(cell)) {
                if (eng::Image* image = item->Image.Get())
                    image->SetSprite(picture(page, static_cast<int>(index - (page == 0 ? 0 : normal.size()))));
                item->Init();
                if (index == current)
                    SVCtrlBase::SelectItem(item);
            }
            ++index;
        }
    }
}
