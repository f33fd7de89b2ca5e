/*
 * Drives a recycling list through its callback form and its delegate form, and checks which rows
 * are live, where they sit and how many objects were created for them. The fixture puts the scroll
 * rect and the list on one view object and logs each bind with the item's name, so a test can tell
 * a reused object from a new one. Tests set count and size first, call ReloadData, then scroll by
 * position, by drag or by index and read back the active rows.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/RecyclingListView.h"
#include "engine/ui/ScrollRect.h"
#include "tests/engine/input/UITestScene.h"

using namespace eng;
using vw::test::PointerScript;
using vw::test::UITestScene;

namespace {

// A 200-high view at (100, 100) over rows of 100 px (the plain callback form).
class RecyclingListViewTest : public ::testing::Test {
protected:
    UITestScene world;
    PointerScript pointer{world};
    ScrollRect* scroll = nullptr;
    RecyclingListView* list = nullptr;
    std::vector<std::pair<int, std::string>> binds; // (row, item name)

    void SetUp() override {
        Image* view = world.ImageBox("View", nullptr, {100, 100, 200, 200});
        scroll = view->GetSceneObject()->AddComponent<ScrollRect>();
        scroll->horizontal = false;
        // Without inertia the content stops where a drag leaves it, so the positions read after a
        // release are exact.
        scroll->inertia = false;
        RectTransform* content = world.Box("Content", view->GetSceneObject(), {0, 0, 0, 0});
        // Stretched across the view's width and hung from its top edge with a top pivot, so the
        // anchored y equals the distance scrolled down.
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        // The height starts at 0 and is the list's to set: after ReloadData it is 50 x 100 = 5000.
        content->SetSizeDelta({0, 0});
        scroll->content = content;
        list = view->GetSceneObject()->AddComponent<RecyclingListView>();
        list->itemCount = 50;
        list->fixedItemSize = 100;
        int made = 0;
        // The counter is captured by value and lives on inside the mutable lambda; a reference
        // would dangle once SetUp returns.
        list->createItem = [this, made](SceneObject* parent) mutable {
            return world.scene.CreateObject<RectTransform>("Item" + std::to_string(made++), parent);
        };
        list->bindItem = [this](int index, SceneObject* item) { binds.emplace_back(index, item->Name()); };
    }
    // A set drops duplicates, so fewer names than rows means that two rows share one object. Each
    // row passed in must be active, as its cell is dereferenced.
    std::set<std::string> ItemsOf(const std::vector<int>& rows) const {
        std::set<std::string> names;
        for (int r : rows)
            names.insert(list->ActiveCellView(r)->Name());
        return names;
    }
};

} // namespace

TEST_F(RecyclingListViewTest, KeepsOnlyTheRowsInViewAndReusesThemAsItScrolls) {
    list->ReloadData();
    EXPECT_EQ(list->ActiveIndexes(), (std::vector<int>{0, 1}));
    EXPECT_EQ(binds, (std::vector<std::pair<int, std::string>>{{0, "Item0"}, {1, "Item1"}}));
    EXPECT_FLOAT_EQ(scroll->content->GetRect().height, 5000.0f);

    // Scroll 250 px down the list: rows 2 to 4 show (200-300 partly hidden, 400-500 partly).
    binds.clear();
    // This moves the content without any pointer event; the frame that follows lets the list catch
    // up before its rows are read.
    scroll->content->SetAnchoredPosition({0, 250});
    world.Frame();
    EXPECT_EQ(list->ActiveIndexes(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(list->CreatedCount(), 3) << "two rows were reused, one made";
    ASSERT_EQ(binds.size(), 3u);
    EXPECT_EQ(binds[0].first, 2);
    EXPECT_EQ(binds[1].first, 3);
    EXPECT_EQ(binds[2].first, 4);
    // Each row sits at its place under the content's top.
    EXPECT_FLOAT_EQ(static_cast<RectTransform*>(list->ActiveCellView(3)->GetTransform())->AnchoredPosition().y, -300.0f);

    // A drag through the whole list never needs more objects than fit in view.
    for (int i = 0; i < 30; ++i) { // 180 px a drag: past the 4800 px end
        // The first 20 px only start the drag. Thirty drags of 180 px give 5400 px, more than the
        // 4550 px left between 250 and 4800.
        pointer.Press({200, 150});
        pointer.Move({200, 170});
        pointer.Move({200, 350});
        pointer.Release({200, 350});
    }
    // A 200 px view can touch at most three 100 px rows, so this bound allows one spare object.
    EXPECT_LE(list->CreatedCount(), 4);
    auto last = list->ActiveIndexes();
    ASSERT_FALSE(last.empty());
    EXPECT_EQ(last.back(), 49) << "scrolled to the end";
    for (int r : last)
        EXPECT_FALSE(list->ActiveCellView(r) == nullptr);
    EXPECT_EQ(ItemsOf(last).size(), last.size()) << "no object shows two rows";
}

TEST_F(RecyclingListViewTest, ScrollToIndexAndReloadBindTheRightRows) {
    list->ReloadData();
    binds.clear();
    list->ScrollToIndex(10);
    EXPECT_FLOAT_EQ(scroll->content->AnchoredPosition().y, 1000.0f);
    // The view covers 1000 to 1200. Row 12 starts right at 1200 and stays out.
    EXPECT_EQ(list->ActiveIndexes(), (std::vector<int>{10, 11}));
    // Row 49 starts at 4900, but the furthest position is 5000 - 200 = 4800, so row 48 shows as
    // well.
    list->ScrollToIndex(49); // the content stops at its end
    EXPECT_FLOAT_EQ(scroll->content->AnchoredPosition().y, 4800.0f);
    EXPECT_EQ(list->ActiveIndexes(), (std::vector<int>{48, 49}));

    list->itemCount = 3;
    // Sizes are now 40, 50 and 60, taking over from the fixed 100: row 2 starts at 40 + 50 = 90,
    // and the total of 150 fits in the view.
    list->itemSize = [](int i) { return 40.0f + 10.0f * static_cast<float>(i); };
    binds.clear();
    list->ReloadData(0.0f);
    EXPECT_EQ(list->ActiveIndexes(), (std::vector<int>{0, 1, 2}));
    EXPECT_FLOAT_EQ(list->CellOffset(2), 90.0f);
    EXPECT_FLOAT_EQ(scroll->content->AnchoredPosition().y, 0.0f);
    EXPECT_LE(list->CreatedCount(), 4);

    binds.clear();
    list->RefreshActiveCellViews();
    EXPECT_EQ(binds.size(), 3u) << "a refresh binds every row in view again";
}

namespace {

// The delegate form: rows made from a stored template, as the side-level map does.
class RowsDelegate : public IRecyclingListViewDelegate {
public:
    std::vector<int> asked;
    int GetNumberOfCells(RecyclingListView&) override { return 351; }
    float GetCellViewSize(RecyclingListView&, int) override { return 330; }
    SceneObject* GetCellView(RecyclingListView& view, int dataIndex, int) override {
        asked.push_back(dataIndex);
        // Asking the view for a row by its template path, instead of creating one here, lets the
        // list hand back a row that has left the view.
        return view.GetCellView("Test/ListRow");
    }
};

} // namespace

TEST_F(RecyclingListViewTest, DelegateRowsComeFromTheTemplateAndAreRecycled) {
    TemplateRegistry::Instance().Register("Test/ListRow", [](Scene& scene, SceneObject* parent) {
        return scene.CreateObject<RectTransform>("Row", parent);
    });
    RowsDelegate rows;
    list->SetDelegate(&rows);
    list->ReloadData();
    EXPECT_EQ(list->NumberOfCells(), 351);
    // A single row of 330 fills the 200 px view, so only row 0 is requested.
    EXPECT_EQ(rows.asked, (std::vector<int>{0}));
    list->ScrollToIndex(350);
    EXPECT_EQ(list->ActiveIndexes(), (std::vector<int>{350}));
    EXPECT_EQ(list->CreatedCount(), 1) << "the row left behind was reused";
    // The delegate is a local that dies before the fixture's list does, so the list must let go of
    // it first.
    list->SetDelegate(nullptr);
}
