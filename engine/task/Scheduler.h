#pragma once
// The frame scheduler: resumes waiting tasks once per frame in the task phase (and at the end of
// the frame for EndOfFrame), and owns every detached task started with Start. The Engine owns the
// one Scheduler; Current() reaches it from code that has no engine at hand.
//
// Contents: detached tasks (Start) - awaitables (NextFrame ... WhenAll) - frame driver calls.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"
#include "engine/task/TaskHandle.h"
#include "engine/task/WhenAll.h"

namespace eng {

class Scheduler {
public:
    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The live scheduler (the engine's); asserts when there is none.
    static Scheduler& Current();
    static Scheduler* CurrentOrNull();

    // ---- Detached tasks -------------------------------------------------------------------
    // Runs `task` at once up to its first wait, then resumes it from the frame phases. It is
    // dropped, its frame destroyed, without ever resuming again, once `owner` (if given) is
    // destroyed or `token` fires; both are checked before every resumption. An exception that
    // ends it is logged (Log::Error with its what()) and passed to the unhandled-exception handler.
    TaskHandle Start(Task<void> task, Handle<Object> owner = {}, CancellationToken token = {});

    // Called for every exception that ends a detached task (after it is logged). Tests install
    // one that fails the test.
    using ExceptionHandler = std::function<void(std::exception_ptr)>;
    void SetUnhandledExceptionHandler(ExceptionHandler handler) { m_ExceptionHandler = std::move(handler); }
    // Logs `error` with `where` and hands it to the handler; the scene reports component errors here too.
    void ReportUnhandledException(std::exception_ptr error, std::string_view where);

    // Destroys every detached task (they end Cancelled). The scheduler's destructor does this.
    void Clear();
    // Detached tasks that have not ended.
    size_t RunningCount() const { return m_Active.size(); }

    // ---- Awaitables -----------------------------------------------------------------------
    // All waits resume from the scheduler's phases, never inside the call that awaited them.
    struct FrameAwaiter {
        int Frames;
        bool await_ready() const noexcept { return Frames <= 0; }
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const noexcept {}
    };
    struct TimeAwaiter {
        double Seconds;
        bool Unscaled;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const noexcept {}
    };
    struct ConditionAwaiter {
        std::function<bool()> Condition;
        bool Until; // WaitUntil: resume when true; WaitWhile: resume when false
        bool await_ready() const { return Condition() == Until; }
        void await_suspend(std::coroutine_handle<> handle);
        void await_resume() const noexcept {}
    };
    struct EndOfFrameAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<> handle) const;
        void await_resume() const noexcept {}
    };

    // Resumes in the task phase of the next frame (exactly one frame after the await).
    static FrameAwaiter NextFrame() { return FrameAwaiter{1}; }
    // Resumes in the task phase `frames` frames from now; 0 or less does not wait.
    static FrameAwaiter Frames(int frames) { return FrameAwaiter{frames}; }
    // Resumes in the task phase of the first frame whose game time has reached now + seconds.
    // Game time stands still at a time scale of 0, and so does the delay.
    static TimeAwaiter Delay(double seconds) { return TimeAwaiter{seconds, false}; }
    // The same in unscaled (real) time, which runs on at a time scale of 0.
    static TimeAwaiter DelayUnscaled(double seconds) { return TimeAwaiter{seconds, true}; }
    // Tested once at the await (true: no wait) and then once per frame in the task phase.
    static ConditionAwaiter WaitUntil(std::function<bool()> condition) { return {std::move(condition), true}; }
    static ConditionAwaiter WaitWhile(std::function<bool()> condition) { return {std::move(condition), false}; }
    // Resumes in this frame's end-of-frame phase (after LateUpdate), or the next frame's when
    // awaited during that phase.
    static EndOfFrameAwaiter EndOfFrame() { return {}; }

    // Runs every task at once and ends when all have ended. Several tasks give a tuple of their
    // values (void as std::monostate), or nothing when all are void; a vector gives a vector.
    template <class... T>
    static Task<detail::WhenAllResult<T...>> WhenAll(Task<T>... tasks) {
        return detail::WhenAllOf<T...>(std::move(tasks)...);
    }
    template <class T>
    static auto WhenAll(std::vector<Task<T>> tasks) {
        return detail::WhenAllOfVector<T>(std::move(tasks));
    }
    // An already finished task.
    template <class T>
    static Task<std::decay_t<T>> FromResult(T value) {
        co_return std::move(value);
    }
    static Task<void> CompletedTask() { co_return; }

    // ---- Frame driver ---------------------------------------------------------------------
    // The task phase: every frame, time and condition wait whose moment has come, in the order
    // they began waiting. Waits begun during the phase are looked at next frame.
    void ResumeTasks();
    // The end-of-frame phase: every EndOfFrame wait begun before it.
    void ResumeEndOfFrame();
    // Waits that are pending (tests and the debug panel).
    size_t WaitingCount() const { return m_Waiting.size() + m_EndOfFrame.size(); }

    void Stop(const detail::ContextRef& context);

private:
    enum class WaitKind : uint8_t { Frame, GameTime, UnscaledTime, Condition, EndOfFrame };
    // Kept to 32 bytes: the task phase reads and rewrites every wait each frame.
    struct Wait {
        std::coroutine_handle<> Handle;
        detail::ContextRef Context; // null when no detached task runs it
        union {
            int64_t Frame = 0;                 // WaitKind::Frame
            double Time;                       // WaitKind::GameTime, UnscaledTime
            std::function<bool()>* Condition;  // WaitKind::Condition, owned
        };
        WaitKind Kind = WaitKind::Frame;
        bool Until = true;

        Wait() = default;
        Wait(Wait&& other) noexcept { MoveFrom(other); }
        Wait& operator=(Wait&& other) noexcept {
            if (this != &other) {
                Release();
                MoveFrom(other);
            }
            return *this;
        }
        ~Wait() { Release(); }

    private:
        void MoveFrom(Wait& other) noexcept {
            Handle = other.Handle;
            Context = std::move(other.Context);
            Frame = other.Frame;  // the union's bits, whichever member is live
            Kind = std::exchange(other.Kind, WaitKind::Frame);
            Until = other.Until;
        }
        void Release() noexcept {
            if (Kind == WaitKind::Condition)
                delete Condition;
            Kind = WaitKind::Frame;
        }
    };

    void Enqueue(Wait wait);
    bool IsDue(const Wait& wait) const;
    // True (and the task cancelled) when its owner is gone or its token fired.
    bool CancelIfDead(detail::TaskContext& context);
    void Resume(const detail::ContextRef& context, std::coroutine_handle<> handle);
    void AfterResume(const detail::ContextRef& context);
    void Finish(const detail::ContextRef& context, TaskStatus status);

    std::vector<Wait> m_Waiting;
    std::vector<Wait> m_Swap;
    std::vector<Wait> m_EndOfFrame;
    std::unordered_map<detail::TaskContext*, detail::ContextRef> m_Active;
    // The detached task whose frame runs now; points at a reference that outlives the resumption
    // (a wait's or Start's), which saves two count updates per resumption.
    const detail::ContextRef* m_Running = nullptr;
    ExceptionHandler m_ExceptionHandler;
    Scheduler* m_Previous = nullptr;
};

} // namespace eng
