#pragma once
// The frame driver: owns the Scene and the Scheduler and runs one frame per Step in a fixed
// order. The backend (window or headless) and the tests create the one Engine and destroy it.
//
//   Step(dt): Time::BeginFrame - input hook, then queued focus/pause notifications - Start of new
//   components - Update - task resumption - tweens - LateUpdate - end of frame (EndOfFrame waits,
//   then end-of-frame hooks) - destroy flush - draw hook.
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"

namespace eng {

class Engine {
public:
    // Application notifications for code that is not a component (the preferences store flushes
    // on focus loss, pause and quit). They run after the components have had theirs.
    struct ApplicationListener {
        std::function<void(bool hasFocus)> OnFocus;
        std::function<void(bool paused)> OnPause;
        std::function<void()> OnQuit;
    };

    // Removes its listener or hook when it goes (or on Disconnect). A notification walks a
    // snapshot: one added during it misses that notification, one removed during it is skipped.
    class Connection {
    public:
        Connection() = default;
        Connection(Connection&& other) noexcept;
        Connection& operator=(Connection&& other) noexcept;
        Connection(const Connection&) = delete;
        Connection& operator=(const Connection&) = delete;
        ~Connection() { Disconnect(); }
        void Disconnect();
        bool IsConnected() const;

    private:
        friend class Engine;
        Connection(Engine* engine, std::weak_ptr<bool> alive, uint64_t id)
            : m_Engine(engine), m_Alive(std::move(alive)), m_Id(id) {}
        Engine* m_Engine = nullptr;
        std::weak_ptr<bool> m_Alive; // expires with the engine, so a late disconnect is harmless
        uint64_t m_Id = 0;
    };

    // Resets eng::Time and clears the tweens; one Engine at a time.
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static Engine* CurrentOrNull();

    Scene& GetScene() { return *m_Scene; }
    Scheduler& GetScheduler() { return *m_Scheduler; }

    // One frame of `dt` real seconds. Calling it from inside a frame is an assert
    // ("Step() called inside Step()").
    void Step(float dt);
    void RunFrames(int frames, float dt = 1.0f / 60.0f);
    // Frames of dt until `seconds` of real time have passed (the last frame may overshoot).
    void RunFor(float seconds, float dt = 1.0f / 60.0f);
    // Steps until `predicate` is true (tested before each frame and after the last); false when
    // it still is not after maxFrames frames.
    bool RunUntil(const std::function<bool()>& predicate, int maxFrames, float dt = 1.0f / 60.0f);

    // Set by the backend: polls the window or plays scripted input at the start of each frame.
    void SetInputHook(std::function<void()> hook) { m_InputHook = std::move(hook); }
    // Set by the backend: draws the frame, last in Step.
    void SetDrawHook(std::function<void()> hook) { m_DrawHook = std::move(hook); }
    // Run in the end-of-frame phase after the EndOfFrame waits, in the order added.
    [[nodiscard]] Connection AddEndOfFrameHook(std::function<void()> hook);
    [[nodiscard]] Connection AddApplicationListener(ApplicationListener listener);

    // Queued and delivered in the next frame's input phase, after the input hook.
    void PostApplicationFocus(bool hasFocus);
    void PostApplicationPause(bool paused);
    // Delivers focus false and then pause true to every component and listener at once (so the
    // game saves), then OnQuit to the listeners, and sets QuitRequested. A second call does nothing.
    void RequestQuit();
    bool QuitRequested() const { return m_QuitRequested; }

    // Every exception that escapes a component hook or a detached task is logged and then handed
    // here (tests fail on it).
    void SetUnhandledExceptionHandler(Scheduler::ExceptionHandler handler);

private:
    enum class Notice { Focus, Pause };
    struct Queued {
        Notice Kind;
        bool Value;
    };
    void Deliver(Notice kind, bool value);
    void Disconnect(uint64_t id);

    std::unique_ptr<Scheduler> m_Scheduler;
    std::unique_ptr<Scene> m_Scene;
    std::function<void()> m_InputHook;
    std::function<void()> m_DrawHook;
    std::vector<std::pair<uint64_t, std::shared_ptr<std::function<void()>>>> m_EndOfFrameHooks;
    std::vector<std::pair<uint64_t, std::shared_ptr<ApplicationListener>>> m_Listeners;
    std::vector<Queued> m_Queued;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
    uint64_t m_NextId = 1;
    bool m_InStep = false;
    bool m_QuitRequested = false;
    Engine* m_Previous = nullptr;
};

} // namespace eng
