#pragma once
// A background the player can afford, while backgrounds are left to unlock.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionShopBackground : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return RedDotUtils::ShopBackgroundDot(); }
};

} // namespace V::RedDot
