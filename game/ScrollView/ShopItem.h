#pragma once
// A cell of a shop list: an item cell with a lock mark while the player does not own the item.
// `Init` puts it in its plain look from its record. A locked cell shows its picture under the
// lock. The claim after a random buy shows a copy of the bought cell.
#include <string>

#include "engine/render/Sprite.h"
#include "game/ScrollView/ItemBase.h"

class ShopData;

class ShopItem : public ItemBase {
public:
    eng::Handle<eng::SceneObject> Locked;

    // Mark hidden; lock shown exactly when locked; picture shown exactly when unlocked.
    virtual void Init();
    void OnSelected() override;
    void OnDeselected() override;

    // Shows `data`: its picture, then Init.
    void SetData(::ItemData* data);
    // A new cell of the same kind showing the same item with the same picture, the last child
    // of `parent`, in its plain look and in no list. Null when the template is not registered.
    ShopItem* CopyTo(eng::SceneObject* parent) const;
    // Makes the item the player's current one in the catalogue.
    virtual void Equip(ShopData& shop) const = 0;

protected:
    // The stored template the cells of this kind are made from.
    virtual std::string TemplatePath() const = 0;
    virtual eng::Sprite* Picture() const = 0;
    // After SetData: what a kind shows beyond its picture.
    virtual void OnShow() {}
};
