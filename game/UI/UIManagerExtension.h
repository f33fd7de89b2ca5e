#pragma once
// Helpers over the screen manager. LockWhileAnim holds one count of the screen manager's
// input lock while a tween of the given id exists; it runs on its own as a detached task of the
// current scheduler and lives until it has released. Static; no state but the lock hook.
#include <functional>
#include <string>

class UIManagerExtension {
public:
    // Takes the lock now; from the next frame on, checks once a frame whether a tween with `id`
    // exists (paused or not) and releases when none does. An id no tween carries therefore
    // blocks until the next frame's check. The lock is always the one screen manager's.
    static void LockWhileAnim(std::string id);

    // Where the lock goes: SetLockInput(true) takes a count, false releases one. The screen
    // manager installs its own; until then a counter of ours stands in (LockCount).
    static std::function<void(bool)>& SetLockInput();
    static int LockCount();
    // Back to the counting stand-in with no count held (tests).
    static void ResetForTests();
};
