#pragma once
// A cell of a shop list: an item cell with a lock mark while the player does not own the item.
// `Init` puts it in its plain look from its record. The claim after a random buy shows a copy
// of the bought cell.
#include <string>

#include "game/ScrollView/ItemBase.h"

class ShopItem : public ItemBase {
public:
    eng::Handle<eng::SceneObject> Locked;

    // Mark hidden; lock shown exactly when locked; picture shown exactly when unlocked.
    virtual void Init();
    void OnSelected() override;
    void OnDeselected() override;

    // A new cell of the same kind showing the same record and picture, the last child of
    // `parent`, in its plain look and in no list. Null when the template is not registered.
    ShopItem* CopyTo(eng::SceneObject* parent) const;

protected:
    // The stored template the cells of this kind are made from.
    virtual std::string TemplatePath() const = 0;
};
