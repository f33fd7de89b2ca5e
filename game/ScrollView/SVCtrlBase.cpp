/*
 * Makes list cells, wires their taps and moves the selection between them. CreateItem passes a
 * finished cell to AddItem, whose listener calls the virtual SelectItem, so a derived list decides
 * what a tap does.
 */
#include "game/ScrollView/SVCtrlBase.h"

#include "engine/scene/Scene.h"

void SVCtrlBase::SelectItem(ItemBase* item) {
    if (!item || item->IsLocked())
        return;
    // The old cell is cleared first: when the selected cell is tapped again, both are the same
    // cell, and the other order would hide its mark.
    if (ItemBase* old = SelectedItem.Get())
        old->OnDeselected();
    item->OnSelected();
    SelectedItem = item;
}

ItemBase* SVCtrlBase::CreateItem(int page, ::ItemData* data) {
    if (page < 0 || page >= static_cast<int>(contents.size()))
        return nullptr;
    eng::RectTransform* parent = contents[static_cast<size_t>(page)].Get();
    if (!parent)
        return nullptr;
    eng::Scene& scene = GetSceneObject()->GetScene();
    eng::SceneObject* object = scene.Instantiate(itemTemplate, parent->GetSceneObject());
    if (!object)
        return nullptr;
    auto* item = object->GetComponent<ItemBase>();
    if (!item) {
        scene.Destroy(object);
        return nullptr;
    }
    item->ItemData = data;
    // A shop cell hides its lock in this look, so the shop lists call Init afterwards.
    item->OnDeselected();
    AddItem(item);
    return item;
}

void SVCtrlBase::AddItem(ItemBase* item) {
    if (!item)
        return;
    if (eng::Button* button = item->Button.Get()) {
        // With handles, a tap after the list or cell is gone does nothing.
        eng::Handle<SVCtrlBase> self = this;
        eng::Handle<ItemBase> cell = item;
        button->onClick.AddListener([self, cell] {
            if (SVCtrlBase* list = self.Get())
                list->SelectItem(cell.Get());
        });
    }
    Items.emplace_back(item);
}

void SVCtrlBase::ClearItems() {
    for (const auto& handle : Items)
        if (ItemBase* item = handle.Get())
            item->GetSceneObject()->GetScene().Destroy(item->GetSceneObject());
    Items.clear();
    SelectedItem = {};
}
