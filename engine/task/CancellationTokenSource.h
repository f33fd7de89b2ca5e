#pragma once
// The writable side of a cancellation flag. Whoever starts cancellable work keeps the source and
// hands out its tokens; copies share one flag, and tokens stay valid after the source is gone.
#include <memory>

#include "engine/task/CancellationToken.h"

namespace eng {

class CancellationTokenSource {
public:
    CancellationTokenSource() : m_State(std::make_shared<detail::CancellationState>()) {}

    // Fires every token of this source; later calls do nothing.
    void Cancel() { m_State->Cancelled = true; }
    bool IsCancellationRequested() const { return m_State->Cancelled; }
    CancellationToken Token() const { return CancellationToken(m_State); }

private:
    std::shared_ptr<detail::CancellationState> m_State;
};

} // namespace eng
