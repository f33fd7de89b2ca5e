#include "engine/task/Scheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/HasDestroyToken.h"

namespace eng {

namespace {
Scheduler* s_Current = nullptr;
// A delay of a whole number of frames must not miss its frame to float rounding in the summed time.
constexpr double TimeEpsilon = 1e-6;
} // namespace

const char* TaskStatusName(TaskStatus status) {
    switch (status) {
    case TaskStatus::Running: return "Running";
    case TaskStatus::Succeeded: return "Succeeded";
    case TaskStatus::Faulted: return "Faulted";
    case TaskStatus::Cancelled: return "Cancelled";
    }
    return "?";
}

TaskStatus TaskHandle::Status() const { return m_Context ? m_Context->Status : TaskStatus::Cancelled; }

void TaskHandle::Stop() {
    if (m_Context && m_Context->Status == TaskStatus::Running && m_Context->Owner)
        m_Context->Owner->Stop(m_Context);
}

Scheduler::Scheduler() : m_Previous(s_Current) { s_Current = this; }

Scheduler::~Scheduler() {
    Clear();
    // Waits of tasks that no detached task runs can't be resumed any more; their frames belong to
    // whoever holds those tasks.
    m_Waiting.clear();
    m_EndOfFrame.clear();
    if (s_Current == this)
        s_Current = m_Previous;
}

Scheduler& Scheduler::Current() {
    ENG_ASSERT(s_Current != nullptr, "no Scheduler: create an Engine first");
    return *s_Current;
}

Scheduler* Scheduler::CurrentOrNull() { return s_Current; }

TaskHandle Scheduler::Start(Task<void> task, Handle<Object> owner, CancellationToken token) {
    ENG_ASSERT(task.IsValid(), "Scheduler::Start() given an empty Task");
    detail::ContextRef context(new detail::TaskContext());
    context->Root = std::move(task);
    context->Owner = this;
    context->Token = std::move(token);
    if (!owner.IsNull()) {
        context->HasOwnerObject = true;
        context->OwnerObject = owner.Id();
        if (auto* withToken = dynamic_cast<HasDestroyToken*>(owner.Get())) {
            context->OwnerDestroyToken = withToken->GetDestroyToken();
            context->OwnerHasToken = true;
            if (context->Token == context->OwnerDestroyToken)
                context->Token = CancellationToken(); // one check is enough
        }
    }
    context->MayBeCancelled = context->HasOwnerObject || context->Token.CanBeCancelled();
    TaskHandle handle(context);
    if (CancelIfDead(*context))
        return handle;
    m_Active.emplace(context.get(), context);
    Resume(context, context->Root.RawHandle());
    return handle;
}

void Scheduler::ReportUnhandledException(std::exception_ptr error, std::string_view where) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Error("Unhandled exception in " + std::string(where) + ": " + what);
    if (m_ExceptionHandler)
        m_ExceptionHandler(error);
}

void Scheduler::Clear() {
    // Destroying a frame may start or stop other tasks; work on a copy until nothing is left.
    while (!m_Active.empty()) {
        auto active = m_Active;
        for (auto& [raw, context] : active)
            Stop(context);
    }
}

void Scheduler::Stop(const detail::ContextRef& context) {
    if (context->Status != TaskStatus::Running)
        return;
    Finish(context, TaskStatus::Cancelled);
}

void Scheduler::Finish(const detail::ContextRef& context, TaskStatus status) {
    context->Status = status;
    m_Active.erase(context.get());
    // A task that stops itself is still on the stack; its frame goes when it suspends (AfterResume).
    if (context->ResumeDepth == 0)
        context->Root = Task<void>();
}

bool Scheduler::CancelIfDead(detail::TaskContext& context) {
    if (context.Status != TaskStatus::Running)
        return true;
    if (!context.MayBeCancelled)
        return false;
    bool ownerGone = context.HasOwnerObject && (context.OwnerHasToken
                                                    ? context.OwnerDestroyToken.IsCancellationRequested()
                                                    : Object::Find(context.OwnerObject) == nullptr);
    if (!ownerGone && !context.Token.IsCancellationRequested())
        return false;
    auto it = m_Active.find(&context);
    if (it != m_Active.end()) {
        auto keep = it->second;
        Finish(keep, TaskStatus::Cancelled);
    } else {
        context.Status = TaskStatus::Cancelled;
        if (context.ResumeDepth == 0)
            context.Root = Task<void>();
    }
    return true;
}

void Scheduler::Resume(const detail::ContextRef& context, std::coroutine_handle<> handle) {
    const detail::ContextRef* previous = m_Running;
    m_Running = &context;
    if (context)
        ++context->ResumeDepth;
    handle.resume();
    if (context)
        --context->ResumeDepth;
    m_Running = previous;
    if (context)
        AfterResume(context);
}

