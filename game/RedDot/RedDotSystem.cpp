/*
 * Maps each badge type to its rule and to the badges registered under it. NotifyAll picks the
 * badges listed under one type, evaluates each over its own full list of types and passes the
 * answer to SetData. Results are not stored here and nothing watches the game's records, so code
 * that changes them notifies the types affected.
 */
#include "game/RedDot/RedDotSystem.h"

#include <algorithm>

#include "game/RedDot/RedDotConditions.h"
#include "game/RedDot/RedDotItem.h"

namespace V::RedDot {

namespace {

// A function-local static is built on first use, whatever the order of static initialisation; it
// holds a pointer so that ResetForTests can drop the registry.
std::unique_ptr<RedDotSystem>& Instance() {
    static std::unique_ptr<RedDotSystem> instance;
    return instance;
}

} // namespace

RedDotSystem& RedDotSystem::I() {
    if (!Instance())
        Instance().reset(new RedDotSystem());
    return *Instance();
}

// The next I() builds a registry with all rules but no badges. References taken from I() earlier
// are dangling after this, and badges already started are not listed again.
void RedDotSystem::ResetForTests() { Instance().reset(); }

void RedDotSystem::Initilize() {
    RedDotConditionDict.clear();
    RedDotConditionDict[RedDotType::SettingShop] = std::make_unique<ConditionShop>();
    RedDotConditionDict[RedDotType::Settings] = std::make_unique<ConditionSettings>();
    RedDotConditionDict[RedDotType::ShopPipe] = std::make_unique<ConditionShopPipe>();
    RedDotConditionDict[RedDotType::DailyEvent] = std::make_unique<ConditionDailyEvent>();
    RedDotConditionDict[RedDotType::Achievement] = std::make_unique<ConditionAchievement>();
    RedDotConditionDict[RedDotType::ShopBackground] = std::make_unique<ConditionShopBackground>();
    RedDotConditionDict[RedDotType::ShopGetCoin] = std::make_unique<ConditionShopGetCoin>();
    RedDotConditionDict[RedDotType::UnFinishSpecialLevel] = std::make_unique<ConditionUnFinishSpecialLevel>();
}

void RedDotSystem::RegisterRedDot(const std::vector<RedDotType>& types, RedDotItem* item) {
    for (RedDotType type : types)
        RegisterRedDot(type, item);
}

// Duplicates are kept: a type listed twice in a badge gives two entries, so Items returns that
// badge twice.
void RedDotSystem::RegisterRedDot(RedDotType type, RedDotItem* item) { RedDotObjDict[type].emplace_back(item); }

void RedDotSystem::UnRegisterRedDot(RedDotItem* item) {
    // Also drops entries whose handle no longer resolves, so dead badges do not pile up in the
    // lists.
    for (auto& [type, items] : RedDotObjDict)
        std::erase_if(items, [item](const eng::Handle<RedDotItem>& h) { return h.Get() == item || !h.Get(); });
}

bool RedDotSystem::Check(const std::vector<RedDotType>& types, const RedDotArgs& objs) {
    return std::any_of(types.begin(), types.end(), [&](RedDotType type) { return Check(type, objs); });
}

bool RedDotSystem::Check(RedDotType type, const RedDotArgs& objs) {
    // Looked up with find because operator[] would insert a null rule for an unknown type, and the
    // call below would dereference it.
    auto it = RedDotConditionDict.find(type);
    return it != RedDotConditionDict.end() && it->second->ShowRedDot(objs);
}

void RedDotSystem::NotifyAll(RedDotType type, const RedDotArgs& objs) {
    // Map iterators survive insertions, so this one stays valid even if a badge registers under a
    // new type during the walk.
    auto found = RedDotObjDict.find(type);
    if (found == RedDotObjDict.end())
        return;
    // By index against the current length: a badge may register or leave while others refresh.
    for (size_t i = 0; i < found->second.size(); ++i) {
        RedDotItem* item = found->second[i].Get();
        if (!item || item->IsDestroyed())
            continue;
        // Checks all of the badge's types, not just the notified one: a badge for ShopPipe and
        // ShopGetCoin keeps its dot when ShopPipe turns false while the coins are still ready.
        item->SetData(Check(item->GetRedDotTypes(), objs), false);
    }
}

std::vector<RedDotItem*> RedDotSystem::Items(RedDotType type) const {
    std::vector<RedDotItem*> live;
    if (auto it = RedDotObjDict.find(type); it != RedDotObjDict.end())
        for (const auto& h : it->second)
            if (RedDotItem* item = h.Get(); item && !item->IsDestroyed())
                live.push_back(item);
    // Plain pointers, good only while the badges live; callers should not keep them.
    return live;
}

} // namespace V::RedDot
