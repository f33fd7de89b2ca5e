#pragma once
// An unlocked special level not yet finished.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionUnFinishSpecialLevel : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return RedDotUtils::UnFinishSpecialLevelDot(); }
};

} // namespace V::RedDot
