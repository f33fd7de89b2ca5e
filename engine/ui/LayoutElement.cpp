/*
 * Queues a layout rebuild for this component's rect; without a RectTransform it does nothing.
 */
#include "engine/ui/LayoutElement.h"

#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace eng {

void LayoutElement::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(GetTransform()))
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

} // namespace eng
