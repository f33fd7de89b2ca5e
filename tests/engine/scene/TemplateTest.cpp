/*
 * Registers builder functions under path names, instantiates them by path in the fixture's scene,
 * and compares the returned tree, the hook log and the object counts with what a build should
 * give. A good build hands back its root under the given parent, and the components wake after the
 * builder has returned. When the path is unknown, the builder throws or it returns null, the
 * caller gets null plus a logged error, and the scene is as it was before the call.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Log.h"
#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

class TemplateTest : public SceneTest {
protected:
    // The builders capture `this` and sit in a registry reached through one shared Instance(), so
    // an entry left there would point at a dead fixture. This body runs before the SceneTest
    // members are destroyed. It names all three paths whichever test ran, so Unregister is also
    // called for paths that were not registered.
    ~TemplateTest() override {
        TemplateRegistry::Instance().Unregister("Prefab/Tube");
        TemplateRegistry::Instance().Unregister("Prefab/Broken");
        TemplateRegistry::Instance().Unregister("Prefab/Empty");
    }
};

TEST_F(TemplateTest, InstantiateBuildsTheTreeUnderTheParentAndWakesItAfterTheBuild) {
    TemplateRegistry::Instance().Register("Prefab/Tube", [this](Scene& s, SceneObject* parent) {
        SceneObject* root = s.CreateObject("Tube", parent);
        Recorder* recorder = root->AddComponent<Recorder>(log, "Tube");
        recorder->Field = 4; // filled in by the builder, before Awake
        s.CreateObject("Liquid", root)->AddComponent<Recorder>(log, "Liquid");
        return root;
    });
    SceneObject* board = scene.CreateObject("Board");
    SceneObject* tube = scene.Instantiate("Prefab/Tube", board);
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->Parent(), board);
    EXPECT_NE(tube->Find("Liquid"), nullptr);
    EXPECT_EQ(tube->GetComponent<Recorder>()->FieldSeenInAwake, 4);
    // Parent comes before child, and Tube gets both its hooks before Liquid gets its first. The
    // check stands before the second Instantiate, which adds hooks of its own to the same log.
    EXPECT_EQ(log, (HookLog{"Tube:Awake", "Tube:OnEnable", "Liquid:Awake", "Liquid:OnEnable"}));
    EXPECT_NE(scene.Instantiate("Prefab/Tube", board), tube); // each call is a new copy
    EXPECT_EQ(board->ChildCount(), 2u);
}

TEST_F(TemplateTest, AMissingTemplateIsAnErrorNamingThePath) {
    LogCapture capture;
    size_t objects = scene.ObjectCount();
    EXPECT_EQ(scene.Instantiate("Prefab/Nowhere"), nullptr);
    EXPECT_TRUE(capture.Contains("Prefab/Nowhere", LogLevel::Error));
    EXPECT_EQ(scene.ObjectCount(), objects);
}

TEST_F(TemplateTest, AFailedBuildLeavesNothingBehind) {
    // The return type is spelled out because the body has no return statement, and it would
    // otherwise be deduced as void.
    TemplateRegistry::Instance().Register("Prefab/Broken", [this](Scene& s, SceneObject* parent) -> SceneObject* {
        SceneObject* root = s.CreateObject("Broken", parent);
        root->AddComponent<Recorder>(log, "Broken");
        s.CreateObject("Part", root);
        s.CreateObject("Elsewhere"); // outside the tree, and still undone
        parent->AddComponent<Recorder>(log, "OnParent"); // on an object that was there before
        throw std::runtime_error("missing sprite");
    });
    TemplateRegistry::Instance().Register("Prefab/Empty", [](Scene&, SceneObject*) -> SceneObject* { return nullptr; });
    SceneObject* board = scene.CreateObject("Board");
    // Both baselines are taken once Board exists. The second count belongs to Object and not to
    // the scene, so it also shows an object that left the scene without being freed.
    size_t objects = scene.ObjectCount();
    size_t live = Object::LiveCount();
    struct Case {
        const char* Path;
        const char* Reason;
    };
    // The first builder throws after making three objects and two components, and its exception
    // text must reach the log. The second makes nothing, so its reason has to come from
    // Instantiate itself.
    for (Case c : {Case{"Prefab/Broken", "missing sprite"}, Case{"Prefab/Empty", "nothing"}}) {
        LogCapture capture;
        EXPECT_EQ(scene.Instantiate(c.Path, board), nullptr);
        EXPECT_TRUE(capture.Contains(c.Path, LogLevel::Error)) << c.Path;
        EXPECT_TRUE(capture.Contains(c.Reason, LogLevel::Error)) << c.Path;
        EXPECT_EQ(scene.ObjectCount(), objects) << c.Path;
        EXPECT_EQ(Object::LiveCount(), live) << c.Path;
        EXPECT_EQ(board->ChildCount(), 0u) << c.Path;
    }
    // Never woken, so never told it was destroyed: only their memory went.
    EXPECT_EQ(log, (HookLog{"Broken:freed", "OnParent:freed"}));
    // The one component left is Board's own transform; the Recorder that the builder added to it
    // is gone.
    EXPECT_EQ(board->ComponentCount(), 1u);
}

TEST_F(TemplateTest, ANestedFailedBuildUndoesOnlyItsOwnPart) {
    TemplateRegistry::Instance().Register("Prefab/Broken", [](Scene& s, SceneObject* parent) -> SceneObject* {
        s.CreateObject("Half", parent);
        throw std::runtime_error("bad");
    });
    TemplateRegistry::Instance().Register("Prefab/Tube", [this](Scene& s, SceneObject* parent) {
        SceneObject* root = s.CreateObject("Tube", parent);
        root->AddComponent<Recorder>(log, "Tube");
        LogCapture quiet;
        // The null result is ignored on purpose of the case: the outer builder carries on and
        // returns its root.
        s.Instantiate("Prefab/Broken", root);
        return root;
    });
    SceneObject* tube = scene.Instantiate("Prefab/Tube");
    ASSERT_NE(tube, nullptr);
    EXPECT_EQ(tube->ChildCount(), 0u);
    // Undoing the inner build must not touch the outer one, which is still unfinished at that
    // point. Had Tube's Recorder been removed with Half, "Tube:freed" would stand here.
    EXPECT_EQ(log, (HookLog{"Tube:Awake", "Tube:OnEnable"}));
}

} // namespace
} // namespace eng::test
