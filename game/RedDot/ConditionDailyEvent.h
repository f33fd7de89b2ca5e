#pragma once
// Today's daily challenge, unplayed, once the daily challenge is open.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionDailyEvent : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return RedDotUtils::DailyEventDot(); }
};

} // namespace V::RedDot
