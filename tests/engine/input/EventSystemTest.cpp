/*
 * Drives the event system with a scripted pointer and compares the exact sequence of events the UI
 * objects hear. Boxes are placed in screen pixels, recorder components on them append to one
 * shared log, and each pointer call feeds input and runs one frame. Because the log is shared, its
 * order also shows how events on different objects interleave. A test that checks several
 * situations clears the log between them, and lets a second pass where an earlier press must not
 * add to the click count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/EventHandlers.h"
#include "engine/input/PointerEventData.h"
#include "engine/ui/CanvasGroup.h"
#include "UITestScene.h"

using namespace eng;
using vw::test::PointerScript;
using vw::test::UITestScene;

namespace {

// Shared by all recorders so that the order across objects is kept. Being global it outlives a
// test, hence the clear in SetUp.
std::vector<std::string> g_Log;

// Writes "Name:Event" for every pointer event it hears.
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
public:
    void OnPointerEnter(PointerEventData&) override { Log("Enter"); }
    void OnPointerExit(PointerEventData&) override { Log("Exit"); }
    void OnPointerDown(PointerEventData&) override { Log("Down"); }
    void OnPointerUp(PointerEventData&) override { Log("Up"); }
    // The click count is part of the entry, so a double click reads as Click2 and cannot be
    // mistaken for a second single click.
    void OnPointerClick(PointerEventData& e) override { Log("Click" + std::to_string(e.clickCount)); }

protected:
    void Log(const std::string& what) { g_Log.push_back(GetSceneObject()->Name() + ":" + what); }
};

// Logs the drag events under the same "Name:Event" scheme. It is separate from Recorder so that a
// test can have an object which hears clicks but handles no drags.
class DragRecorder : public Component,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    // The movement reported with each Drag event, in order, as the log holds names only.
    std::vector<Vector2> deltas;
    void OnInitializePotentialDrag(PointerEventData&) override { Log("Potential"); }
    void OnBeginDrag(PointerEventData&) override { Log("Begin"); }
    void OnDrag(PointerEventData& e) override {
        Log("Drag");
        deltas.push_back(e.delta);
        // Checked inside the handler, since the flag is only of interest while the drag is being
        // delivered.
        EXPECT_TRUE(e.dragging);
    }
    void OnEndDrag(PointerEventData&) override { Log("End"); }

private:
    void Log(const std::string& what) { g_Log.push_back(GetSceneObject()->Name() + ":" + what); }
};

class EventSystemTest : public ::testing::Test {
protected:
    void SetUp() override { g_Log.clear(); }
    UITestScene world;
    // Keeps a reference to world, so it has to be declared after it: members are built in this
    // order and destroyed in reverse.
    PointerScript pointer{world};
};

} // namespace

TEST_F(EventSystemTest, DragBeginsOnlyPastTheThresholdAndCancelsTheClick) {
    Image* img = world.ImageBox("Handle", nullptr, {100, 100, 100, 100});
    img->GetSceneObject()->AddComponent<Recorder>();
    auto* drag = img->GetSceneObject()->AddComponent<DragRecorder>();

    pointer.Press({150, 150});
    pointer.Move({155, 150});
    pointer.Move({159, 150}); // 9 px from the press: still a tap
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Handle:Enter", "Handle:Down", "Handle:Potential"}));
    pointer.Move({160, 150}); // 10 px: the drag begins, with this frame's delta
    pointer.Move({170, 155});
    pointer.Release({170, 155});
    // No Click appears although the release is still over the handle: the drag has cancelled it.
    // Up is heard before End.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Handle:Enter", "Handle:Down", "Handle:Potential", "Handle:Begin",
                                               "Handle:Drag", "Handle:Drag", "Handle:Up", "Handle:End", "Handle:Exit"}));
    // The first delta is the frame's own step from 159 to 160, not the 10 px since the press; the
    // second is (170 - 160, 155 - 150).
    EXPECT_EQ(drag->deltas, (std::vector<Vector2>{{1, 0}, {10, 5}}));

    world.Frame(1.0f); // past the multi-click time
    g_Log.clear();
    world.eventSystem->pixelDragThreshold = 30;
    // Five moves of 5 px each. The handle spans x from 100 to 200, so the release at 175 is still
    // on it and counts as a click.
    pointer.Drag({150, 150}, {175, 150}, 5);
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "Handle:Begin"), 0) << "25 px is under a 30 px threshold";
    EXPECT_EQ(std::count(g_Log.begin(), g_Log.end(), "Handle:Click1"), 1);
}

TEST_F(EventSystemTest, ClickNeedsTheReleaseOnThePressedObject) {
    world.ImageBox("A", nullptr, {0, 0, 100, 100})->GetSceneObject()->AddComponent<Recorder>();
    world.ImageBox("B", nullptr, {200, 0, 100, 100})->GetSceneObject()->AddComponent<Recorder>();

    pointer.Press({50, 50});
    pointer.Release({250, 50});
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Up", "A:Exit"}))
        << "released over B: A hears its up, nobody clicks";

    g_Log.clear();
    pointer.Tap({50, 50});
    // Click2 although the first press ended without a click: it is presses that are counted, not
    // completed clicks.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Up", "A:Click2", "A:Exit"}))
        << "a second press within the multi-click time counts up";

    // Press and release between two frames still clicks.
    world.Frame(1.0f); // past the multi-click time; a mouse left over A hovers it again
    // Cleared after the idle frame, which has made A hovered again. That is why the next log opens
    // with A's exit.
    g_Log.clear();
    Input::FeedPointerMove({250, 50});
    Input::FeedPointerDown({250, 50});
    Input::FeedPointerUp({250, 50});
    // All three fed events are handled in this one frame, in the order they were fed.
    world.Frame();
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A:Exit", "B:Enter", "B:Down", "B:Up", "B:Click1", "B:Exit"}));
}

TEST_F(EventSystemTest, HoverEntersAndExitsAlongTheParentChain) {
    Image* outer = world.ImageBox("Outer", nullptr, {0, 0, 200, 200});
    outer->GetSceneObject()->AddComponent<Recorder>();
    // Placed relative to Outer, so it covers 50 to 100 on both axes. The points visited are thus
    // in Outer only, in both, in Outer only again, and in neither.
    world.ImageBox("Inner", outer->GetSceneObject(), {50, 50, 50, 50})->GetSceneObject()->AddComponent<Recorder>();

    pointer.Move({10, 10});
    pointer.Move({60, 60}); // into the child: the parent stays entered
    pointer.Move({150, 150});
    pointer.Move({300, 300});
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Outer:Enter", "Inner:Enter", "Inner:Exit", "Outer:Exit"}));
}

TEST_F(EventSystemTest, EventsBubbleToTheFirstParentWithAHandler) {
    Image* button = world.ImageBox("Button", nullptr, {0, 0, 200, 100});
    button->GetSceneObject()->AddComponent<Recorder>();
    // The label covers the button and has no handlers of its own.
    world.ImageBox("Label", button->GetSceneObject(), {10, 10, 180, 80});
    pointer.Tap({100, 50});
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Button:Enter", "Button:Down", "Button:Up", "Button:Click1", "Button:Exit"}));
}

TEST_F(EventSystemTest, TransparentImageCatchesTouchesButNonBlockingGroupLetsThemThrough) {
    world.ImageBox("Below", nullptr, {0, 0, 400, 800})->GetSceneObject()->AddComponent<Recorder>();
    // Covers the same area as Below and is created after it, so it lies on top and is hit first.
    Image* blocker = world.ImageBox("Blocker", nullptr, {0, 0, 400, 800});
    blocker->SetAlpha(0.0f);
    blocker->GetSceneObject()->AddComponent<Recorder>();

    pointer.Tap({200, 400});
    // Entry 1 is the Down, following the Enter at 0. Using at() makes a log that is too short
    // throw instead of reading past its end.
    EXPECT_EQ(g_Log.at(1), "Blocker:Down") << "alpha 0 still blocks";

    g_Log.clear();
    auto* group = blocker->GetSceneObject()->AddComponent<CanvasGroup>();
    group->BlocksRaycasts = false;
    pointer.Tap({200, 400});
    // Click1 despite the quick second tap: the one before pressed a different object, so the count
    // starts anew.
    EXPECT_EQ(g_Log, (std::vector<std::string>{"Below:Enter", "Below:Down", "Below:Up", "Below:Click1", "Below:Exit"}));

    g_Log.clear();
    // Blocking is switched back on so that RaycastTarget alone accounts for the next result.
    group->BlocksRaycasts = true;
    blocker->RaycastTarget = false;
    pointer.Tap({200, 400});
    EXPECT_EQ(g_Log.at(1), "Below:Down") << "a graphic that is no ray-cast target lets touches through";
}

TEST_F(EventSystemTest, DestroyingThePressedObjectMidPressIsSafe) {
    Image* a = world.ImageBox("A", nullptr, {0, 0, 100, 100});
    a->GetSceneObject()->AddComponent<Recorder>();
    a->GetSceneObject()->AddComponent<DragRecorder>();
    pointer.Press({50, 50});
    // Destroyed between two frames with the press still held. The next frame handles input before
    // it flushes destroyed objects, so the event system meets the object first as destroyed and,
    // at the release, as already flushed.
    world.scene.Destroy(a->GetSceneObject());
    // 40 px is well past the drag threshold, so a live object would have logged a Begin here.
    pointer.Move({90, 50});
    pointer.Release({90, 50});
    EXPECT_EQ(g_Log, (std::vector<std::string>{"A:Enter", "A:Down", "A:Potential"}));
}
