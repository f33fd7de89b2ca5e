#pragma once
// A cell of an item list: the catalogue record it shows (shared with the catalogue, not owned),
// its picture, the mark shown while it is the list's selected cell, and the button a tap lands
// on. The list wires the tap; a cell knows nothing of its list. The shop's cells and the
// language list's cells grow from it. A component of a cell template; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/Data/ItemData.h"

class ItemBase : public eng::Component {
public:
    // The record shown; null for a cell that shows nothing yet.
    ::ItemData* ItemData = nullptr;
    eng::Handle<eng::Image> Image;
    // The selection mark.
    eng::Handle<eng::SceneObject> Selected;
    eng::Handle<eng::Button> Button;

    // The selected look: picture and mark shown.
    virtual void OnSelected();
    // The plain look: picture shown, mark hidden.
    virtual void OnDeselected();

    // A cell without a record, or whose record is not unlocked, is never selected.
    bool IsLocked() const { return !ItemData || !ItemData->unlocked; }
    bool IsSelected() const;
};
