#pragma once
// A tube skin the player can afford, while skins are left to unlock.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

class ConditionShopPipe : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return RedDotUtils::ShopPipeDot(); }
};

} // namespace V::RedDot
