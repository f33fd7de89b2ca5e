#include "game/ScrollView/ItemBase.h"

#include "engine/scene/Scene.h"
#include "game/Data/BackgroundData.h"
#include "game/Data/PipeSkinData.h"
#include "game/Data/ShopData.h"
#include "game/Manager/PipeManager.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"
#include "game/ScrollView/ShopSVCtrl.h"

void ItemBase::Awake() {
    if (eng::Button* b = button.Get())
        b->onClick.AddListener([this] {
            if (ShopSVCtrl* owner = list.Get())
                owner->Select(this);
        });
}

void ItemBase::SetData(::ItemData* data) {
    ItemData = data;
    if (eng::Image* picture = icon.Get())
        picture->SetSprite(data ? Picture() : nullptr);
    if (eng::SceneObject* lock = lockMark.Get())
        lock->SetActive(IsLocked());
    OnShow();
}

void ItemBase::OnSelected() {
    m_Selected = true;
    if (eng::SceneObject* frame = chosenFrame.Get())
        frame->SetActive(true);
}

void ItemBase::OnDeselected() {
    m_Selected = false;
    if (eng::SceneObject* frame = chosenFrame.Get())
        frame->SetActive(false);
}

ItemBase* ItemBase::CopyTo(eng::SceneObject* parent) const {
    eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(TemplatePath(), parent);
    ItemBase* copy = object ? object->GetComponent<ItemBase>() : nullptr;
    if (!copy)
        return nullptr;
    copy->SetData(ItemData);
    copy->OnDeselected();
    return copy;
}

// ---- The two kinds -----------------------------------------------------------------------------

eng::Sprite* PipeItem::Picture() const {
    auto* skin = dynamic_cast<PipeSkinData*>(ItemData);
    return skin ? PipeManager::ResolveSprite(skin->PipeSprite) : nullptr;
}

void PipeItem::OnShow() {
    auto* skin = dynamic_cast<PipeSkinData*>(ItemData);
    eng::Sprite* mask = skin ? PipeManager::ResolveSprite(skin->MaskSprite) : nullptr;
    for (const auto& band : {liquidLow, liquidHigh})
        if (eng::Image* image = band.Get())
            image->SetSprite(mask);
}

void PipeItem::Equip(ShopData& shop) const {
    if (ItemData)
        shop.SetCurrentPipeSkinID(ItemData->id);
}

eng::Sprite* BackgroundItem::Picture() const {
    auto* background = dynamic_cast<BackgroundData*>(ItemData);
    return background ? PipeManager::ResolveSprite(background->sprite) : nullptr;
}

void BackgroundItem::Equip(ShopData& shop) const {
    if (ItemData)
        shop.SetCurrentBackgroundID(ItemData->id);
}
