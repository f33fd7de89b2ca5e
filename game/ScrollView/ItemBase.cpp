/*
 * Switches a cell's picture and selection mark, skipping a part whose handle is empty. The mark's
 * active flag is itself the selected state, which IsSelected reads back, so a cell without a mark
 * never counts as selected.
 */
#include "game/ScrollView/ItemBase.h"

namespace {

void Show(const eng::Handle<eng::Image>& image) {
    if (eng::Image* picture = image.Get())
        picture->GetSceneObject()->SetActive(true);
}

void SetShown(const eng::Handle<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* o = object.Get())
        o->SetActive(shown);
}

} // namespace

void ItemBase::OnSelected() {
    Show(Image);
    SetShown(Selected, true);
}

void ItemBase::OnDeselected() {
    Show(Image);
    SetShown(Selected, false);
}

bool ItemBase::IsSelected() const {
    eng::SceneObject* mark = Selected.Get();
    return mark && mark->ActiveSelf();
}
