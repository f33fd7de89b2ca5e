#include "engine/tween/Tweens.h"

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace eng {

namespace {

// Acts on a snapshot: a kill or complete action may make or kill other tweens meanwhile.
template <class Match, class Act>
int ForMatching(Match match, Act act) {
    int n = 0;
    for (TweenCore* core : TweenManager::Instance().Roots()) {
        if (core->Killed || !match(*core))
            continue;
        act(*core);
        ++n;
    }
    return n;
}

template <class Match>
bool AnyMatching(Match match) {
    for (TweenCore* core : TweenManager::Instance().Roots())
        if (match(*core))
            return true;
    return false;
}

auto ById(std::string_view id) {
    return [id](const TweenCore& core) { return core.Id == id; };
}

auto ByTarget(Handle<Object> target) {
    return [target](const TweenCore& core) { return !target.IsNull() && core.Target == target; };
}

} // namespace

int Tweens::Kill(std::string_view id, bool complete) {
    return ForMatching(ById(id), [complete](TweenCore& core) { core.Kill(complete); });
}

int Tweens::Complete(std::string_view id) {
    return ForMatching(ById(id), [](TweenCore& core) { core.Complete(); });
}

bool Tweens::IsTweening(std::string_view id) { return AnyMatching(ById(id)); }

int Tweens::Kill(Handle<Object> target, bool complete) {
    return ForMatching(ByTarget(target), [complete](TweenCore& core) { core.Kill(complete); });
}

int Tweens::Complete(Handle<Object> target) {
    return ForMatching(ByTarget(target), [](TweenCore& core) { core.Complete(); });
}

bool Tweens::IsTweening(Handle<Object> target) { return AnyMatching(ByTarget(target)); }

int Tweens::KillAll(bool complete) {
    return ForMatching([](const TweenCore&) { return true; }, [complete](TweenCore& core) { core.Kill(complete); });
}

} // namespace eng
