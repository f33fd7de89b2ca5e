#include "engine/task/Scheduler.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/FramePool.h"
#include "engine/task/HasDestroyToken.h"

namespace eng {

namespace {
// A delay of a whole number of frames must not miss its frame to float rounding in the summed time.
constexpr double TimeEpsilon = 1e-6;
} // namespace

void* detail::TaskContext::operator new(std::size_t size) { return FramePool::Allocate(size); }

void detail::TaskContext::operator delete(void* memory, std::size_t size) noexcept { FramePool::Free(memory, size); }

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
    for (std::vector<Wait>* queue : {&m_Waiting, &m_EndOfFrame}) {
        for (Wait& wait : *queue)
            Release(wait);
        queue->clear();
    }
    if (s_Current == this)
        s_Current = m_Previous;
}

TaskHandle Scheduler::Start(Task<void> task, Handle<Object> owner, CancellationToken token) {
    ENG_ASSERT(task.IsValid(), "Scheduler::Start() given an empty Task");
    detail::ContextRef context(new detail::TaskContext());
    context->Root = std::move(task);
    context->Owner = this;
    context->Token = std::move(token);
    uint32_t checks = 0;
    if (!owner.IsNull()) {
        if (auto* withToken = dynamic_cast<HasDestroyToken*>(owner.Get())) {
            CancellationToken destroyToken = withToken->GetDestroyToken();
            if (withToken->DestroyMarksObjectTable()) {
                checks |= CheckOwnerDestroyed;
            } else {
                context->OwnerDestroyToken = destroyToken;
                checks |= CheckOwnerToken;
            }
            if (context->Token == destroyToken)
                context->Token = CancellationToken(); // one check is enough
        } else {
            checks |= CheckOwnerFreed;
        }
    }
    if (context->Token.CanBeCancelled())
        checks |= CheckToken;
    TaskHandle handle(context);
    if (IsGone(checks, owner.Id(), *context)) {
        context->Status = TaskStatus::Cancelled;
        context->Root = Task<void>();
        return handle;
    }
    uint32_t slot;
    if (!m_FreeSlots.empty()) {
        slot = m_FreeSlots.back();
        m_FreeSlots.pop_back();
    } else {
        slot = static_cast<uint32_t>(m_Slots.size());
        ENG_ASSERT(slot < NoSlot, "Scheduler::Start(): more detached tasks than a wait can name");
        m_Slots.emplace_back();
        m_Contexts.emplace_back();
    }
    TaskSlot& entry = m_Slots[slot];
    entry.Checks = checks;
    entry.OwnerObject = owner.Id();
    context->Slot = slot;
    m_Contexts[slot] = context;
    ++m_ActiveCount;
    Resume(slot, entry.Generation, context->Root.RawHandle());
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
    // Destroying a frame may start or stop other tasks; go round until nothing is left.
    while (m_ActiveCount > 0) {
        for (uint32_t slot = 0; slot < m_Contexts.size(); ++slot)
            if (m_Contexts[slot])
                Finish(slot, TaskStatus::Cancelled);
    }
}

void Scheduler::Stop(const detail::ContextRef& context) {
    if (context->Status != TaskStatus::Running || context->Owner != this)
        return;
    Finish(context->Slot, TaskStatus::Cancelled);
}

void Scheduler::Finish(uint32_t slot, TaskStatus status) {
    detail::ContextRef context = std::move(m_Contexts[slot]);
    TaskSlot& entry = m_Slots[slot];
    uint32_t generation = entry.Generation;
    // Its waits now carry an old generation: each is dropped, unread, when the phase reaches it.
    if (++entry.Generation == 0)
        entry.Generation = 1;
    entry.Checks = 0;
    entry.OwnerObject = ObjectId{};
    m_FreeSlots.push_back(slot);
    --m_ActiveCount;
    context->Status = status;
    // The table is settled before the frame goes: its destructors may start or stop tasks. A
    // task that stops itself is still on the stack; its frame goes when it suspends.
    if (IsRunning(slot, generation))
        m_Doomed.push_back(Doomed{std::move(context->Root), slot, generation});
    else
        context->Root = Task<void>();
}

bool Scheduler::IsGone(uint32_t checks, ObjectId owner, const detail::TaskContext& context) {
    return ((checks & CheckOwnerDestroyed) && !Object::IsUndestroyed(owner)) ||
           ((checks & CheckOwnerFreed) && Object::Find(owner) == nullptr) ||
           ((checks & CheckOwnerToken) && context.OwnerDestroyToken.IsCancellationRequested()) ||
           ((checks & CheckToken) && context.Token.IsCancellationRequested());
}

bool Scheduler::CancelIfGone(uint32_t slot) {
    const TaskSlot& entry = m_Slots[slot];
    // An owner in the object table settles it without a look at the context.
    if (entry.Checks == CheckOwnerDestroyed) {
        if (Object::IsUndestroyed(entry.OwnerObject))
            return false;
    } else if (!IsGone(entry.Checks, entry.OwnerObject, *m_Contexts[slot])) {
        return false;
    }
    Finish(slot, TaskStatus::Cancelled);
    return true;
}

bool Scheduler::IsRunning(uint32_t slot, uint32_t generation) const {
    for (const Running* running = m_Running; running; running = running->Previous)
        if (running->Slot == slot && running->Generation == generation)
            return true;
    return false;
}

