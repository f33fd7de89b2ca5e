/*
 * Sets up a vertical scroll view for a grid and works out how many columns and rows its viewport
 * takes. SetCellCount stores the count and triggers the setup, which checks its parts before it
 * changes the scroll view.
 */
#include "game/UI/Utility/ScrollGridVertical.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/SafeAreaMath.h"

namespace Utility {

// A negative count becomes 0. Setup is tried again on later calls until it succeeds.
void ScrollGridVertical::SetCellCount(int count) {
    cellCount = std::max(count, 0);
    if (!isInit)
        Init();
}

void ScrollGridVertical::Init() {
    if (!cell.Get()) {
        eng::Log::Error("未指定生成的cell");
        return;
    }
    eng::ScrollRect* scroll = GetComponent<eng::ScrollRect>();
    eng::RectTransform* viewport = scroll ? scroll->ViewRect() : nullptr;
    eng::RectTransform* content = scroll ? scroll->content.Get() : nullptr;
    if (!viewport || !content) {
        eng::Log::Error("ScrollGridVertical: no scroll view with a viewport and a content");
        return;
    }
    const eng::Rect view = viewport->GetRect();
    if (!(cellWidth > 0.0f) || !(cellHeight > 0.0f)) {
        eng::Log::Error("ScrollGridVertical: the cell has no size");
        return;
    }
    // Set after the checks, so a failed attempt can be repeated, and the scroll listener is added
    // just once.
    isInit = true;
    scrollRect = scroll;
    scroll->horizontal = false;
    scroll->vertical = true;
    // Columns round down and rows round up: with 100 x 100 cells, a 350 x 450 viewport gives 3
    // columns and 5 rows, the last partly visible. A viewport narrower than a cell still gets one
    // column.
    col = std::max(1, static_cast<int>(std::floor(view.width / cellWidth)));
    row = static_cast<int>(std::ceil(view.height / cellHeight));
    content->SetLocalScale({1, 1, 1});
    SafeAreaMath::Stretch(*content);
    eng::Handle<ScrollGridVertical> self(this);
    scroll->onValueChanged.AddListener([self](eng::Vector2 position) {
        if (ScrollGridVertical* grid = self.Get())
            grid->OnScroll(position);
    });
}

} // namespace Utility
