#pragma once
// A vertical grid of recycled cells over a scroll view: it fits as many columns as the viewport
// holds and scrolls vertically only. Creating and moving the cells is not written yet; no
// screen uses the grid. A component; the object owns it.
#include <functional>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/ScrollRect.h"
#include "game/UI/Utility/ScrollGridCell.h"

namespace Utility {

class ScrollGridVertical : public eng::Component {
public:
    // The cell template.
    eng::Handle<ScrollGridCell> cell;
    float cellWidth = 100.0f;
    float cellHeight = 100.0f;
    std::vector<std::function<void(IScrollGridCell*)>> onCellListUpdate;

    // At least 0; the first call sets the grid up.
    void SetCellCount(int count);

    int CellCount() const { return cellCount; }
    int Row() const { return row; }
    int Col() const { return col; }
    bool IsInit() const { return isInit; }

private:
    // Without a cell template, or with a cell or viewport of no size, it logs and leaves the
    // scroll view as it is.
    void Init();
    void OnScroll(eng::Vector2) {}

    int cellCount = 0;
    eng::Handle<eng::ScrollRect> scrollRect;
    int row = 0;
    int col = 0;
    std::vector<IScrollGridCell*> cellList;
    bool isInit = false;
};

} // namespace Utility