void Scheduler::Resume(uint32_t slot, uint32_t generation, std::coroutine_handle<> handle) {
    Running running{slot, generation, m_Running};
    m_Running = &running;
    unsigned ended = detail::g_EndedUnawaited;
    handle.resume();
    m_Running = running.Previous;
    // Only when some root ended during the resumption can this task's have.
    if (ended != detail::g_EndedUnawaited && slot != NoSlot)
        AfterResume(slot, generation);
    if (!m_Doomed.empty())
        FreeDoomed();
}

void Scheduler::AfterResume(uint32_t slot, uint32_t generation) {
    // Ended already (stopped while it ran), or an outer resumption of it is still running.
    if (m_Slots[slot].Generation != generation || IsRunning(slot, generation))
        return;
    const Task<void>& root = m_Contexts[slot]->Root;
    if (!root.IsDone())
        return;
    if (root.IsFaulted()) {
        std::exception_ptr error = root.RawHandle().promise().Exception;
        Finish(slot, TaskStatus::Faulted);
        ReportUnhandledException(error, "a task");
    } else {
        Finish(slot, TaskStatus::Succeeded);
    }
}

void Scheduler::FreeDoomed() {
    // Freeing a frame may stop more tasks; those join the list and are looked at next round.
    for (size_t i = 0; i < m_Doomed.size();) {
        if (IsRunning(m_Doomed[i].Slot, m_Doomed[i].Generation)) {
            ++i;
            continue;
        }
        Task<void> root = std::move(m_Doomed[i].Root);
        m_Doomed.erase(m_Doomed.begin() + static_cast<std::ptrdiff_t>(i));
        root = Task<void>();
        i = 0;
    }
}

void Scheduler::TimeAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    double now = Unscaled ? Time::UnscaledTime() : Time::GameTime();
    Current().Enqueue(handle, Unscaled ? WaitKind::UnscaledTime : WaitKind::GameTime).Time = now + Seconds;
}

void Scheduler::ConditionAwaiter::await_suspend(std::coroutine_handle<> handle) {
    auto condition = std::make_unique<std::function<bool()>>(std::move(Condition));
    // Held until the wait exists: should the queue fail to grow, the condition is freed here.
    Wait& wait = Current().Enqueue(handle, WaitKind::Condition);
    wait.Until = Until;
    wait.Condition = condition.release();
}

void Scheduler::EndOfFrameAwaiter::await_suspend(std::coroutine_handle<> handle) const {
    Current().Enqueue(handle, WaitKind::EndOfFrame);
}

void Scheduler::ResumeTasks() {
    // Waits added while we resume land in m_Waiting and are kept for next frame, after the older
    // ones. The kept waits are compacted in place so a frame allocates nothing.
    std::vector<Wait> current = std::move(m_Waiting);
    m_Waiting = std::move(m_Swap);
    m_Waiting.clear();
    // The clock stands still through the phase.
    const int64_t frame = Time::FrameCount();
    const double gameTime = Time::GameTime() + TimeEpsilon;
    const double unscaledTime = Time::UnscaledTime() + TimeEpsilon;
    size_t keptCount = 0;
    constexpr size_t PrefetchAhead = 8;
    const size_t count = current.size();
    for (size_t i = 0; i < count; ++i) {
        // Frames are scattered over the heap: fetch them a stride ahead of their resumption.
        if (i + PrefetchAhead < count)
            __builtin_prefetch(current[i + PrefetchAhead].Handle.address());
        Wait& wait = current[i];
        if (!TaskGoesOn(wait)) {
            Release(wait);
            continue;
        }
        bool due = false;
        switch (wait.Kind) {
        case WaitKind::Frame: due = frame >= wait.Frame; break;
        case WaitKind::GameTime: due = gameTime >= wait.Time; break;
        case WaitKind::UnscaledTime: due = unscaledTime >= wait.Time; break;
        case WaitKind::EndOfFrame: due = true; break;
        case WaitKind::Condition:
            try {
                due = (*wait.Condition)() == wait.Until;
            } catch (...) {
                // A condition that throws ends its task as if the task had thrown.
                delete wait.Condition;
                if (wait.Slot != NoSlot && m_Slots[wait.Slot].Generation == wait.Generation)
                    Finish(wait.Slot, TaskStatus::Faulted);
                ReportUnhandledException(std::current_exception(), "a wait condition");
                continue;
            }
            break;
        }
        if (due) {
            Release(wait);
            Resume(wait.Slot, wait.Generation, wait.Handle);
        } else {
            current[keptCount++] = wait;
        }
    }
    current.resize(keptCount);
    if (current.empty()) {
        // Every wait was resumed or dropped (the common frame-by-frame case): nothing to merge.
        m_Swap = std::move(current);
        return;
    }
    current.insert(current.end(), m_Waiting.begin(), m_Waiting.end());
    m_Waiting.clear();
    m_Swap = std::move(m_Waiting);
    m_Waiting = std::move(current);
}

void Scheduler::ResumeEndOfFrame() {
    std::vector<Wait> current = std::move(m_EndOfFrame);
    m_EndOfFrame.clear();
    for (Wait& wait : current) {
        if (TaskGoesOn(wait))
            Resume(wait.Slot, wait.Generation, wait.Handle);
    }
}

} // namespace eng
