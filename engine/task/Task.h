#pragma once
// Task<T>: a lazy, move-only coroutine that owns its frame. It starts when awaited (or when the
// Scheduler starts it), resumes its awaiter by symmetric transfer when it ends, and rethrows its
// exception where it is awaited. Destroying a Task destroys its frame and every task it awaits.
#include <coroutine>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/core/Assert.h"
#include "engine/task/FramePool.h"

namespace eng {

template <class T = void>
class Task;

namespace detail {

// Counts tasks that ended with no one awaiting them (the roots of detached tasks): the scheduler
// compares it around a resumption, so it looks for a finished root only when one may have ended.
inline unsigned g_EndedUnawaited = 0;

struct TaskPromiseBase {
    std::coroutine_handle<> Continuation;
    std::exception_ptr Exception;

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <class P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            std::coroutine_handle<> next = self.promise().Continuation;
            if (next)
                return next;
            ++g_EndedUnawaited;
            return std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };

    // Frames come from the frame pool, so frames made one after another lie one after another.
    static void* operator new(std::size_t size) { return FramePool::Allocate(size); }
    static void operator delete(void* memory, std::size_t size) noexcept { FramePool::Free(memory, size); }

    std::suspend_always initial_suspend() const noexcept { return {}; }
    FinalAwaiter final_suspend() const noexcept { return {}; }
    void unhandled_exception() noexcept { Exception = std::current_exception(); }
};

template <class T>
struct TaskPromise : TaskPromiseBase {
    std::optional<T> Value;

    Task<T> get_return_object() noexcept;
    template <class U>
    void return_value(U&& value) {
        Value.emplace(std::forward<U>(value));
    }
    T TakeResult() {
        if (Exception)
            std::rethrow_exception(Exception);
        return std::move(*Value);
    }
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    Task<void> get_return_object() noexcept;
    void return_void() const noexcept {}
    void TakeResult() const {
        if (Exception)
            std::rethrow_exception(Exception);
    }
};

} // namespace detail

template <class T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using CoroutineHandle = std::coroutine_handle<promise_type>;

    Task() = default;
    explicit Task(CoroutineHandle handle) : m_Handle(handle) {}
    Task(Task&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            m_Handle = std::exchange(other.m_Handle, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Reset(); }

    // False for a default-constructed or moved-from task.
    bool IsValid() const { return static_cast<bool>(m_Handle); }
    // True once the coroutine has run to its end (returned or thrown).
    bool IsDone() const { return m_Handle && m_Handle.done(); }
    // True when the task ended by throwing.
    bool IsFaulted() const { return IsDone() && m_Handle.promise().Exception != nullptr; }

    // Awaiting starts the task; the awaiter resumes when it ends, with its value or its exception.
    auto operator co_await() const noexcept {
        struct Awaiter {
            CoroutineHandle Handle;
            bool await_ready() const noexcept { return !Handle || Handle.done(); }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting) noexcept {
                Handle.promise().Continuation = awaiting;
                return Handle;
            }
            T await_resume() {
                ENG_ASSERT(Handle, "awaited an empty Task");
                return Handle.promise().TakeResult();
            }
        };
        return Awaiter{m_Handle};
    }

    // For the scheduler: the frame it resumes to start a detached task.
    CoroutineHandle RawHandle() const { return m_Handle; }
    // The value (or the exception) of a finished task; for a task that has not ended, an assert.
    T TakeResult() {
        ENG_ASSERT(IsDone(), "Task::TakeResult() on a task that has not ended");
        return m_Handle.promise().TakeResult();
    }

private:
    void Reset() {
        if (m_Handle) {
            m_Handle.destroy();
            m_Handle = {};
        }
    }

    CoroutineHandle m_Handle;
};

namespace detail {
template <class T>
Task<T> TaskPromise<T>::get_return_object() noexcept {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}
inline Task<void> TaskPromise<void>::get_return_object() noexcept {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}
} // namespace detail

} // namespace eng
