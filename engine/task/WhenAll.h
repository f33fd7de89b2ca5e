/*
 * Each child Task is wrapped in a small member coroutine that awaits it and writes to a result
 * slot or a shared error. WhenAllOf and WhenAllOfVector build these members, then await
 * WhenAllAwaiter, which starts them in order and counts them down. The member that brings the
 * count to zero resumes the parent. Tasks, slots, error, members and counter live in the parent's
 * frame, and the members point into it, so that frame must outlast them. The counter is a plain
 * integer, so all children must end on one thread.
 */
#pragma once
// The machinery behind Scheduler::WhenAll: every task is started at once, and the awaiter resumes
// when the last one ends. All of them run to their end even when one throws; the first exception
// (in completion order) is then rethrown to the awaiter.
#include <coroutine>
#include <exception>
#include <optional>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/task/Task.h"

namespace eng::detail {

template <class T>
using NonVoid = std::conditional_t<std::is_void_v<T>, std::monostate, T>;

// While the start loop runs, Remaining is the number of unfinished members plus one for the loop
// itself.
struct WhenAllCounter {
    size_t Remaining = 0;
    std::coroutine_handle<> Parent;
};

// A tiny coroutine per child: awaits it, stores its result, and counts down.
class WhenAllMember {
public:
    struct promise_type {
        WhenAllCounter* Counter = nullptr;

        WhenAllMember get_return_object() noexcept {
            return WhenAllMember(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        // The body waits for Start(), so Counter is set before a child can end and reach
        // final_suspend.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        // Suspending at the end keeps the frame alive until ~WhenAllMember destroys it; running
        // off the end would free it and leave m_Handle dangling.
        auto final_suspend() const noexcept {
            struct Awaiter {
                bool await_ready() const noexcept { return false; }
                std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                    WhenAllCounter* counter = self.promise().Counter;
                    // Zero is reached here only after the awaiter has dropped its extra count, so
                    // the parent is already suspended and can be resumed by symmetric transfer.
                    if (--counter->Remaining == 0)
                        return counter->Parent;
                    return std::noop_coroutine();
                }
                void await_resume() const noexcept {}
            };
            return Awaiter{};
        }
        void return_void() const noexcept {}
        void unhandled_exception() const noexcept { std::terminate(); } // members catch everything
    };

    explicit WhenAllMember(std::coroutine_handle<promise_type> handle) : m_Handle(handle) {}
    WhenAllMember(WhenAllMember&& other) noexcept : m_Handle(std::exchange(other.m_Handle, {})) {}
    WhenAllMember& operator=(WhenAllMember&&) = delete;
    ~WhenAllMember() {
        if (m_Handle)
            m_Handle.destroy();
    }

    // Returns once the child first suspends or ends, so the children begin one after another.
    void Start(WhenAllCounter& counter) {
        m_Handle.promise().Counter = &counter;
        m_Handle.resume();
    }

private:
    std::coroutine_handle<promise_type> m_Handle;
};

// The parameters are references kept in the coroutine frame: task, slot and error must stay in
// place until the member is destroyed.
template <class T>
WhenAllMember MakeWhenAllMember(Task<T>& task, std::optional<NonVoid<T>>& slot, std::exception_ptr& error) {
    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            slot.emplace();
        } else {
            // The emplace sits inside the try, so an exception from moving the value is recorded
            // like one from the task itself.
            slot.emplace(co_await task);
        }
    } catch (...) {
        if (!error)
            error = std::current_exception();
    }
}

struct WhenAllAwaiter {
    std::vector<WhenAllMember>& Members;
    WhenAllCounter& Counter;

    // With no members nothing would ever count down to zero, so the parent goes straight on.
    bool await_ready() const noexcept { return Members.empty(); }
    bool await_suspend(std::coroutine_handle<> parent) {
        // One extra count keeps children that end at once from resuming the parent mid-loop.
        Counter.Remaining = Members.size() + 1;
        Counter.Parent = parent;
        for (WhenAllMember& member : Members)
            member.Start(Counter);
        // False resumes the parent at once. Two children that end immediately take the count 3, 2,
        // 1, and this makes it 0; if one still waits, this leaves 1 and that child resumes the
        // parent later.
        return --Counter.Remaining != 0;
    }
    void await_resume() const noexcept {}
};

// Void only if every task is void; otherwise a void task keeps its position as a monostate, so int
// and void give tuple<int, monostate>.
template <class... T>
using WhenAllResult = std::conditional_t<(std::is_void_v<T> && ...), void, std::tuple<NonVoid<T>...>>;

template <class... T>
Task<WhenAllResult<T...>> WhenAllOf(Task<T>... tasks) {
    std::tuple<Task<T>&...> refs{tasks...};
    std::tuple<std::optional<NonVoid<T>>...> results;
    std::exception_ptr error;
    std::vector<WhenAllMember> members;
    members.reserve(sizeof...(T));
    WhenAllCounter counter;
    [&]<size_t... I>(std::index_sequence<I...>) {
        (members.push_back(MakeWhenAllMember(std::get<I>(refs), std::get<I>(results), error)), ...);
    }(std::index_sequence_for<T...>{});
    co_await WhenAllAwaiter{members, counter};
    // Must come before the slots are read: a child that threw left its slot empty.
    if (error)
        std::rethrow_exception(error);
    if constexpr (std::is_void_v<WhenAllResult<T...>>) {
        co_return;
    } else {
        co_return [&]<size_t... I>(std::index_sequence<I...>) {
            return std::tuple<NonVoid<T>...>{std::move(*std::get<I>(results))...};
        }(std::index_sequence_for<T...>{});
    }
}

template <class T>
Task<std::conditional_t<std::is_void_v<T>, void, std::vector<NonVoid<T>>>> WhenAllOfVector(std::vector<Task<T>> tasks) {
    // Sized in full up front, because members hold references to the elements and growth would
    // move them.
    std::vector<std::optional<NonVoid<T>>> results(tasks.size());
    std::exception_ptr error;
    std::vector<WhenAllMember> members;
    members.reserve(tasks.size());
    WhenAllCounter counter;
    for (size_t i = 0; i < tasks.size(); ++i)
        members.push_back(MakeWhenAllMember(tasks[i], results[i], error));
    co_await WhenAllAwaiter{members, counter};
    if (error)
        std::rethrow_exception(error);
    if constexpr (std::is_void_v<T>) {
        co_return;
    } else {
        std::vector<T> values;
        values.reserve(results.size());
        for (auto& result : results)
            values.push_back(std::move(*result));
        co_return values;
    }
}

} // namespace eng::detail
