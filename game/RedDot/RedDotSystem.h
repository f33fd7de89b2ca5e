#pragma once
// The badge registry: the rule of each badge type and the live badges of each type. Created on
// first use and kept for the process (tests start afresh with ResetForTests). Badges register
// themselves when they start and leave when they are destroyed; the registry only holds handles.
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "game/RedDot/IRedDotCondition.h"
#include "game/RedDot/RedDotType.h"

namespace V::RedDot {

class RedDotItem;

class RedDotSystem {
public:
    static RedDotSystem& I();
    static void ResetForTests();

    void RegisterRedDot(const std::vector<RedDotType>& types, RedDotItem* item);
    void RegisterRedDot(RedDotType type, RedDotItem* item);
    // Every entry of the badge, under every type.
    void UnRegisterRedDot(RedDotItem* item);
    // True as soon as one type's rule holds, in list order; false for an empty list.
    bool Check(const std::vector<RedDotType>& types, const RedDotArgs& objs = {});
    // The type's rule; false for a type without one (None).
    bool Check(RedDotType type, const RedDotArgs& objs = {});
    // Each live badge of the type shows its dot when any of its own types' rules holds. A badge
    // registered during the walk is reached in it; a destroyed one is skipped.
    void NotifyAll(RedDotType type, const RedDotArgs& objs = {});

    // The live badges under a type, in registration order.
    std::vector<RedDotItem*> Items(RedDotType type) const;

private:
    RedDotSystem() { Initilize(); }
    void Initilize();

    std::map<RedDotType, std::unique_ptr<IRedDotCondition>> RedDotConditionDict;
    std::map<RedDotType, std::vector<eng::Handle<RedDotItem>>> RedDotObjDict;
};

} // namespace V::RedDot
