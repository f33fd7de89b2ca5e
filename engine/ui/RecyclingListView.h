#pragma once
// A vertical list over a ScrollRect that keeps item objects only for the rows in view (plus a
// margin) and reuses them as the list scrolls, so a list of 351 rows needs a dozen objects.
// Rows come from a delegate (count, size, cell view) or from the plain callbacks below.
// A component beside the ScrollRect; item objects live under the scroll view's content and
// are owned by the scene like any child.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace eng {

class RecyclingListView;
class RectTransform;
class SceneObject;
class ScrollRect;

// The screen that feeds a list view. GetCellView returns the row object for `dataIndex`, bound
// to its data; it takes one from the view with RecyclingListView::GetCellView(template).
class IRecyclingListViewDelegate {
public:
    virtual ~IRecyclingListViewDelegate() = default;
    virtual int GetNumberOfCells(RecyclingListView& view) = 0;
    virtual float GetCellViewSize(RecyclingListView& view, int dataIndex) = 0;
    virtual SceneObject* GetCellView(RecyclingListView& view, int dataIndex, int cellIndex) = 0;
};

class RecyclingListView : public Component {
public:
    // Pixels kept alive above and below the viewport.
    float margin = 0.0f;
    float spacing = 0.0f;
    float paddingTop = 0.0f;
    float paddingBottom = 0.0f;

    // Plain form, used when no delegate is set: count, size (fixedItemSize when itemSize is
    // empty), a factory for a new item under the content, and the binding of data to an item.
    int itemCount = 0;
    float fixedItemSize = 100.0f;
    std::function<float(int index)> itemSize;
    std::function<SceneObject*(SceneObject* content)> createItem;
    std::function<void(int index, SceneObject* item)> bindItem;

    // Not owned; the screen clears it when it goes.
    IRecyclingListViewDelegate* Delegate() const { return m_Delegate; }
    void SetDelegate(IRecyclingListViewDelegate* d) { m_Delegate = d; }

    ScrollRect* GetScrollRect() const;

    // A row object made from the stored template at `templatePath` under the content: a
    // recycled one when one is free. For delegates inside GetCellView.
    SceneObject* GetCellView(const std::string& templatePath);

    // Forgets all rows, asks for the count and sizes again, scrolls to `scrollPositionFactor`
    // (0 = top, 1 = bottom) and binds the rows in view.
    void ReloadData(float scrollPositionFactor = 0.0f);
    // Binds every row in view again (their data changed, not their number or sizes).
    void RefreshActiveCellViews();
    // Scrolls so that row `index` is at the top of the view (as far as the content allows).
    void ScrollToIndex(int index);

    int NumberOfCells() const { return static_cast<int>(m_Offsets.size()); }
    // Row start (from the content's top) and size.
    float CellOffset(int index) const;
    float CellSize(int index) const;
    // The row object now showing `index`, or null when it is out of view.
    SceneObject* ActiveCellView(int index) const;
    // Indexes in view, in order.
    std::vector<int> ActiveIndexes() const;
    // How many item objects exist (in view and waiting in the pool).
    int CreatedCount() const { return m_Created; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct Active {
        Handle<SceneObject> object;
        std::string templatePath;
    };
    RectTransform* Content() const;
    void Recycle(int index);
    void UpdateVisible(bool rebindAll);
    SceneObject* MakeCell(int index);
    void Place(SceneObject* item, int index);

    IRecyclingListViewDelegate* m_Delegate = nullptr;
    std::vector<float> m_Offsets, m_Sizes;
    float m_TotalHeight = 0.0f;
    std::map<int, Active> m_Active;
    std::map<std::string, std::vector<Handle<SceneObject>>> m_Pool;
    std::string m_LastTemplate; // of the cell view handed out last
    int m_Created = 0;
    bool m_Loaded = false;
};

} // namespace eng
