/*
 * Holds what the shop's two lists share: following the pager, refreshing cells and checking a
 * choice. While enabled, a list listens for page changes and switches hint and bottom buttons.
 * Derived lists begin their SelectItem with MarkSelected and go on only if it returns the
 * catalogue.
 */
#include "game/ScrollView/ShopSVCtrl.h"

#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIForms/ShopUIForm.h"

void ShopSVCtrl::ScrollTo(int id) {
    // This is the virtual call, so the derived list's full choice runs, not just the mark.
    if (id >= 0 && id < static_cast<int>(Items.size()))
        SelectItem(Items[static_cast<size_t>(id)].Get());
}

void ShopSVCtrl::UpdateHintText(int page) {
    for (size_t i = 0; i < hintText.size(); ++i)
        if (eng::Text* text = hintText[i].Get())
            text->GetSceneObject()->SetActive(static_cast<int>(i) == page);
    if (ShopUIForm* form = shop.Get())
        form->SetBottomButtons(page != 1);
}

void ShopSVCtrl::OnEnable() {
    ShopScrollView* pager = shopScrollView.Get();
    // A second enable without a disable between would otherwise add a second listener, and only
    // the last id is kept for removal.
    if (!pager || m_Listening)
        return;
    eng::Handle<ShopSVCtrl> self = this;
    m_PageListener = pager->onContentChange.AddListener([self](int page) {
        if (ShopSVCtrl* me = self.Get())
            me->UpdateHintText(page);
    });
    m_Listening = true;
}

void ShopSVCtrl::OnDisable() {
    if (ShopScrollView* pager = shopScrollView.Get(); pager && m_Listening)
        pager->onContentChange.RemoveListener(m_PageListener);
    m_Listening = false;
}

void ShopSVCtrl::Refresh(int current) {
    for (const auto& handle : Items)
        if (auto* item = dynamic_cast<ShopItem*>(handle.Get()))
            item->Init();
    // Init has already hidden the old mark. Keeping the old cell here would make the base
    // selection deselect it, which hides its lock too.
    SelectedItem = {};
    if (current >= 0 && current < static_cast<int>(Items.size()))
        SVCtrlBase::SelectItem(Items[static_cast<size_t>(current)].Get());
}

ShopData* ShopSVCtrl::Shop() const {
    IDataService* data = FindMainService<IDataService>();
    return data ? &data->ShopData() : nullptr;
}

ShopData* ShopSVCtrl::MarkSelected(ItemBase* item) {
    if (!item)
        return nullptr;
    SVCtrlBase::SelectItem(item);
    // The base selection gives no result, so the lock is checked again to tell the caller whether
    // the choice counted.
    return item->IsLocked() ? nullptr : Shop();
}
