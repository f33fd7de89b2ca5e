#include "tests/engine/ui/UICanvasTest.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRenderer.h"

using namespace eng;

using DrawOrderTest = vw::test::UICanvasTest;

namespace {

std::vector<std::string> DrawnNames(const UICollector& c) {
    std::vector<std::string> names;
    for (const UIDrawItem& item : c.Items())
        names.push_back(item.Target->GetSceneObject()->Name());
    return names;
}

} // namespace

TEST_F(DrawOrderTest, SortingLayerThenOrderThenPlaceInTheTree) {
    // Each entry: a nested canvas (override sorting) with one image, in tree order.
    struct Entry {
        const char* name;
        const char* layer;
        int order;
    };
    const Entry entries[] = {
        {"blocker", "Blocker", 0}, {"ui5", "UI", 5},  {"bg", "BG", 100},   {"ui0a", "UI", 0},
        {"ui0b", "UI", 0},         {"uiNeg", "UI", -3}, {"coin", "UI", 900}, {"bg0", "BG", 0},
    };
    ImageAt("root image", nullptr, {0, 0}, {10, 10});
    for (const Entry& e : entries) {
        SceneObject* holder = Rect(e.name, nullptr, {0, 0}, {10, 10});
        auto* canvas = holder->AddComponent<Canvas>();
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = e.layer;
        canvas->SortingOrder = e.order;
        holder->AddComponent<Image>();
    }
    // A nested canvas that does not override draws inside its parent's group, in tree order.
    SceneObject* inner = Rect("inner", Scene.Find("Canvas/ui5"), {0, 0}, {10, 10});
    inner->AddComponent<Canvas>()->SortingOrder = -100;
    inner->AddComponent<Image>();
    ImageAt("root image 2", nullptr, {0, 0}, {10, 10});

    // Ties between canvases go by where each canvas sits in the tree (the root canvas first, as
    // it holds the others); inside one canvas, by tree order.
    UICollector collector;
    collector.Collect(Scene);
    EXPECT_EQ(DrawnNames(collector),
              (std::vector<std::string>{"bg0", "bg", "uiNeg", "root image", "root image 2", "ui0a", "ui0b", "ui5",
                                        "inner", "coin", "blocker"}));

    // Moving a sibling changes only the tie it belongs to, and the same tree always gives the same order.
    Scene.Find("Canvas/ui0b")->GetTransform()->SetAsFirstSibling();
    collector.Collect(Scene);
    auto moved = DrawnNames(collector);
    EXPECT_EQ(moved, (std::vector<std::string>{"bg0", "bg", "uiNeg", "root image", "root image 2", "ui0b", "ui0a",
                                               "ui5", "inner", "coin", "blocker"}));
    collector.Collect(Scene);
    EXPECT_EQ(DrawnNames(collector), moved);
}

TEST_F(DrawOrderTest, InactiveAndDisabledAreLeftOutAndGroupsMultiplyAlpha) {
    SceneObject* panel = Rect("panel", nullptr, {0, 0}, {100, 100});
    panel->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    SceneObject* inner = Rect("inner", panel, {0, 0}, {100, 100});
    inner->AddComponent<CanvasGroup>()->Alpha = 0.5f;
    inner->AddComponent<Image>();
    SceneObject* alone = Rect("alone", panel, {0, 0}, {100, 100});
    auto* ignoring = alone->AddComponent<CanvasGroup>();
    ignoring->Alpha = 0.8f;
    ignoring->IgnoreParentGroups = true;
    alone->AddComponent<Image>();
    ImageAt("hidden", panel, {0, 0}, {10, 10})->GetSceneObject()->SetActive(false);
    ImageAt("disabled", panel, {0, 0}, {10, 10})->SetEnabled(false);

    UICollector collector;
    collector.Collect(Scene);
    ASSERT_EQ(DrawnNames(collector), (std::vector<std::string>{"inner", "alone"}));
    EXPECT_FLOAT_EQ(collector.Items()[0].GroupAlpha, 0.25f);
    EXPECT_FLOAT_EQ(collector.Items()[1].GroupAlpha, 0.8f);
    EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(inner), 0.25f);

    // The group alpha reaches the draw list's vertex colours.
    DrawList list;
    UIRenderer renderer;
    renderer.Build(Scene, list);
    ASSERT_EQ(list.Vertices.size(), 8u);
    EXPECT_EQ(DrawVertex::Unpack(list.Vertices[0].Rgba).A8(), 64);
    EXPECT_EQ(DrawVertex::Unpack(list.Vertices[4].Rgba).A8(), 204);
}

TEST_F(DrawOrderTest, DrawListIsInScreenPixelsWithYDown) {
    Camera::SetScreenSize({1080, 1920});
    Image* image = ImageAt("img", nullptr, {0, 0}, {100, 50});
    RectOf(image->GetSceneObject())->SetAnchorMin({0, 1});
    RectOf(image->GetSceneObject())->SetAnchorMax({0, 1});
    RectOf(image->GetSceneObject())->SetPivot({0, 1});
    RectOf(image->GetSceneObject())->SetAnchoredPosition({10, -20});
    image->SetColor(Color::Red());
    DrawList list;
    UIRenderer().Build(Scene, list);
    ASSERT_EQ(list.Vertices.size(), 4u);
    float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    for (const DrawVertex& v : list.Vertices) {
        minX = std::min(minX, v.Position.x);
        maxX = std::max(maxX, v.Position.x);
        minY = std::min(minY, v.Position.y);
        maxY = std::max(maxY, v.Position.y);
        EXPECT_EQ(v.Rgba, DrawVertex::Pack(Color::Red()));
    }
    // 10 in from the left, 20 down from the top.
    EXPECT_FLOAT_EQ(minX, 10);
    EXPECT_FLOAT_EQ(maxX, 110);
    EXPECT_FLOAT_EQ(minY, 20);
    EXPECT_FLOAT_EQ(maxY, 70);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Texture, WhiteTexture);
}
