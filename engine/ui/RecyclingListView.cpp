/*
 * Turns a list of row sizes into a table of row offsets and keeps objects just for the rows that
 * touch the visible stretch of the content. ReloadData builds the table, resizes the content and
 * sets the scroll position. UpdateVisible then finds the visible index range, puts rows outside it
 * back in their pool and makes, binds and places the missing ones. It runs after a reload or jump,
 * when the ScrollRect reports movement, and in LateUpdate. Each active row remembers the template
 * it came from, so that its object returns to the matching pool.
 */
#include "engine/ui/RecyclingListView.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace eng {

ScrollRect* RecyclingListView::GetScrollRect() const { return GetComponent<ScrollRect>(); }

RectTransform* RecyclingListView::Content() const {
    ScrollRect* s = GetScrollRect();
    return s ? s->content.Get() : nullptr;
}

float RecyclingListView::CellOffset(int index) const {
    return index >= 0 && index < NumberOfCells() ? m_Offsets[static_cast<size_t>(index)] : 0.0f;
}
float RecyclingListView::CellSize(int index) const {
    return index >= 0 && index < NumberOfCells() ? m_Sizes[static_cast<size_t>(index)] : 0.0f;
}

SceneObject* RecyclingListView::ActiveCellView(int index) const {
    auto it = m_Active.find(index);
    return it == m_Active.end() ? nullptr : it->second.object.Get();
}

std::vector<int> RecyclingListView::ActiveIndexes() const {
    std::vector<int> out;
    for (const auto& [i, a] : m_Active)
        if (a.object.Get())
            out.push_back(i);
    return out;
}

// The path is noted in m_LastTemplate because UpdateVisible stores it with the row, and Recycle
// later uses it to choose the pool. Pooled handles whose object has been destroyed are dropped on
// the way, and a new object is instantiated once the pool runs out.
SceneObject* RecyclingListView::GetCellView(const std::string& templatePath) {
    m_LastTemplate = templatePath;
    auto& pool = m_Pool[templatePath];
    while (!pool.empty()) {
        SceneObject* o = pool.back().Get();
        pool.pop_back();
        if (o && !o->IsDestroyed()) {
            o->SetActive(true);
            return o;
        }
    }
    RectTransform* content = Content();
    if (!content)
        return nullptr;
    SceneObject* o = GetSceneObject()->GetScene().Instantiate(templatePath, content->GetSceneObject());
    if (o)
        ++m_Created;
    return o;
}

SceneObject* RecyclingListView::MakeCell(int index) {
    if (m_Delegate) {
        // Cleared first, so a delegate that returns an object without calling GetCellView does not
        // inherit the previous row's template.
        m_LastTemplate.clear();
        return m_Delegate->GetCellView(*this, index, index);
    }
    m_LastTemplate.clear();
    auto& pool = m_Pool[""];
    SceneObject* item = nullptr;
    while (!pool.empty() && !item) {
        item = pool.back().Get();
        pool.pop_back();
        if (item && item->IsDestroyed())
            item = nullptr;
    }
    if (item) {
        item->SetActive(true);
    } else if (createItem) {
        // Content() is not null here, because UpdateVisible, the one caller, has already returned
        // without it.
        item = createItem(Content()->GetSceneObject());
        if (item)
            ++m_Created;
    }
    // Recycled items pass through here too, so bindItem must overwrite whatever the previous row
    // left on the item.
    if (item && bindItem)
        bindItem(index, item);
    return item;
}

void RecyclingListView::Place(SceneObject* item, int index) {
    auto* r = dynamic_cast<RectTransform*>(item->GetTransform());
    if (!r)
        return;
    // Rows stretch across the content and hang from its top edge.
    r->SetAnchorMin({0, 1});
    r->SetAnchorMax({1, 1});
    r->SetPivot({0.5f, 1});
    // With the anchors spread over the full width, a width delta of 0 means exactly as wide as the
    // content.
    r->SetSizeDelta({0, CellSize(index)});
    r->SetAnchoredPosition({0, -CellOffset(index)});
}

// Erases the row from m_Active, so callers that loop over that map must step past the entry first
// or collect the indexes beforehand.
void RecyclingListView::Recycle(int index) {
    auto it = m_Active.find(index);
    if (it == m_Active.end())
        return;
    if (SceneObject* o = it->second.object.Get(); o && !o->IsDestroyed()) {
        o->SetActive(false);
        m_Pool[it->second.templatePath].emplace_back(o);
    }
    m_Active.erase(it);
}

