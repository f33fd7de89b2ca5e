#pragma once
// The plain grid cell: it only keeps its place and item. A component of a cell template; the
// object owns it.
#include "engine/scene/Component.h"
#include "game/UI/Utility/IScrollGridCell.h"

namespace Utility {

class ScrollGridCell : public eng::Component, public IScrollGridCell {
public:
    int X() const override { return m_X; }
    int Y() const override { return m_Y; }
    int Index() const override { return m_Index; }
    int ObjIndex() const override { return m_ObjIndex; }
    void UpdatePos(int x, int y, int index) override {
        m_X = x;
        m_Y = y;
        m_Index = index;
    }
    void SetObjIndex(int objIndex) override { m_ObjIndex = objIndex; }

private:
    int m_X = 0, m_Y = 0, m_Index = 0, m_ObjIndex = 0;
};

} // namespace Utility
