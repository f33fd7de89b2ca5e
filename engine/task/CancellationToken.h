#pragma once
// A read-only view of a cancellation flag. Tasks carry one so that the scheduler drops work whose
// reason to run has gone (a closed screen, a destroyed object). A default token never fires.
#include <memory>

namespace eng {

namespace detail {
struct CancellationState {
    bool Cancelled = false;
};
} // namespace detail

class CancellationToken {
public:
    CancellationToken() = default;

    bool IsCancellationRequested() const { return m_State && m_State->Cancelled; }
    // False for the default token, which can never fire.
    bool CanBeCancelled() const { return m_State != nullptr; }
    // Tokens of the same source are equal.
    friend bool operator==(const CancellationToken& a, const CancellationToken& b) { return a.m_State == b.m_State; }
    // The shared flag's address, for the scheduler to fetch it ahead of use.
    const void* StateAddress() const { return m_State.get(); }

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<const detail::CancellationState> state) : m_State(std::move(state)) {}

    std::shared_ptr<const detail::CancellationState> m_State;
};

} // namespace eng
