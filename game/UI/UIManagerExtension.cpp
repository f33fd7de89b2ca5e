#include "game/UI/UIManagerExtension.h"

#include "engine/task/Scheduler.h"
#include "engine/tween/Tweens.h"

namespace {

int& Count() {
    static int count = 0;
    return count;
}

void CountingLock(bool locked) {
    if (locked)
        ++Count();
    else if (Count() > 0)
        --Count();
}

eng::Task<void> HoldWhileTweening(std::string id) {
    co_await eng::Scheduler::NextFrame();
    while (eng::Tweens::IsTweening(id))
        co_await eng::Scheduler::NextFrame();
    UIManagerExtension::SetLockInput()(false);
}

} // namespace

std::function<void(bool)>& UIManagerExtension::SetLockInput() {
    static std::function<void(bool)> hook = CountingLock;
    return hook;
}

int UIManagerExtension::LockCount() { return Count(); }

void UIManagerExtension::ResetForTests() {
    SetLockInput() = CountingLock;
    Count() = 0;
}

void UIManagerExtension::LockWhileAnim(std::string id) {
    SetLockInput()(true);
    eng::Scheduler::Current().Start(HoldWhileTweening(std::move(id)));
}
