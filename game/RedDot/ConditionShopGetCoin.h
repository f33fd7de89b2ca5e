#pragma once
// The shop's free coins are ready again.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionShopGetCoin : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return RedDotUtils::ShopGetCoinDot(); }
};

} // namespace V::RedDot
