#include "game/ScrollView/ShopSVCtrl.h"

#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"

void ShopSVCtrl::SelectItem(ItemBase* item) {
    if (!item || item->IsLocked())
        return;
    SVCtrlBase::SelectItem(item);
    if (auto* cell = dynamic_cast<ShopItem*>(item))
        if (IDataService* data = FindMainService<IDataService>())
            cell->Equip(data->ShopData());
}

void ShopSVCtrl::ScrollTo(int id) {
    if (id >= 0 && id < static_cast<int>(Items.size()))
        SelectItem(Items[static_cast<size_t>(id)].Get());
}
