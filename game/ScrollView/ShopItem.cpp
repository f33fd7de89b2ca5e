#include "game/ScrollView/ShopItem.h"

#include "engine/scene/Scene.h"
#include "game/Data/BackgroundData.h"
#include "game/Data/PipeSkinData.h"
#include "game/Data/ShopData.h"
#include "game/Manager/PipeManager.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"

namespace {

void SetShown(const eng::Handle<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void ShopItem::Init() {
    SetShown(Selected, false);
    SetShown(Locked, IsLocked());
    if (eng::Image* picture = Image.Get())
        picture->GetSceneObject()->SetActive(!IsLocked());
}

void ShopItem::OnSelected() {
    ItemBase::OnSelected();
    SetShown(Locked, false);
}

void ShopItem::OnDeselected() {
    ItemBase::OnDeselected();
    SetShown(Locked, false);
}

void ShopItem::SetData(::ItemData* data) {
    ItemData = data;
    if (eng::Image* picture = Image.Get())
        picture->SetSprite(data ? Picture() : nullptr);
    Init();
    OnShow();
}

ShopItem* ShopItem::CopyTo(eng::SceneObject* parent) const {
    eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(TemplatePath(), parent);
    ShopItem* copy = object ? object->GetComponent<ShopItem>() : nullptr;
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

void PipeItem::Init() {
    ShopItem::Init();
    SetShown(Background, true);
    if (eng::Image* picture = Image.Get())
        picture->GetSceneObject()->SetActive(true);
}

void PipeItem::OnSelected() {
    ShopItem::OnSelected();
    SetShown(Background, true);
}

void PipeItem::OnDeselected() {
    ShopItem::OnDeselected();
    SetShown(Background, true);
}

void PipeItem::Equip(ShopData& shop) const {
    if (ItemData)
        shop.SetCurrentPipeSkinID(ItemData->id);
}

eng::Sprite* BackgroundItem::Picture() const {
    auto* background = dynamic_cast<BackgroundData*>(ItemData);
    return background ? PipeManager::ResolveSprite(background->sprite) : nullptr;
}

void BackgroundItem::Init() {
    ShopItem::Init();
    if (eng::Image* picture = Image.Get())
        picture->GetSceneObject()->SetActive(true);
}

void BackgroundItem::Equip(ShopData& shop) const {
    if (ItemData)
        shop.SetCurrentBackgroundID(ItemData->id);
}
