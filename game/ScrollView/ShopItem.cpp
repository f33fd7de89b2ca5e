/*
 * Adds the lock to a cell's looks, with the exceptions for tube and background cells. Init sets
 * lock and picture from the record, while OnSelected and OnDeselected hide the lock without asking
 * the record, so a locked cell needs Init again after either.
 */
#include "game/ScrollView/ShopItem.h"

#include "engine/scene/Scene.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"

namespace {

void SetShown(const eng::Handle<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get())
        o->SetActive(shown);
}

void ShowPicture(const eng::Handle<eng::Image>& image, bool shown) {
    if (eng::Image* picture = image.Get())
        picture->GetSceneObject()->SetActive(shown);
}

} // namespace

void ShopItem::Init() {
    SetShown(Selected, false);
    SetShown(Locked, IsLocked());
    ShowPicture(Image, !IsLocked());
}

void ShopItem::OnSelected() {
    ItemBase::OnSelected();
    SetShown(Locked, false);
}

void ShopItem::OnDeselected() {
    ItemBase::OnDeselected();
    SetShown(Locked, false);
}

ShopItem* ShopItem::CopyTo(eng::SceneObject* parent) const {
    eng::SceneObject* object = GetSceneObject()->GetScene().Instantiate(TemplatePath(), parent);
    ShopItem* copy = object ? object->GetComponent<ShopItem>() : nullptr;
    if (!copy)
        return nullptr;
    copy->ItemData = ItemData;
    // The picture is not part of what Init sets, so the sprite is carried over by hand.
    if (eng::Image* from = Image.Get())
        if (eng::Image* to = copy->Image.Get())
            to->SetSprite(from->GetSprite());
    copy->Init();
    // Coming after Init, this hides the lock and shows the picture even if the record is still
    // locked.
    copy->OnDeselected();
    return copy;
}

void PipeItem::Init() {
    ShopItem::Init();
    SetShown(Background, true);
    ShowPicture(Image, true);
}

void PipeItem::OnSelected() {
    ShopItem::OnSelected();
    SetShown(Background, true);
}

void PipeItem::OnDeselected() {
    ShopItem::OnDeselected();
    SetShown(Background, true);
}

void BackgroundItem::Init() {
    // The shared step hides a locked cell's picture, so showing it has to come second.
    ShopItem::Init();
    ShowPicture(Image, true);
}