void RecyclingListView::ReloadData(float scrollPositionFactor) {
    // The iterator moves on before Recycle erases the entry; erasing from a std::map leaves the
    // other iterators valid.
    for (auto it = m_Active.begin(); it != m_Active.end();)
        Recycle((it++)->first);
    int count = m_Delegate ? m_Delegate->GetNumberOfCells(*this) : itemCount;
    count = std::max(0, count);
    m_Offsets.assign(static_cast<size_t>(count), 0.0f);
    m_Sizes.assign(static_cast<size_t>(count), 0.0f);
    float y = paddingTop;
    // Spacing goes between rows, not after the last. With paddingTop 10, rows of 100, spacing 5
    // and paddingBottom 10, three rows start at 10, 115 and 220, and the total is 330.
    for (int i = 0; i < count; ++i) {
        float s = m_Delegate ? m_Delegate->GetCellViewSize(*this, i) : (itemSize ? itemSize(i) : fixedItemSize);
        m_Offsets[static_cast<size_t>(i)] = y;
        // UpdateVisible searches the offsets as a sorted array, so a negative size counts as zero.
        m_Sizes[static_cast<size_t>(i)] = std::max(0.0f, s);
        y += m_Sizes[static_cast<size_t>(i)] + (i + 1 < count ? spacing : 0.0f);
    }
    m_TotalHeight = y + paddingBottom;
    // Must be set before the UpdateVisible call below, which does nothing until then.
    m_Loaded = true;
    if (RectTransform* content = Content()) {
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        // Hung by its top edge, the content has an anchored y of 0 at the top of the list, and y
        // grows as the list scrolls down.
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({content->SizeDelta().x, m_TotalHeight});
        if (ScrollRect* s = GetScrollRect()) {
            // Leftover velocity would carry the list away from the position set next.
            s->StopMovement();
            float view = s->ViewBounds().height;
            float scrollable = std::max(0.0f, m_TotalHeight - view);
            // A total of 1000 in a view of 400 leaves 600 to scroll, so a factor of 0.5 gives y =
            // 300. Content shorter than the view stays at 0.
            content->SetAnchoredPosition({content->AnchoredPosition().x, scrollable * std::clamp(scrollPositionFactor, 0.0f, 1.0f)});
        }
    }
    UpdateVisible(false);
}

void RecyclingListView::RefreshActiveCellViews() { UpdateVisible(true); }

void RecyclingListView::ScrollToIndex(int index) {
    RectTransform* content = Content();
    ScrollRect* s = GetScrollRect();
    // An empty list has to leave here, since the clamp below would get an upper limit of -1.
    if (!content || !s || NumberOfCells() == 0)
        return;
    index = std::clamp(index, 0, NumberOfCells() - 1);
    float scrollable = std::max(0.0f, m_TotalHeight - s->ViewBounds().height);
    s->StopMovement();
    // With ten rows of 100 in a view of 400, row 8 starts at 800 but the position stops at 600, so
    // the row shows 200 below the top.
    content->SetAnchoredPosition({content->AnchoredPosition().x, std::clamp(CellOffset(index), 0.0f, scrollable)});
    UpdateVisible(false);
}

void RecyclingListView::UpdateVisible(bool rebindAll) {
    RectTransform* content = Content();
    ScrollRect* s = GetScrollRect();
    if (!content || !s || !m_Loaded)
        return;
    float top = content->AnchoredPosition().y - margin;
    float bottom = content->AnchoredPosition().y + s->ViewBounds().height + margin;
    int n = NumberOfCells();
    // First row whose end is below the top; last row whose start is above the bottom.
    int first = static_cast<int>(std::upper_bound(m_Offsets.begin(), m_Offsets.end(), top) - m_Offsets.begin()) - 1;
    first = std::max(0, first);
    // The search finds the last row starting at or above the top, which may already have ended.
    // With rows of 100 at 115 and 220 and a top of 216, it finds the first, which ends at 215, and
    // this loop moves on to the second.
    while (first < n && CellOffset(first) + CellSize(first) <= top)
        ++first;
    // A row that starts exactly at the bottom is left out. For an empty list last is -1, so the
    // loop below does not run.
    int last = static_cast<int>(std::lower_bound(m_Offsets.begin(), m_Offsets.end(), bottom) - m_Offsets.begin()) - 1;
    last = std::min(n - 1, last);

    // Collected first because Recycle erases from the map. Rows whose object is gone are included,
    // so they get a new one below.
    std::vector<int> gone;
    for (const auto& [i, a] : m_Active)
        if (i < first || i > last || !a.object.Get())
            gone.push_back(i);
    for (int i : gone)
        Recycle(i);
    if (rebindAll)
        for (auto it = m_Active.begin(); it != m_Active.end();)
            Recycle((it++)->first);

    for (int i = first; i <= last; ++i) {
        // A row already shown is neither bound nor placed again; new sizes need ReloadData.
        if (m_Active.count(i))
            continue;
        SceneObject* item = MakeCell(i);
        if (!item) {
            Log::Error("RecyclingListView: no cell view for row " + std::to_string(i));
            // The row is not recorded, so the next pass tries it again.
            continue;
        }
        Place(item, i);
        m_Active[i] = Active{item, m_LastTemplate};
    }
}

void RecyclingListView::Start() {
    // Rows follow the content in the same frame it moves, whichever late update runs first.
    if (ScrollRect* s = GetScrollRect()) {
        Handle<RecyclingListView> self(this);
        // The listener captures a handle and checks it on each call, so it does not rely on the
        // list outliving the signal.
        s->onValueChanged.AddListener([self](Vector2) {
            if (RecyclingListView* v = self.Get(); v && v->IsActiveAndEnabled())
                v->UpdateVisible(false);
        });
    }
    // A ReloadData made before Start keeps its scroll position.
    if (!m_Loaded)
        ReloadData(0.0f);
}

// Needed beside the listener: the ScrollRect sends no signal for its first measurement, nor for a
// changed margin.
void RecyclingListView::LateUpdate() { UpdateVisible(false); }

} // namespace eng
