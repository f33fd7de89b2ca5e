#pragma once
// An achievement ready to collect.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionAchievement : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return RedDotUtils::AchievementDot(); }
};

} // namespace V::RedDot
