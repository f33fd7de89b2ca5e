/*
 * Drives an Engine with Step() and its run helpers, and compares the order of events with an
 * expected trace. Probes, hooks, tasks, tweens and listeners append to one list of strings, which
 * is cleared where earlier entries would get in the way. Errors thrown in component hooks reach
 * the fixture's list through the unhandled exception handler. The EngineLife tests build their own
 * engines, since just one may live at a time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/Tween.h"
#include "tests/engine/UnhandledErrors.h"

namespace eng::test {
namespace {

using Trace = std::vector<std::string>;

// Writes the frame phases it sees into a trace.
class PhaseProbe : public Component {
public:
    explicit PhaseProbe(Trace& trace, std::string name = "probe") : m_Trace(trace), m_Name(std::move(name)) {}
    // Shows when the component is really freed, which can be later in the frame than the call that
    // destroys it.
    ~PhaseProbe() override { m_Trace.push_back(m_Name + " freed"); }
    // Lets a test run code inside the Update phase, after the probe has written its own entry.
    std::function<void()> OnUpdate;

protected:
    void Start() override { m_Trace.push_back(m_Name + " Start"); }
    void Update() override {
        m_Trace.push_back(m_Name + " Update");
        if (OnUpdate)
            OnUpdate();
    }
    void LateUpdate() override { m_Trace.push_back(m_Name + " LateUpdate"); }
    void OnApplicationFocus(bool hasFocus) override { m_Trace.push_back(m_Name + " focus " + (hasFocus ? "on" : "off")); }
    void OnApplicationPause(bool paused) override { m_Trace.push_back(m_Name + " pause " + (paused ? "on" : "off")); }

private:
    Trace& m_Trace;
    std::string m_Name;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest() {
        engine = std::make_unique<Engine>();
        engine->SetUnhandledExceptionHandler(CollectUnhandled(errors, expectErrors, "unhandled error"));
    }
    // Frees the engine while the trace is still there for the probes to write to.
    ~EngineTest() override { engine.reset(); }

    // The object and its probe share the name, so a trace entry tells which object it came from
    // and Find() reaches it by the same name.
    PhaseProbe* Probe(const std::string& name = "probe") {
        return engine->GetScene().CreateObject(name)->AddComponent<PhaseProbe>(trace, name);
    }

    Trace trace; // outlives the engine: probes write to it when freed
    std::vector<std::string> errors;
    bool expectErrors = false;
    std::unique_ptr<Engine> engine;
};

TEST_F(EngineTest, StepRunsThePhasesInTheirFixedOrder) {
    // The frame number is part of the entry: "input 2" in the second step shows that the count has
    // already moved on when the input phase runs.
    engine->SetInputHook([&] { trace.push_back("input " + std::to_string(Time::FrameCount())); });
    engine->SetDrawHook([&] { trace.push_back("draw"); });
    Engine::Connection endHook = engine->AddEndOfFrameHook([&] { trace.push_back("end hook"); });
    PhaseProbe* probe = Probe();
    // The trace is passed as an argument and not captured: the lambda is a temporary that is gone
    // after this statement, while a coroutine keeps its parameters in its own frame.
    engine->GetScheduler().Start([](Trace& t) -> Task<void> {
        for (;;) {
            co_await Scheduler::NextFrame();
            t.push_back("task");
            co_await Scheduler::EndOfFrame();
            t.push_back("end of frame");
        }
    }(trace));
    // The tween must still be running in the second step; the two steps together cover 0.2 s.
    float value = 0.0f;
    Tween::To([&] { return value; }, [&](float v) { value = v; trace.push_back("tween"); }, 1.0f, 10.0f);
    // A warm-up step gets Start out of the way and brings the task into its loop; its entries are
    // dropped.
    engine->Step(0.1f);
    trace.clear();

    // The probe destroys its own object during Update. It gets no LateUpdate in that frame, but it
    // is freed only after the end-of-frame hook, before the draw.
    probe->OnUpdate = [&] { engine->GetScene().Destroy(probe->GetSceneObject()); };
    engine->PostApplicationFocus(false);
    engine->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"input 2", "probe focus off", "probe Update", "task", "tween", "end of frame",
                            "end hook", "probe freed", "draw"}));
}

TEST_F(EngineTest, NewComponentsStartInTheStartPhaseBeforeTheirFirstUpdate) {
    Probe("first");
    engine->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"first Start", "first Update", "first LateUpdate"}));
}

TEST_F(EngineTest, StepInsideStepIsAnAssert) {
    expectErrors = true;
    // An error in the draw hook is not caught by the engine, so the assert of the inner call comes
    // out of the outer Step().
    engine->SetDrawHook([&] { engine->Step(0.1f); });
    try {
        engine->Step(0.1f);
        ADD_FAILURE() << "no assert";
    } catch (const AssertionError& e) {
        EXPECT_NE(std::string(e.what()).find("Step() called inside Step()"), std::string::npos);
    }
    // From a component the assert is reported like any error in a hook, and the frame goes on.
    engine->SetDrawHook(nullptr);
    Probe()->OnUpdate = [&] { engine->Step(0.1f); };
    engine->Step(0.1f);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("Step() called inside Step()"), std::string::npos);
    // The failed Update does not cost the component its LateUpdate in the same frame.
    EXPECT_EQ(trace.back(), "probe LateUpdate");
    errors.clear();
    // Without the probe gone, its OnUpdate would call Step() again and the next check would not
    // tell whether the flag was cleared.
    engine->GetScene().DestroyImmediate(engine->GetScene().Find("probe"));
    EXPECT_NO_THROW(engine->Step(0.1f)); // the flag was cleared
}

TEST_F(EngineTest, FocusAndPauseAreQueuedForTheNextInputPhaseAndReachListenersAfterComponents) {
    Probe("active");
    PhaseProbe* inactive = Probe("inactive");
    // An inactive object hears neither event, so its name is missing from the traces below.
    inactive->GetSceneObject()->SetActive(false);
    Engine::Connection listener = engine->AddApplicationListener(
        {[&](bool f) { trace.push_back(std::string("listener focus ") + (f ? "on" : "off")); },
         [&](bool p) { trace.push_back(std::string("listener pause ") + (p ? "on" : "off")); }, nullptr});
    engine->Step(0.1f);
    trace.clear();

    engine->PostApplicationPause(true);
    engine->PostApplicationFocus(true);
    EXPECT_TRUE(trace.empty());
    engine->SetInputHook([&] { trace.push_back("input"); });
    engine->Step(0.1f);
    // Events keep the order in which they were posted, and each one reaches components and then
    // listeners before the next begins.
    EXPECT_EQ(trace, (Trace{"input", "active pause on", "listener pause on", "active focus on", "listener focus on",
                            "active Update", "active LateUpdate"}));

    listener.Disconnect();
    trace.clear();
    engine->SetInputHook(nullptr);
    engine->PostApplicationFocus(false);
    engine->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"active focus off", "active Update", "active LateUpdate"}));
}

TEST_F(EngineTest, RequestQuitDeliversFocusLossAndPauseAtOnceThenQuits) {
    Probe("game");
    bool quitSeen = false;
    Engine::Connection prefs = engine->AddApplicationListener(
        {[&](bool f) { trace.push_back(std::string("prefs focus ") + (f ? "on" : "off")); },
         [&](bool p) { trace.push_back(std::string("prefs pause ") + (p ? "on" : "off")); },
         [&] {
             trace.push_back("prefs quit");
             quitSeen = engine->QuitRequested();
         }});
    EXPECT_FALSE(engine->QuitRequested());
    // The notices come during the call itself, with no Step() needed; the probe hears them though
    // its Start has not run yet.
    engine->RequestQuit();
    EXPECT_EQ(trace, (Trace{"game focus off", "prefs focus off", "game pause on", "prefs pause on", "prefs quit"}));
    EXPECT_TRUE(engine->QuitRequested());
    EXPECT_TRUE(quitSeen);
    trace.clear();
    // A second request is silent, so listeners are told to quit once.
    engine->RequestQuit();
    EXPECT_TRUE(trace.empty());
}

TEST_F(EngineTest, AListenerRemovedDuringANotificationIsSkipped) {
    Engine::Connection second;
    // The callback holds second by reference, and it is filled in only below. The order of
    // registration matters: first has to be called before second to remove it in time.
    Engine::Connection first =
        engine->AddApplicationListener({[&](bool) { trace.push_back("first"); second.Disconnect(); }, nullptr, nullptr});
    second = engine->AddApplicationListener({[&](bool) { trace.push_back("second"); }, nullptr, nullptr});
    engine->PostApplicationFocus(true);
    engine->Step(0.1f);
    EXPECT_EQ(trace, (Trace{"first"}));
}

TEST_F(EngineTest, RunHelpersStepWithAFixedDt) {
    engine->RunFrames(3);
    EXPECT_EQ(Time::FrameCount(), 3);
    engine->RunFor(1.0f);
    // One second at the default step adds 60 frames, 3 + 60 = 63; at 0.25 s below it adds 4, which
    // makes 67.
    EXPECT_EQ(Time::FrameCount(), 63);
    engine->RunFor(1.0f, 0.25f);
    EXPECT_EQ(Time::FrameCount(), 67);
    // Stops as soon as the condition holds, here after 3 of the 10 frames allowed. The call with a
    // condition that stays false uses up its 5 frames and returns false.
    EXPECT_TRUE(engine->RunUntil([] { return Time::FrameCount() >= 70; }, 10));
    EXPECT_EQ(Time::FrameCount(), 70);
    EXPECT_FALSE(engine->RunUntil([] { return false; }, 5));
    EXPECT_EQ(Time::FrameCount(), 75);
}

TEST(EngineLife, ANewEngineStartsFromAFreshClockAndOnlyOneLivesAtATime) {
    {
        Engine first;
        // Leaves a frame count, a game time and a time scale that the next engine must not
        // inherit.
        first.RunFrames(5, 0.5f);
        Time::SetTimeScale(0.5f);
        // The refused constructor must leave the first engine as the current one.
        EXPECT_THROW(Engine second, AssertionError);
        EXPECT_EQ(&Engine::Current(), &first);
    }
    Engine fresh;
    EXPECT_EQ(Time::FrameCount(), 0);
    EXPECT_EQ(Time::GameTime(), 0.0);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
    EXPECT_EQ(&Scene::Current(), &fresh.GetScene());
    EXPECT_EQ(&Scheduler::Current(), &fresh.GetScheduler());
}

TEST(EngineLife, ShuttingDownDestroysObjectsAndTasks) {
    // Counted before the engine exists, so an object that outlives the shutdown shows up as a
    // difference.
    size_t live = Object::LiveCount();
    bool destroyedSeen = false;
    {
        Engine engine;
        SceneObject* object = engine.GetScene().CreateObject("Board");
        struct Watch : Component {
            bool* Seen;
            explicit Watch(bool* seen) : Seen(seen) {}
            void OnDestroy() override { *Seen = true; }
        };
        auto* watch = object->AddComponent<Watch>(&destroyedSeen);
        // This routine has no end of its own, so the engine is destroyed while it is still
        // suspended.
        watch->StartRoutine([]() -> Task<void> {
            for (;;)
                co_await Scheduler::NextFrame();
        }());
        engine.RunFrames(2);
    }
    EXPECT_TRUE(destroyedSeen);
    EXPECT_EQ(Object::LiveCount(), live);
}

} // namespace
} // namespace eng::test
