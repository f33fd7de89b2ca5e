#pragma once
// A cell of the recycled vertical grid: its place in the grid and the item it shows.
namespace Utility {

class IScrollGridCell {
public:
    virtual ~IScrollGridCell() = default;
    virtual int X() const = 0;
    virtual int Y() const = 0;
    virtual int Index() const = 0;
    virtual int ObjIndex() const = 0;
    virtual void UpdatePos(int x, int y, int index) = 0;
    virtual void SetObjIndex(int objIndex) = 0;
};

} // namespace Utility
