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
#include <type_traits>
#include <vector>

#include "engine/core/Assert.h"
#include "engine/core/Handle.h"
#include "engine/core/Time.h"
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
    static Scheduler& Current() {
        ENG_ASSERT(s_Current != nullptr, "no Scheduler: create an Engine first");
        return *s_Current;
    }
    static Scheduler* CurrentOrNull() { return s_Current; }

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
    size_t RunningCount() const { return m_ActiveCount; }

    // ---- Awaitables -----------------------------------------------------------------------
    // All waits resume from the scheduler's phases, never inside the call that awaited them.
    struct FrameAwaiter {
        int Frames;
        bool await_ready() const noexcept { return Frames <= 0; }
        void await_suspend(std::coroutine_handle<> handle) const {
            Current().Enqueue(handle, WaitKind::Frame).Frame = Time::FrameCount() + static_cast<int64_t>(Frames);
        }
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
    // Which task a wait belongs to when no detached task runs it.
    static constexpr uint32_t NoSlot = (1u << 24) - 1;
    // A wait: 24 bytes, copied as plain bytes. It names its task by table slot and generation, so
    // the task phase reads no context and counts no references; a wait whose task has ended
    // carries an old generation and is dropped unread. A condition is owned: freed when the wait
    // is resumed or dropped.
    struct Wait {
        std::coroutine_handle<> Handle;
        union {
            int64_t Frame;                     // WaitKind::Frame
            double Time;                       // WaitKind::GameTime, UnscaledTime
            std::function<bool()>* Condition;  // WaitKind::Condition
        };
        uint32_t Slot : 24;
        WaitKind Kind : 7;
        uint32_t Until : 1; // WaitKind::Condition
        uint32_t Generation;
    };
    static_assert(sizeof(Wait) == 24 && std::is_trivially_copyable_v<Wait>, "the task phase copies waits as bytes");
    // What must be looked at before each resumption of a task; most tasks have none.
    enum CheckBits : uint32_t {
        CheckOwnerFreed = 1,      // an owner without a destroy token: gone once it is freed
        CheckOwnerDestroyed = 2,  // an owner that marks its destroy in the object table
        CheckOwnerToken = 4,      // an owner with some other destroy token
        CheckToken = 8,           // the token given to Start
    };
    // One running detached task, in a table indexed by slot. Waits read this and nothing else
    // of a task with no checks. The generation moves on when the task ends.
    struct TaskSlot {
        uint32_t Generation = 1;
        uint32_t Checks = 0;
        ObjectId OwnerObject;
    };
    // A resumption in progress, linked through the stack: which task runs now, and below it the
    // ones whose resumption started this one.
    struct Running {
        uint32_t Slot;
        uint32_t Generation;
        const Running* Previous;
    };
    // The root of a task that ended while one of its frames ran: freed once none runs.
    struct Doomed {
        Task<void> Root;
        uint32_t Slot;
        uint32_t Generation;
    };

    // A new wait at the end of its queue, taken by the running task (if any); the caller fills
    // in its moment. A frame or time wait allocates nothing once the queue has grown.
    Wait& Enqueue(std::coroutine_handle<> handle, WaitKind kind) {
        Wait wait;
        wait.Handle = handle;
        wait.Frame = 0;
        wait.Kind = kind;
        wait.Until = true;
        wait.Slot = m_Running ? m_Running->Slot : NoSlot;
        wait.Generation = m_Running ? m_Running->Generation : 0;
        std::vector<Wait>& queue = kind == WaitKind::EndOfFrame ? m_EndOfFrame : m_Waiting;
        queue.push_back(wait);
        return queue.back();
    }
    static void Release(Wait& wait) {
        if (wait.Kind == WaitKind::Condition)
            delete wait.Condition;
    }
    // False when the wait's task has ended or is now cancelled (its owner gone, its token
    // fired); the wait is then to be dropped.
    bool TaskGoesOn(const Wait& wait) {
        if (wait.Slot == NoSlot)
            return true;
        const TaskSlot& slot = m_Slots[wait.Slot];
        if (slot.Generation != wait.Generation)
            return false;
        // An owner in the object table settles it with one read of the table.
        if (slot.Checks == 0 || (slot.Checks == CheckOwnerDestroyed && Object::IsUndestroyed(slot.OwnerObject)))
            return true;
        return !CancelIfGone(wait.Slot);
    }
    static bool IsGone(uint32_t checks, ObjectId owner, const detail::TaskContext& context);
    // True (and the task cancelled) when its owner is gone or its token fired.
    bool CancelIfGone(uint32_t slot);
    bool IsRunning(uint32_t slot, uint32_t generation) const;
    void Resume(uint32_t slot, uint32_t generation, std::coroutine_handle<> handle);
    void AfterResume(uint32_t slot, uint32_t generation);
    void FreeDoomed();
    void Finish(uint32_t slot, TaskStatus status);

    std::vector<Wait> m_Waiting;
    std::vector<Wait> m_Swap;
    std::vector<Wait> m_EndOfFrame;
    std::vector<TaskSlot> m_Slots;
    std::vector<detail::ContextRef> m_Contexts; // by slot; null for a free one
    std::vector<uint32_t> m_FreeSlots;
    size_t m_ActiveCount = 0;
    const Running* m_Running = nullptr;
    std::vector<Doomed> m_Doomed;
    ExceptionHandler m_ExceptionHandler;
    Scheduler* m_Previous = nullptr;
    static inline Scheduler* s_Current = nullptr;
};

} // namespace eng
