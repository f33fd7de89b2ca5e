#pragma once
// Acting on top-level tweens and sequences by their string id or by their target object
// (steps inside a sequence are reached through their sequence). Static; no state of its own.
#include <string_view>

#include "engine/core/Handle.h"

namespace eng {

class Tweens {
public:
    // Kill every tween with `id`; with `complete`, each completes first. Returns how many.
    static int Kill(std::string_view id, bool complete = false);
    static int Complete(std::string_view id);
    // A tween with this id exists, playing, paused or completed and kept.
    static bool IsTweening(std::string_view id);

    static int Kill(Handle<Object> target, bool complete = false);
    static int Complete(Handle<Object> target);
    static bool IsTweening(Handle<Object> target);

    static int KillAll(bool complete = false);
};

} // namespace eng