void Scheduler::AfterResume(const detail::ContextRef& context) {
    if (context->ResumeDepth > 0)
        return;
    if (context->Status != TaskStatus::Running) {
        context->Root = Task<void>(); // stopped while it ran
        return;
    }
    if (!context->Root.IsDone())
        return;
    if (context->Root.IsFaulted()) {
        std::exception_ptr error = context->Root.RawHandle().promise().Exception;
        Finish(context, TaskStatus::Faulted);
        ReportUnhandledException(error, "a task");
    } else {
        Finish(context, TaskStatus::Succeeded);
    }
}

void Scheduler::Enqueue(Wait wait) {
    if (m_Running)
        wait.Context = *m_Running;
    if (wait.Kind == WaitKind::EndOfFrame)
        m_EndOfFrame.push_back(std::move(wait));
    else
        m_Waiting.push_back(std::move(wait));
}

void Scheduler::FrameAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Wait wait;
    wait.Handle = handle;
    wait.Kind = WaitKind::Frame;
    wait.Frame = Time::FrameCount() + static_cast<int64_t>(Frames);
    Current().Enqueue(std::move(wait));
}

void Scheduler::TimeAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Wait wait;
    wait.Handle = handle;
    wait.Kind = Unscaled ? WaitKind::UnscaledTime : WaitKind::GameTime;
    wait.Time = (Unscaled ? Time::UnscaledTime() : Time::GameTime()) + Seconds;
    Current().Enqueue(std::move(wait));
}

void Scheduler::ConditionAwaiter::await_suspend(std::coroutine_handle<> handle) {
    Wait wait;
    wait.Handle = handle;
    wait.Kind = WaitKind::Condition;
    wait.Until = Until;
    wait.Condition = new std::function<bool()>(std::move(Condition));
    Current().Enqueue(std::move(wait));
}

void Scheduler::EndOfFrameAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Wait wait;
    wait.Handle = handle;
    wait.Kind = WaitKind::EndOfFrame;
    Current().Enqueue(std::move(wait));
}

bool Scheduler::IsDue(const Wait& wait) const {
    switch (wait.Kind) {
    case WaitKind::Frame: return Time::FrameCount() >= wait.Frame;
    case WaitKind::GameTime: return Time::GameTime() + TimeEpsilon >= wait.Time;
    case WaitKind::UnscaledTime: return Time::UnscaledTime() + TimeEpsilon >= wait.Time;
    case WaitKind::Condition: return (*wait.Condition)() == wait.Until;
    case WaitKind::EndOfFrame: return true;
    }
    return true;
}

void Scheduler::ResumeTasks() {
    // Waits added while we resume land in m_Waiting and are kept for next frame, after the older
    // ones. The kept waits are compacted in place so a frame allocates nothing.
    std::vector<Wait> current = std::move(m_Waiting);
    m_Waiting = std::move(m_Swap);
    m_Waiting.clear();
    size_t keptCount = 0;
    constexpr size_t PrefetchAhead = 8;
    for (size_t i = 0; i < current.size(); ++i) {
        // Tasks' frames, contexts and tokens are scattered over the heap: fetch contexts two
        // strides ahead of use, and the frames and tokens they point at one stride ahead.
        if (i + 2 * PrefetchAhead < current.size())
            __builtin_prefetch(current[i + 2 * PrefetchAhead].Context.get());
        if (i + PrefetchAhead < current.size()) {
            const Wait& ahead = current[i + PrefetchAhead];
            __builtin_prefetch(ahead.Handle.address());
            if (ahead.Context && ahead.Context->MayBeCancelled) {
                __builtin_prefetch(ahead.Context->OwnerDestroyToken.StateAddress());
                __builtin_prefetch(ahead.Context->Token.StateAddress());
            }
        }
        Wait& wait = current[i];
        if (wait.Context && CancelIfDead(*wait.Context))
            continue;
        bool due;
        try {
            due = IsDue(wait);
        } catch (...) {
            // A condition that throws ends its task as if the task had thrown.
            if (wait.Context)
                Finish(wait.Context, TaskStatus::Faulted);
            ReportUnhandledException(std::current_exception(), "a wait condition");
            continue;
        }
        if (due) {
            // Released right after the resumption, while the context is still in the cache.
            detail::ContextRef context = std::move(wait.Context);
            Resume(context, wait.Handle);
        } else if (keptCount != i) {
            current[keptCount++] = std::move(wait);
        } else {
            ++keptCount;
        }
    }
    current.erase(current.begin() + static_cast<std::ptrdiff_t>(keptCount), current.end());
    if (current.empty()) {
        // Every wait was resumed or dropped (the common frame-by-frame case): nothing to merge.
        m_Swap = std::move(current);
        return;
    }
    for (Wait& wait : m_Waiting)
        current.push_back(std::move(wait));
    m_Waiting.clear();
    m_Swap = std::move(m_Waiting);
    m_Waiting = std::move(current);
}

void Scheduler::ResumeEndOfFrame() {
    std::vector<Wait> current = std::move(m_EndOfFrame);
    m_EndOfFrame.clear();
    for (Wait& wait : current) {
        if (wait.Context && CancelIfDead(*wait.Context))
            continue;
        detail::ContextRef context = std::move(wait.Context);
        Resume(context, wait.Handle);
    }
}

} // namespace eng
