/*
 * Checks transform arithmetic against values worked out by hand, then the tree operations built on
 * it: reparenting, sibling order and change hooks. World values are derived from local ones
 * through the parent, so the tests set one kind and read the other. Tests that concern hooks read
 * them from the Recorder log or from counters in a derived transform. gtest builds a new fixture
 * for each test, so object names and root order start afresh.
 */
#include <gtest/gtest.h>

#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

// Compares axis by axis with a small tolerance, because float sines and cosines of angles such as
// 90 degrees are not exact. EXPECT does not stop the test, so one failure can report all three
// axes under the same label.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

TEST_F(SceneTest, WorldValuesComposeDownTheTree) {
    Transform* parent = scene.CreateObject("P")->GetTransform();
    parent->SetLocalPosition({10, 0, 1});
    parent->SetLocalEulerAngles({0, 0, 90});
    parent->SetLocalScale({2, 2, 1});
    Transform* child = scene.CreateObject("C", parent->GetSceneObject())->GetTransform();
    child->SetLocalPosition({1, 0, 2});
    child->SetLocalEulerAngles({0, 0, 30});
    // Scale comes first, then rotation, then translation: (1, 0, 2) scaled by (2, 2, 1) is (2, 0,
    // 2), turned by 90 degrees is (0, 2, 2), and moved by (10, 0, 1) is (10, 2, 3). The angles add
    // up to 90 + 30 = 120.
    ExpectNear(child->Position(), {10, 2, 3}, "position");
    EXPECT_NEAR(child->RotationZ(), 120.0f, 1e-4f);
    ExpectNear(child->LossyScale(), {2, 2, 1}, "scale");
    ExpectNear(child->InverseTransformPoint(child->TransformPoint({3, 4, 5})), {3, 4, 5}, "round trip");

    // The setter runs the same steps backwards: (10, 6, 0) minus (10, 0, 1) is (0, 6, -1), turned
    // back by 90 degrees is (6, 0, -1), and divided by the scale is (3, 0, -1).
    child->SetPosition({10, 6, 0});
    ExpectNear(child->LocalPosition(), {3, 0, -1}, "set world position");
    // A world angle of 0 under a parent at 90 needs a local angle of -90, and it is expected in
    // that signed form, not as 270.
    child->SetRotationZ(0);
    EXPECT_NEAR(child->LocalEulerAngles().z, -90.0f, 1e-4f);
}

TEST_F(SceneTest, ReparentingKeepsWorldValuesOrLocalOnesAsAsked) {
    struct Case {
        Vector3 ParentPosition;
        float ParentRotation;
        Vector3 ParentScale;
    };
    const Case cases[] = {
        {{0, 0, 0}, 0, {1, 1, 1}},
        {{5, -3, 2}, 0, {1, 1, 1}},
        {{5, -3, 0}, 90, {1, 1, 1}},
        {{-2, 7, 0}, 45, {2, 0.5f, 1}},
    };
    for (const Case& c : cases) {
        SceneObject* newParent = scene.CreateObject("NewParent");
        newParent->GetTransform()->SetLocalPosition(c.ParentPosition);
        newParent->GetTransform()->SetLocalEulerAngles({0, 0, c.ParentRotation});
        newParent->GetTransform()->SetLocalScale(c.ParentScale);
        Transform* kept = scene.CreateObject("Kept")->GetTransform();
        kept->SetLocalPosition({1, 2, 3});
        kept->SetLocalEulerAngles({0, 0, 10});
        Transform* local = scene.CreateObject("Local")->GetTransform();
        local->SetLocalPosition({1, 2, 3});

        kept->SetParent(newParent->GetTransform(), true);
        ExpectNear(kept->Position(), {1, 2, 3}, "world kept");
        EXPECT_NEAR(kept->RotationZ(), 10.0f, 1e-4f);
        // World scale is compared under unturned parents. In the last row a 45 degree turn meets
        // the uneven scale (2, 0.5, 1), and undoing that for an object turned by 10 degrees would
        // take a shear, which a scale per axis cannot express. The condition also skips the 90
        // degree row.
        if (c.ParentRotation == 0)
            ExpectNear(kept->LossyScale(), {1, 1, 1}, "scale kept");
        local->SetParent(newParent->GetTransform(), false);
        ExpectNear(local->LocalPosition(), {1, 2, 3}, "local kept");

        // The way back to a root must restore the world position too, this time from local values
        // computed under the turned and scaled parent.
        kept->SetParent(nullptr, true);
        ExpectNear(kept->Position(), {1, 2, 3}, "back to a root");
        EXPECT_EQ(kept->GetSceneObject()->Parent(), nullptr);
        scene.DestroyImmediate(newParent);
        scene.DestroyImmediate(kept->GetSceneObject());
    }
}

