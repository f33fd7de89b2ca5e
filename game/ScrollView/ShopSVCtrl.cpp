#include "game/ScrollView/ShopSVCtrl.h"

#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"

void ShopSVCtrl::Add(ItemBase* item) {
    if (!item)
        return;
    item->list = this;
    Items.emplace_back(item);
}

bool ShopSVCtrl::Select(ItemBase* item) {
    if (!item || item->IsLocked())
        return false;
    for (const auto& handle : Items)
        if (ItemBase* other = handle.Get(); other && other != item)
            other->OnDeselected();
    item->OnSelected();
    m_Selected = item;
    if (IDataService* data = FindMainService<IDataService>())
        item->Equip(data->ShopData());
    return true;
}

bool ShopSVCtrl::ScrollTo(int id) {
    for (const auto& handle : Items)
        if (ItemBase* item = handle.Get(); item && item->ItemData && item->ItemData->id == id)
            return Select(item);
    return false;
}
