#pragma once
// An initialisation that takes frames; awaited when the service is registered at start-up.
#include "engine/task/Task.h"
#include "game/Service/IProgress.h"

namespace Vortan::VFramework {

class ICanInitAsync {
public:
    virtual ~ICanInitAsync() = default;
    virtual eng::Task<void> InitAsync(IProgress* progress) = 0;
};

} // namespace Vortan::VFramework