TEST_F(SceneTest, ReparentingUnderAnInactiveParentDisablesAndBackEnables) {
    SceneObject* hidden = scene.CreateObject("Hidden");
    hidden->SetActive(false);
    Recorder* recorder = Make("R");
    // Drops what Make logged, so that just the two parent changes are compared. The object itself
    // stays active; its hooks come from the state of the parent above it.
    log.clear();
    recorder->GetSceneObject()->SetParent(hidden);
    recorder->GetSceneObject()->SetParent(nullptr);
    EXPECT_EQ(log, (HookLog{"R:OnDisable", "R:OnEnable"}));
}

TEST_F(SceneTest, ParentingUnderItselfOrADescendantIsAnAssert) {
    SceneObject* a = scene.CreateObject("A");
    SceneObject* b = scene.CreateObject("B", a);
    // Hanging A under its own child would close a loop in the tree. The throw must come before any
    // link is changed, which the last check confirms from B's side.
    EXPECT_THROW(a->SetParent(b), AssertionError);
    EXPECT_THROW(a->SetParent(a), AssertionError);
    EXPECT_EQ(b->Parent(), a);
}

// Lists child names in sibling order, so that a whole order can be compared at once.
std::vector<std::string> Names(const SceneObject* parent) {
    std::vector<std::string> names;
    for (size_t i = 0; i < parent->ChildCount(); ++i)
        names.push_back(parent->GetChild(i)->Name());
    return names;
}

TEST_F(SceneTest, SiblingOrderMovesAndClamps) {
    SceneObject* parent = scene.CreateObject("P");
    for (const char* name : {"a", "b", "c", "d"})
        scene.CreateObject(name, parent);
    auto t = [&](const char* name) { return parent->Find(name)->GetTransform(); };
    struct Step {
        std::function<void()> Do;
        std::vector<std::string> Expected;
    };
    // The steps build on one another, so their order matters. The index is the final place,
    // counted after the child is taken out: moving a to 2 in a b c d leaves b c d, then gives b c
    // a d. An index of 99 ends up last and -5 first.
    const Step steps[] = {
        {[&] { t("d")->SetAsFirstSibling(); }, {"d", "a", "b", "c"}},
        {[&] { t("d")->SetAsLastSibling(); }, {"a", "b", "c", "d"}},
        {[&] { t("a")->SetSiblingIndex(2); }, {"b", "c", "a", "d"}},
        {[&] { t("b")->SetSiblingIndex(99); }, {"c", "a", "d", "b"}},
        {[&] { t("b")->SetSiblingIndex(-5); }, {"b", "c", "a", "d"}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        steps[i].Do();
        EXPECT_EQ(Names(parent), steps[i].Expected) << "step " << i;
    }
    EXPECT_EQ(t("a")->GetSiblingIndex(), 2);

    scene.CreateObject("Root2");
    SceneObject* root3 = scene.CreateObject("Root3");
    // Roots have no parent to hold their order, so the scene's root list does: P, Root2, Root3
    // becomes Root3, P, Root2, which puts P at 1.
    root3->GetTransform()->SetAsFirstSibling();
    EXPECT_EQ(scene.RootObjects().front(), root3);
    EXPECT_EQ(parent->GetTransform()->GetSiblingIndex(), 1);
}

// A derived transform sees its parent and children change and counts changes, as a UI needs.
class WatchingTransform : public Transform {
public:
    int ParentChanges = 0;
    int ChildrenChanges = 0;

protected:
    void OnTransformParentChanged() override { ++ParentChanges; }
    void OnTransformChildrenChanged() override { ++ChildrenChanges; }
};

TEST_F(SceneTest, ADerivedTransformIsMadeWithItsObjectAndGetsTheHooks) {
    SceneObject* panel = scene.CreateObject<WatchingTransform>("Panel");
    auto* watching = panel->GetComponent<WatchingTransform>();
    ASSERT_NE(watching, nullptr);
    // The same pointer from both calls means the derived transform takes the place of the plain
    // one and is not added beside it.
    EXPECT_EQ(panel->GetTransform(), watching);
    SceneObject* child = scene.CreateObject<WatchingTransform>("Child", panel);
    SceneObject* other = scene.CreateObject<WatchingTransform>("Other");
    // Creating Child under Panel counts as one change for Panel. Child's own parent counter stays
    // at 0 for it, as the value of 1 after the later move shows.
    EXPECT_EQ(watching->ChildrenChanges, 1);
    uint64_t before = child->GetTransform()->ChangeCount();
    child->SetParent(other);
    EXPECT_EQ(child->GetComponent<WatchingTransform>()->ParentChanges, 1);
    // A move tells both ends: Panel goes from 1 to 2 for the loss, Other from 0 to 1 for the gain.
    EXPECT_EQ(watching->ChildrenChanges, 2);
    EXPECT_EQ(other->GetComponent<WatchingTransform>()->ChildrenChanges, 1);
    // The test asks just for growth, since one operation may add more than 1 to the count.
    EXPECT_GT(child->GetTransform()->ChangeCount(), before);
    before = child->GetTransform()->ChangeCount();
    child->GetTransform()->SetLocalScale({2, 2, 1});
    EXPECT_GT(child->GetTransform()->ChangeCount(), before);
}

} // namespace
} // namespace eng::test
