// The list and cell bases: cells made from the template onto their pages, taps selecting, the
// selection mark moving, locked cells ignored.
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/ScrollView/SVCtrlBase.h"

namespace {

constexpr const char* CellTemplate = "Prefab/Test/ListCell";

// The using lines put the base's item calls within reach of the tests. SelectItem counts before
// passing the call on, so Selections shows that a tap went through the virtual method, whatever
// the base then does with it.
struct TestList : SVCtrlBase {
    using SVCtrlBase::ClearItems;
    using SVCtrlBase::CreateItem;
    int Selections = 0;
    void SelectItem(ItemBase* item) override {
        ++Selections;
        SVCtrlBase::SelectItem(item);
    }
};

class ItemListBase : public ::testing::Test {
public:
    void SetUp() override {
        // The builder wires the button, picture and mark itself: the button sits on the cell's
        // root, the other two are child objects.
        eng::TemplateRegistry::Instance().Register(CellTemplate, [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Cell", parent);
            auto* cell = root->AddComponent<ItemBase>();
            cell->Button = root->AddComponent<eng::Button>();
            cell->Image = scene.CreateObject<eng::RectTransform>("Picture", root)->AddComponent<eng::Image>();
            cell->Selected = scene.CreateObject<eng::RectTransform>("Mark", root);
            return root;
        });
        eng::SceneObject* object = Scene.CreateObject<eng::RectTransform>("List");
        List = object->AddComponent<TestList>();
        List->itemTemplate = CellTemplate;
        for (const char* name : {"Page0", "Page1"})
            List->contents.emplace_back(
                static_cast<eng::RectTransform*>(Scene.CreateObject<eng::RectTransform>(name, object)->GetTransform()));
        // Only record 2 is locked, and the tap test relies on that index.
        for (int i = 0; i < 4; ++i) {
            Records[i].id = i;
            Records[i].unlocked = i != 2;
        }
    }
    // The registry is a shared instance that outlives the fixture, so a template left in it would
    // still be there for later tests.
    void TearDown() override { eng::TemplateRegistry::Instance().Unregister(CellTemplate); }

    eng::Scene Scene;
    TestList* List = nullptr;
    // Cells point at these records instead of copying them, so the array has to last as long as
    // the cells.
    ItemData Records[4];
};

TEST_F(ItemListBase, CellsGoOnTheirPagesInOrderInThePlainLook) {
    ItemBase* a = List->CreateItem(0, &Records[0]);
    ItemBase* b = List->CreateItem(1, &Records[1]);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->GetTransform()->Parent(), List->contents[0].Get());
    EXPECT_EQ(b->GetTransform()->Parent(), List->contents[1].Get());
    ASSERT_EQ(List->Items.size(), 2u);
    EXPECT_EQ(List->Items[0].Get(), a);
    EXPECT_EQ(a->ItemData, &Records[0]);
    EXPECT_FALSE(a->IsSelected());
    EXPECT_TRUE(a->Image->GetSceneObject()->ActiveSelf());
    EXPECT_EQ(List->SelectedItem.Get(), nullptr);
}

// The list has pages 0 and 1, so 2 is one past the end and -1 one before the start. Page 0 is
// valid in the last call, which leaves the missing template as the only cause of the refusal. The
// child count shows that nothing half-built stays on the page.
TEST_F(ItemListBase, NoCellWithoutAPageOrATemplate) {
    EXPECT_EQ(List->CreateItem(2, &Records[0]), nullptr);
    EXPECT_EQ(List->CreateItem(-1, &Records[0]), nullptr);
    List->itemTemplate = "Prefab/Test/Missing";
    EXPECT_EQ(List->CreateItem(0, &Records[0]), nullptr);
    EXPECT_TRUE(List->Items.empty());
    EXPECT_EQ(List->contents[0]->GetSceneObject()->GetTransform()->ChildCount(), 0u);
}

TEST_F(ItemListBase, TapsMoveTheMarkAndLockedCellsAreIgnored) {
    ItemBase* cells[4];
    // Records 0 and 1 go on page 0, 2 and 3 on page 1, so moving the mark from cell 1 to cell 3
    // crosses pages.
    for (int i = 0; i < 4; ++i)
        cells[i] = List->CreateItem(i < 2 ? 0 : 1, &Records[i]);

    cells[1]->Button->Press();
    EXPECT_EQ(List->Selections, 1) << "a tap goes through the list's own selection";
    EXPECT_EQ(List->SelectedItem.Get(), cells[1]);
    EXPECT_TRUE(cells[1]->IsSelected());

    cells[3]->Button->Press();
    EXPECT_EQ(List->SelectedItem.Get(), cells[3]);
    EXPECT_FALSE(cells[1]->IsSelected());
    EXPECT_TRUE(cells[3]->IsSelected());

    cells[2]->Button->Press();  // locked
    // A null selection does not clear the current one.
    List->SelectItem(nullptr);
    EXPECT_EQ(List->SelectedItem.Get(), cells[3]);
    EXPECT_FALSE(cells[2]->IsSelected());
    EXPECT_TRUE(cells[3]->IsSelected());

    // A record unlocked elsewhere is selectable at once: the cell reads the shared record.
    Records[2].unlocked = true;
    cells[2]->Button->Press();
    EXPECT_EQ(List->SelectedItem.Get(), cells[2]);
    EXPECT_FALSE(cells[3]->IsSelected());
}

TEST_F(ItemListBase, ClearingDestroysTheCellsAndForgetsTheSelection) {
    ItemBase* cell = List->CreateItem(0, &Records[0]);
    List->SelectItem(cell);
    // The handle reads null once its object is gone, which a raw pointer could not show. Pending
    // destruction is flushed before it is checked.
    eng::Handle<ItemBase> handle = cell;
    List->ClearItems();
    Scene.FlushDestroyed();
    EXPECT_TRUE(List->Items.empty());
    EXPECT_EQ(List->SelectedItem.Get(), nullptr);
    EXPECT_EQ(handle.Get(), nullptr);
}

} // namespace
