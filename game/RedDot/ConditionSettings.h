#pragma once
// The settings badge: nothing waits behind it.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionSettings : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return false; }
};

} // namespace V::RedDot
