#pragma once
// A start step that takes frames; the start phase awaits it before the next service starts.
#include "engine/task/Task.h"
#include "game/Service/IProgress.h"

namespace Vortan::VFramework {

class ICanStartAsync {
public:
    virtual ~ICanStartAsync() = default;
    virtual eng::Task<void> StartAsync(IProgress* progress) = 0;
};

} // namespace Vortan::VFramework
