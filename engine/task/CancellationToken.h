#pragma once
// A read-only view of a cancellation flag. Tasks carry one so that the scheduler drops work whose
// reason to run has gone (a closed screen, a destroyed object). A default token never fires.
#include <memory>

namespace eng {

class CancellationToken;

namespace detail {
struct CancellationState;

// A flag of someone else's that a fired token sets (a task's context, which the scheduler reads on
// every resumption anyway, so that it never has to look at the token itself). It is linked into
// the token's flag while set and unlinks itself when it goes.
class CancellationListener {
public:
    CancellationListener() = default;
    CancellationListener(const CancellationListener&) = delete;
    CancellationListener& operator=(const CancellationListener&) = delete;
    ~CancellationListener() { Unlisten(); }

    void Unlisten() noexcept;

private:
    friend struct CancellationState;
    friend class eng::CancellationToken;

    const CancellationState* m_State = nullptr; // the flag it is linked into, or null
    CancellationListener* m_Prev = nullptr;
    CancellationListener* m_Next = nullptr;
    bool* m_Target = nullptr;
};

struct CancellationState {
    bool Cancelled = false;
    // Listeners of an unfired flag. Mutable: tokens are read-only views, yet listening is theirs.
    mutable CancellationListener* Listeners = nullptr;

    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    // Fires the flag once: every listener's target is set, and the list is let go.
    void Cancel() noexcept {
        if (Cancelled)
            return;
        Cancelled = true;
        for (CancellationListener* listener = Listeners; listener;) {
            CancellationListener* next = listener->m_Next;
            *listener->m_Target = true;
            listener->m_State = nullptr;
            listener->m_Prev = listener->m_Next = nullptr;
            listener = next;
        }
        Listeners = nullptr;
    }
};

inline void CancellationListener::Unlisten() noexcept {
    if (!m_State)
        return;
    if (m_Prev)
        m_Prev->m_Next = m_Next;
    else
        m_State->Listeners = m_Next;
    if (m_Next)
        m_Next->m_Prev = m_Prev;
    m_State = nullptr;
    m_Prev = m_Next = nullptr;
}
} // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return m_State && m_State->Cancelled; }
    // False for the default token, which can never fire.
    bool CanBeCancelled() const { return m_State != nullptr; }
    // Tokens of the same source are equal.
    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.m_State == b.m_State; }

    // Sets `*target` when this token fires: at once if it has, else from the Cancel that fires it,
    // as long as `listener` stays linked. The token's flag must outlive the listener (keep the token).
    void Listen(detail::CancellationListener& listener, bool* target) const {
        listener.Unlisten();
        if (!m_State)
            return;
        if (m_State->Cancelled) {
            *target = true;
            return;
        }
        listener.m_State = m_State.get();
        listener.m_Target = target;
        listener.m_Next = m_State->Listeners;
        if (listener.m_Next)
            listener.m_Next->m_Prev = &listener;
        m_State->Listeners = &listener;
    }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state) : m_State(std::move(state)) {}

    std::shared_ptr<const detail::CancellationState> m_State;
};

} // namespace eng
