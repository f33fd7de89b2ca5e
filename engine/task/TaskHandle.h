#pragma once
// TaskHandle: the caller's view of a task started on the Scheduler (a fire-and-forget task or a
// frame-resumed routine). It polls the task's status and can stop it. Copies share one task; the
// Scheduler owns the coroutine frame, and a handle never keeps it alive.
#include <cstddef>
#include <cstdint>
#include <utility>

#include "engine/core/Object.h"
#include "engine/task/CancellationToken.h"
#include "engine/task/Task.h"

namespace eng {

class Scheduler;

enum class TaskStatus { Running = 0, Succeeded = 1, Faulted = 2, Cancelled = 3 };

const char* TaskStatusName(TaskStatus status);

namespace detail {
// One detached task: its root frame and why it may stop early. Kept by the Scheduler while the
// task runs and by every TaskHandle that refers to it. The task phase never reads it for a task
// that has nothing to check: what a resumption needs sits in the scheduler's table (Slot).
struct TaskContext {
    int References = 0;
    TaskStatus Status = TaskStatus::Running;
    // Its place in the scheduler's table while it runs (Status is Running).
    uint32_t Slot = 0;
    Task<void> Root;
    Scheduler* Owner = nullptr;
    CancellationToken OwnerDestroyToken; // when set, it fires before the owner is freed
    CancellationToken Token;

    // From the frame pool: kept apart from the frames' cells, never between them.
    static void* operator new(std::size_t size);
    static void operator delete(void* memory, std::size_t size) noexcept;
};

// A counted reference to a TaskContext. Not atomic: tasks live on the game thread only, and the
// scheduler takes one reference per task and each handle one more.
class ContextRef {
public:
    ContextRef() = default;
    explicit ContextRef(TaskContext* context) : m_Context(context) { Acquire(); }
    ContextRef(const ContextRef& other) : m_Context(other.m_Context) { Acquire(); }
    ContextRef(ContextRef&& other) noexcept : m_Context(std::exchange(other.m_Context, nullptr)) {}
    ContextRef& operator=(ContextRef other) noexcept {
        std::swap(m_Context, other.m_Context);
        return *this;
    }
    ~ContextRef() { Release(); }

    TaskContext* get() const { return m_Context; }
    TaskContext* operator->() const { return m_Context; }
    TaskContext& operator*() const { return *m_Context; }
    explicit operator bool() const { return m_Context != nullptr; }

private:
    void Acquire() {
        if (m_Context)
            ++m_Context->References;
    }
    void Release() {
        if (m_Context && --m_Context->References == 0)
            delete m_Context;
    }
    TaskContext* m_Context = nullptr;
};
} // namespace detail

class TaskHandle {
public:
    TaskHandle() = default;

    // Running for an empty handle's task is never true: an empty handle reports Cancelled.
    TaskStatus Status() const;
    bool IsRunning() const { return Status() == TaskStatus::Running; }
    bool IsDone() const { return !IsRunning(); }
    bool IsValid() const { return static_cast<bool>(m_Context); }

    // Ends the task where it waits; it is never resumed again and its frame is destroyed (at once,
    // or when the task next suspends if it is stopping itself). Stopping an ended task does nothing.
    void Stop();

private:
    friend class Scheduler;
    explicit TaskHandle(detail::ContextRef context) : m_Context(std::move(context)) {}

    detail::ContextRef m_Context;
};

} // namespace eng
