#pragma once
// A cell of a shop list: one catalogue item (shared with the catalogue by reference), its
// picture, the frame that marks the equipped item and a lock while the player does not own it.
// Touching the cell asks its list to select it. A component of the cell templates
// "Prefab/Shop/PipeItem" and "Prefab/Shop/BackgroundItem"; the object owns it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Data/ItemData.h"

class ShopData;
class ShopSVCtrl;

class ItemBase : public eng::Component {
public:
    // The catalogue's item; null for a cell that shows nothing yet.
    ::ItemData* ItemData = nullptr;
    eng::Handle<eng::Image> icon;
    eng::Handle<eng::SceneObject> chosenFrame;
    eng::Handle<eng::SceneObject> lockMark;
    eng::Handle<eng::Button> button;
    // The list the cell belongs to; a copy belongs to none.
    eng::Handle<ShopSVCtrl> list;

    // Shows `data`: its picture, and the lock while it is not owned.
    void SetData(::ItemData* data);
    // The equipped look: the chosen frame shows.
    virtual void OnSelected();
    // The plain look: the chosen frame hides.
    virtual void OnDeselected();
    bool IsSelected() const { return m_Selected; }
    bool IsLocked() const { return !ItemData || !ItemData->unlocked; }
    // A new cell of the same kind showing the same item, the last child of `parent`, in its
    // plain look and in no list. Null when the cell's template is not registered.
    ItemBase* CopyTo(eng::SceneObject* parent) const;
    // Makes the item the player's current one in the catalogue.
    virtual void Equip(ShopData& shop) const = 0;

protected:
    void Awake() override;
    // The stored template the cells of this kind are made from.
    virtual std::string TemplatePath() const = 0;
    virtual eng::Sprite* Picture() const = 0;
    // After SetData: what a kind shows beyond its picture.
    virtual void OnShow() {}

private:
    bool m_Selected = false;
};
