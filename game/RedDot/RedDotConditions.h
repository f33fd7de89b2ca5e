#pragma once
// The eight badge rules as conditions, one class per badge type, each answering with one rule
// of RedDotUtils. Stateless; the registry owns one of each.
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotUtils.h"

namespace V::RedDot {

template <bool (*Rule)()>
class RuleCondition : public IRedDotCondition {
public:
    bool ShowRedDot(const RedDotArgs&) override { return Rule(); }
};

inline bool Never() { return false; }

// Nothing waits behind the settings button or its shop entry.
class ConditionSettings : public RuleCondition<&Never> {};
class ConditionShop : public RuleCondition<&Never> {};
class ConditionShopPipe : public RuleCondition<&RedDotUtils::ShopPipeDot> {};
class ConditionDailyEvent : public RuleCondition<&RedDotUtils::DailyEventDot> {};
class ConditionAchievement : public RuleCondition<&RedDotUtils::AchievementDot> {};
class ConditionShopBackground : public RuleCondition<&RedDotUtils::ShopBackgroundDot> {};
class ConditionShopGetCoin : public RuleCondition<&RedDotUtils::ShopGetCoinDot> {};
class ConditionUnFinishSpecialLevel : public RuleCondition<&RedDotUtils::UnFinishSpecialLevelDot> {};

} // namespace V::RedDot
