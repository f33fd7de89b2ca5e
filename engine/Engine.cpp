#include "engine/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assert.h"
#include "engine/core/Time.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {
Engine* s_Current = nullptr;

// Clears the re-entry flag however Step leaves (an assert or an exception from a hook).
struct StepGuard {
    bool& InStep;
    explicit StepGuard(bool& inStep) : InStep(inStep) { InStep = true; }
    ~StepGuard() { InStep = false; }
};

// Walks a snapshot of hooks or listeners: one added during the walk waits for the next walk, one
// disconnected during it is skipped, and the snapshot keeps alive the one that is running.
template <class Entry, class Fn>
void ForEachConnected(const std::vector<Entry>& list, Fn&& fn) {
    if (list.empty())
        return;
    std::vector<Entry> snapshot = list;
    for (const auto& [id, entry] : snapshot)
        if (std::any_of(list.begin(), list.end(), [id = id](const Entry& e) { return e.first == id; }))
            fn(*entry);
}
} // namespace

// ---- Connection -----------------------------------------------------------------------------

Engine::Connection::Connection(Connection&& other) noexcept
    : m_Engine(std::exchange(other.m_Engine, nullptr)), m_Alive(std::move(other.m_Alive)),
      m_Id(std::exchange(other.m_Id, 0)) {}

Engine::Connection& Engine::Connection::operator=(Connection&& other) noexcept {
    if (this != &other) {
        Disconnect();
        m_Engine = std::exchange(other.m_Engine, nullptr);
        m_Alive = std::move(other.m_Alive);
        m_Id = std::exchange(other.m_Id, 0);
    }
    return *this;
}

void Engine::Connection::Disconnect() {
    if (m_Engine && !m_Alive.expired())
        m_Engine->Disconnect(m_Id);
    m_Engine = nullptr;
    m_Alive.reset();
    m_Id = 0;
}

bool Engine::Connection::IsConnected() const { return m_Engine && !m_Alive.expired(); }

// ---- Engine ---------------------------------------------------------------------------------

Engine::Engine() {
    ENG_ASSERT(s_Current == nullptr, "only one Engine at a time");
    Time::Reset();
    Input::Reset();
    TweenManager::Instance().Clear();
    AudioSystem::Instance().Reset();
    m_Scheduler = std::make_unique<Scheduler>();
    m_Scene = std::make_unique<Scene>();
    s_Current = this;
}

Engine::~Engine() {
    // The scene goes first: its OnDestroy hooks may still stop tasks and kill tweens.
    m_Scene.reset();
    m_Scheduler.reset();
    TweenManager::Instance().Clear();
    AudioSystem::Instance().Reset();
    if (s_Current == this)
        s_Current = nullptr;
}

Engine& Engine::Current() {
    ENG_ASSERT(s_Current != nullptr, "no Engine");
    return *s_Current;
}

Engine* Engine::CurrentOrNull() { return s_Current; }

void Engine::SetUnhandledExceptionHandler(Scheduler::ExceptionHandler handler) {
    m_Scheduler->SetUnhandledExceptionHandler(std::move(handler));
}

void Engine::Step(float dt) {
    ENG_ASSERT(!m_InStep, "Step() called inside Step()");
    StepGuard guard(m_InStep);

    Time::BeginFrame(dt);

    // The backend feeds what happened since the last frame; Input applies it all at once, so
    // "down this frame" lasts exactly one frame, and the event system turns it into UI events.
    if (m_InputHook)
        m_InputHook();
    Input::BeginFrame();
    EventSystem::ProcessFrame();
    std::vector<Queued> queued = std::move(m_Queued);
    m_Queued.clear();
    for (const Queued& notice : queued)
        Deliver(notice.Kind, notice.Value);

    m_Scene->RunStart();
    m_Scene->RunUpdate();
    m_Scheduler->ResumeTasks();
    TweenManager::Instance().Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    m_Scene->RunLateUpdate();
    // Sounds run on real time: a paused game's menus still click.
    AudioSystem::Instance().Update(Time::UnscaledDeltaTime());

    m_Scheduler->ResumeEndOfFrame();
    ForEachConnected(m_EndOfFrameHooks, [](const std::function<void()>& hook) { hook(); });

    m_Scene->FlushDestroyed();

    // Layouts marked dirty during the frame settle before anything is drawn.
    LayoutRebuilder::RebuildDirty();
    if (m_DrawHook)
        m_DrawHook();
}

void Engine::RunFrames(int frames, float dt) {
    for (int i = 0; i < frames; ++i)
        Step(dt);
}

void Engine::RunFor(float seconds, float dt) {
    ENG_ASSERT(dt > 0.0f, "RunFor() needs a positive dt");
    // Whole frames, rounded so that 1 s at 1/60 s is 60 frames and not 59 or 61.
    int frames = static_cast<int>(std::ceil(seconds / dt - 1e-4f));
    RunFrames(std::max(frames, 0), dt);
}

bool Engine::RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt) {
    for (int i = 0; i < maxFrames; ++i) {
        if (predicate())
            return true;
        Step(dt);
    }
    return predicate();
}

Engine::Connection Engine::AddEndOfFrameHook(std::function<void()> hook) {
    uint64_t id = m_NextId++;
    m_EndOfFrameHooks.emplace_back(id, std::make_shared<std::function<void()>>(std::move(hook)));
    return Connection(this, m_Alive, id);
}

Engine::Connection Engine::AddApplicationListener(ApplicationListener listener) {
    uint64_t id = m_NextId++;
    m_Listeners.emplace_back(id, std::make_shared<ApplicationListener>(std::move(listener)));
    return Connection(this, m_Alive, id);
}

void Engine::Disconnect(uint64_t id) {
    std::erase_if(m_EndOfFrameHooks, [&](const auto& h) { return h.first == id; });
    std::erase_if(m_Listeners, [&](const auto& l) { return l.first == id; });
}

void Engine::PostApplicationFocus(bool hasFocus) { m_Queued.push_back({Notice::Focus, hasFocus}); }

void Engine::PostApplicationPause(bool paused) { m_Queued.push_back({Notice::Pause, paused}); }

void Engine::Deliver(Notice kind, bool value) {
    if (kind == Notice::Focus)
        m_Scene->SendApplicationFocus(value);
    else
        m_Scene->SendApplicationPause(value);
    ForEachConnected(m_Listeners, [&](const ApplicationListener& listener) {
        if (kind == Notice::Focus && listener.OnFocus)
            listener.OnFocus(value);
        else if (kind == Notice::Pause && listener.OnPause)
            listener.OnPause(value);
    });
}

void Engine::RequestQuit() {
    if (m_QuitRequested)
        return;
    m_QuitRequested = true;
    Deliver(Notice::Focus, false);
    Deliver(Notice::Pause, true);
    ForEachConnected(m_Listeners, [](const ApplicationListener& listener) {
        if (listener.OnQuit)
            listener.OnQuit();
    });
}

} // namespace eng
