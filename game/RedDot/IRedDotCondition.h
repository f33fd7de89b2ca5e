#pragma once
// One badge rule, read from the game's records. The objects are passed through from the caller
// of Check or NotifyAll; no rule reads them.
#include <any>
#include <vector>

namespace V::RedDot {

using RedDotArgs = std::vector<std::any>;

class IRedDotCondition {
public:
    virtual ~IRedDotCondition() = default;
    virtual bool ShowRedDot(const RedDotArgs& objs) = 0;
};

} // namespace V::RedDot
