/*
 * Checks when scene objects and components are created, enabled, updated, destroyed and freed.
 * Destroy runs the closing hooks at once but leaves the memory in place until FlushDestroyed at
 * the end of the frame, while DestroyImmediate frees on the spot. Recorder components write their
 * hooks as "name:hook" into a shared log, and most tests compare that log with an exact order.
 * Routines, throwing hooks, scene loads and searches are checked against the same rules.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/engine/scene/SceneFixture.h"

namespace eng::test {
namespace {

TEST_F(SceneTest, HandlesGoNullAtTheFlushAfterDestroyAndAtOnceAfterDestroyImmediate) {
    // Other live objects may exist, so the final check compares with this starting count instead
    // of zero.
    size_t liveBefore = Object::LiveCount();
    SceneObject* parent = scene.CreateObject("Parent");
    Recorder* child = Make("Child", parent);
    Handle<SceneObject> parentHandle(parent);
    Handle<SceneObject> childObject(child->GetSceneObject());
    Handle<Recorder> childComponent(child);

    scene.Destroy(parent);
    EXPECT_TRUE(parentHandle.IsAlive()); // still there until the end of the frame
    EXPECT_TRUE(parent->IsDestroyed());
    EXPECT_TRUE(child->IsDestroyed());
    EXPECT_FALSE(child->GetSceneObject()->ActiveInHierarchy());
    scene.FlushDestroyed();
    EXPECT_FALSE(parentHandle.IsAlive());
    EXPECT_FALSE(childObject.IsAlive());
    EXPECT_FALSE(childComponent.IsAlive());

    SceneObject* other = scene.CreateObject("Other");
    Handle<SceneObject> otherHandle(other);
    // No flush follows: the handle must be null as soon as the call returns.
    scene.DestroyImmediate(other);
    EXPECT_EQ(otherHandle.Get(), nullptr);
    EXPECT_EQ(Object::LiveCount(), liveBefore);
    EXPECT_EQ(scene.ObjectCount(), 0u);
}

TEST_F(SceneTest, LifeCycleRunsInOrderAndDestroysChildrenFirst) {
    SceneObject* parent = scene.CreateObject("P");
    parent->AddComponent<Recorder>(log, "P");
    Make("C", parent);
    // Awake and OnEnable run while the component is being added; Start waits for the next frame.
    EXPECT_EQ(log, (HookLog{"P:Awake", "P:OnEnable", "C:Awake", "C:OnEnable"}));
    log.clear();
    Frame();
    // A phase visits all components, parents before children, before the next phase begins.
    EXPECT_EQ(log, (HookLog{"P:Start", "C:Start", "P:Update", "C:Update", "P:LateUpdate", "C:LateUpdate"}));
    log.clear();
    scene.Destroy(parent);
    // All four hooks run inside Destroy. Every OnDisable comes before the first OnDestroy, and
    // within both the child goes first.
    EXPECT_EQ(log, (HookLog{"C:OnDisable", "P:OnDisable", "C:OnDestroy", "P:OnDestroy"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (HookLog{"C:freed", "P:freed"})); // no more updates, memory last
}

TEST_F(SceneTest, InactiveObjectsAwakeAtCreationAndStartWhenFirstActive) {
    SceneObject* object = scene.CreateObject("I");
    // Deactivated before the component is added, so Awake runs but OnEnable must not.
    object->SetActive(false);
    object->AddComponent<Recorder>(log, "I");
    EXPECT_EQ(log, (HookLog{"I:Awake"}));
    Frame();
    EXPECT_EQ(log, (HookLog{"I:Awake"}));
    object->SetActive(true);
    Frame();
    object->SetActive(false);
    EXPECT_EQ(log, (HookLog{"I:Awake", "I:OnEnable", "I:Start", "I:Update", "I:LateUpdate", "I:OnDisable"}));
}

TEST_F(SceneTest, EnabledAndActiveDecideOnEnableOnDisableAndUpdates) {
    SceneObject* parent = scene.CreateObject("P");
    Recorder* child = Make("C", parent);
    // Gets Start out of the way, so the steps below log only what they cause.
    Frame();
    log.clear();
    struct Step {
        std::function<void()> Do;
        HookLog Expected;
    };
    // The steps build on each other, so their order matters. A hook fires only when the combined
    // state of the component's own flag and the active flags above it changes. Switching the
    // parent off is silent because the child is already disabled, and setting the parent active
    // twice fires once.
    const Step steps[] = {
        {[&] { child->SetEnabled(false); }, {"C:OnDisable"}},
        {[&] { parent->SetActive(false); }, {}},
        {[&] { child->SetEnabled(true); }, {}}, // the parent is still inactive
        {[&] { parent->SetActive(true); }, {"C:OnEnable"}},
        {[&] { parent->SetActive(true); }, {}},
        {[&] { child->GetSceneObject()->SetActive(false); }, {"C:OnDisable"}},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        log.clear();
        steps[i].Do();
        EXPECT_EQ(log, steps[i].Expected) << "step " << i;
    }
    log.clear();
    Frame();
    EXPECT_TRUE(log.empty());
}

TEST_F(SceneTest, ObjectsMadeDuringAWalkStartNextFrameAndDestroyedOnesAreSkipped) {
    Recorder* maker = Make("A");
    Recorder* victim = Make("B");
    Recorder* immediateVictim = Make("C");
    Frame();
    log.clear();
    bool once = false;
    maker->OnUpdate = [&] {
        // exchange returns the old value, so the body runs on the first call only. A second run
        // would use the victims after they were freed.
        if (std::exchange(once, true))
            return;
        Make("New");
        scene.Destroy(victim->GetSceneObject());
        // Frees C while the walk over the components is still under way, so the walk must not
        // touch it afterwards.
        scene.DestroyImmediate(immediateVictim->GetSceneObject());
    };
    Frame();
    // "New" wakes at once but gets no update in this frame. B and C get neither Update nor
    // LateUpdate. C is freed in the middle of the frame, B only at its end.
    EXPECT_EQ(log, (HookLog{"A:Update", "New:Awake", "New:OnEnable", "B:OnDisable", "B:OnDestroy", "C:OnDisable",
                            "C:OnDestroy", "C:freed", "A:LateUpdate", "B:freed"}));
    log.clear();
    Frame();
    EXPECT_EQ(log, (HookLog{"New:Start", "A:Update", "New:Update", "A:LateUpdate", "New:LateUpdate"}));
}

TEST_F(SceneTest, DestroyingOneComponentLeavesItsObject) {
    SceneObject* object = scene.CreateObject("O");
    Recorder* recorder = object->AddComponent<Recorder>(log, "R");
    Handle<Recorder> handle(recorder);
    scene.Destroy(recorder);
    EXPECT_EQ(object->GetComponent<Recorder>(), recorder); // until the end of the frame
    // Searching the whole scene skips a destroyed component at once, although its own object still
    // returns it until the flush.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
    Frame();
    EXPECT_FALSE(handle.IsAlive());
    EXPECT_EQ(object->GetComponent<Recorder>(), nullptr);
    // The one left is the Transform.
    EXPECT_EQ(object->ComponentCount(), 1u);

    LogCapture capture;
    // A Transform cannot be removed by itself: the request is logged as an error and the object
    // stays.
    scene.Destroy(object->GetTransform());
    EXPECT_TRUE(capture.Contains("Transform", LogLevel::Error));
    EXPECT_FALSE(object->IsDestroyed());
}

TEST_F(SceneTest, DestroyTokensFireAtDestroyAndRoutinesStopWithTheirComponent) {
    Recorder* recorder = Make("R");
    CancellationToken componentToken = recorder->GetDestroyToken();
    CancellationToken objectToken = recorder->GetSceneObject()->GetDestroyToken();
    int ticks = 0;
    // The counter is a parameter and not a capture. The lambda is a temporary that is gone after
    // this statement, while parameters live on in the coroutine's frame.
    TaskHandle routine = recorder->StartRoutine([](int& t) -> Task<void> {
        for (;;) {
            co_await Scheduler::NextFrame();
            ++t;
        }
    }(ticks));
    Frames(2);
    scene.Destroy(recorder->GetSceneObject());
    EXPECT_TRUE(componentToken.IsCancellationRequested());
    EXPECT_TRUE(objectToken.IsCancellationRequested());
    Frames(2);
    // Two frames before the destroy gave two ticks, and the two after it added none.
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(routine.Status(), TaskStatus::Cancelled);
}

// A routine that counts its resumptions for ever.
Task<void> Ticking(int& ticks) {
    // Never returns by itself, so only cancellation ends it. The counter must outlive the routine.
    for (;;) {
        co_await Scheduler::NextFrame();
        ++ticks;
    }
}

TEST_F(SceneTest, ARoutineWhoseOwnerIsDestroyedEarlierInTheTaskPhaseDoesNotResumeInIt) {
    // Destroy from a task that resumes first: the owner's memory is still there (handles find
    // it until the flush), yet its routines must not run again, for each way a destroy comes.
    for (int way = 0; way < 3; ++way) {
        SceneObject* parent = scene.CreateObject("Parent");
        Recorder* owner = Make("Owner", parent);
        int ticks = 0;
        // Started before the owner's routine, so it resumes first in the same task phase. The
        // cases destroy the component, its object, or the parent above it.
        scheduler.Start([](Scene& s, SceneObject* p, Recorder* o, int w) -> Task<void> {
            co_await Scheduler::NextFrame();
            if (w == 0)
                s.Destroy(o);
            else if (w == 1)
                s.Destroy(o->GetSceneObject());
            else
                s.Destroy(p);
        }(scene, parent, owner, way));
        owner->StartRoutine(Ticking(ticks));
        Handle<Recorder> kept(owner);
        // The phases are stepped by hand instead of through Frame(), so the state between the task
        // phase and the flush can be checked.
        Time::BeginFrame(1.0f / 60.0f);
        scheduler.ResumeTasks();
        EXPECT_EQ(ticks, 0) << way;
        EXPECT_EQ(kept.Get(), owner) << way; // destroyed, not yet freed
        scheduler.ResumeEndOfFrame();
        scene.FlushDestroyed();
        Frames(2);
        EXPECT_EQ(ticks, 0) << way;
        // The destroying task has finished and the routine was cancelled, so nothing may linger in
        // the scheduler.
        EXPECT_EQ(scheduler.RunningCount(), 0u) << way;
        // In the third case the parent was destroyed by the task and freed by the flush, so the
        // pointer must not be used again.
        if (way != 2)
            scene.Destroy(parent);
        Frame();
    }
}

TEST_F(SceneTest, AThrowingHookIsReportedAndTheWalkGoesOn) {
    expectErrors = true;
    Recorder* first = Make("A");
    Make("B");
    Frame();
    // Installed after the first frame, so only the second one throws. The recorder logs its Update
    // before calling this function, which is why "A:Update" still appears.
    first->OnUpdate = [] { throw std::runtime_error("tube exploded"); };
    log.clear();
    LogCapture capture;
    Frame();
    // A throw ends only that one call: B is still updated, and A still gets its LateUpdate in the
    // same frame.
    EXPECT_EQ(log, (HookLog{"A:Update", "B:Update", "A:LateUpdate", "B:LateUpdate"}));
    EXPECT_TRUE(capture.Contains("tube exploded", LogLevel::Error));
    EXPECT_EQ(errors, (std::vector<std::string>{"tube exploded"}));
}

TEST_F(SceneTest, PersistentRootsSurviveASceneLoad) {
    SceneObject* kept = scene.CreateObject("AudioManager");
    Make("KeptChild", kept);
    // Marking the root is enough; its child survives with it.
    scene.DontDestroyOnLoad(kept);
    SceneObject* plain = scene.CreateObject("Board");
    Make("Tube", plain);
    SceneObject* nested = scene.CreateObject("Inner", scene.CreateObject("Outer"));
    {
        LogCapture capture;
        scene.DontDestroyOnLoad(nested); // keeps its root, with a warning
        EXPECT_TRUE(capture.Contains("Outer", LogLevel::Warning));
    }
    // The raw pointer to the board dangles after the load, so survival is checked through handles.
    Handle<SceneObject> keptHandle(kept), plainHandle(plain), nestedHandle(nested);
    scene.LoadNewScene();
    Frame();
    EXPECT_TRUE(keptHandle.IsAlive());
    EXPECT_TRUE(nestedHandle.IsAlive());
    EXPECT_FALSE(plainHandle.IsAlive());
    EXPECT_TRUE(scene.IsPersistent(kept));
    EXPECT_EQ(scene.Find("AudioManager/KeptChild")->Name(), "KeptChild");
    // Only the recorder on "KeptChild" is left; "Tube" went with the board, and "Outer" and
    // "Inner" never had one.
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>().size(), 1u);
}

TEST_F(SceneTest, FindingByPathAndByType) {
    SceneObject* root = scene.CreateObject("UIRoot");
    SceneObject* panel = scene.CreateObject("Panel", root);
    Recorder* ok = Make("Ok", panel);
    SceneObject* hidden = scene.CreateObject("Hidden", root);
    Recorder* hiddenRecorder = Make("HiddenChild", hidden);
    hidden->SetActive(false);

    EXPECT_EQ(root->Find("Panel/Ok"), ok->GetSceneObject());
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    // Paths reach inactive objects too, unlike the component searches below, which need true for
    // that.
    EXPECT_EQ(root->Find("Hidden/HiddenChild"), hiddenRecorder->GetSceneObject());
    // A scene path starts with the name of a root object, while a path from an object leaves out
    // its own name.
    EXPECT_EQ(scene.Find("UIRoot/Panel/Ok"), ok->GetSceneObject());
    EXPECT_EQ(scene.Find("NoRoot"), nullptr);

    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(), (std::vector<Recorder*>{ok}));
    EXPECT_EQ(root->GetComponentsInChildren<Recorder>(true), (std::vector<Recorder*>{ok, hiddenRecorder}));
    EXPECT_EQ(hidden->GetComponentInChildren<Recorder>(), nullptr);
    EXPECT_EQ(hidden->GetComponentInChildren<Recorder>(true), hiddenRecorder);
    // The search begins at the object itself, so its own Transform is found and not the panel's.
    EXPECT_EQ(ok->GetComponentInParent<Transform>(), ok->GetTransform());
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(), (std::vector<Recorder*>{ok}));
    EXPECT_EQ(scene.FindObjectsOfType<Recorder>(true).size(), 2u);
    scene.Destroy(ok->GetSceneObject());
    // One recorder is destroyed but not yet flushed and the other is inactive, so neither counts.
    EXPECT_EQ(scene.FindObjectOfType<Recorder>(), nullptr);
}

} // namespace
} // namespace eng::test

namespace eng::test {
namespace {

// The parent is destroyed but stays in memory until the flush, so objects can still be attached to
// it. They missed the hooks that Destroy ran, and the flush has to make up for it.
TEST_F(SceneTest, AChildMovedUnderADestroyedParentIsStillToldItIsDestroyed) {
    SceneObject* parent = scene.CreateObject("P");
    scene.Destroy(parent);
    Recorder* late = Make("Late");
    late->GetSceneObject()->SetParent(parent);
    Make("Made", parent);
    log.clear();
    scene.FlushDestroyed();
    // Both get OnDestroy before either is freed, so no hook runs beside a sibling whose memory is
    // gone. Freeing goes in the opposite order, with "Made" first.
    EXPECT_EQ(log, (HookLog{"Late:OnDestroy", "Made:OnDestroy", "Made:freed", "Late:freed"}));
}

} // namespace
} // namespace eng::test
