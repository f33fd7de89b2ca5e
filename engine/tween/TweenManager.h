#pragma once
// Owns every tween and sequence and runs them once per frame; the frame driver calls Update in its
// tween phase. A killed tween is freed at the end of the next update; handles to it go stale at once.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/SlotMap.h"

namespace eng {

class TweenCore;

class TweenManager {
public:
    static TweenManager& Instance();
    // Advances every tween: scaled tweens by deltaTime, unscaled ones by unscaledDeltaTime.
    // A tween made during a frame (in an update, a task, a tween's own action) first moves in the
    // next frame's tween update.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Drops every tween without running any of its actions (a new engine, a new test): their
    // objects may already be gone.
    void Clear();

    // Top-level tweens and sequences still alive, playing or not.
    size_t ActiveCount() const;

    // For the tween handles.
    SlotKey Add(std::unique_ptr<TweenCore> core);
    // The live (not killed) core of `key`, or null.
    TweenCore* Find(SlotKey key) const;
    // The live top-level cores, in the order they were made; a snapshot, safe to act on.
    std::vector<TweenCore*> Roots() const;
    // A tween was killed or became a step of a sequence: the next collect drops it from the roots.
    void NoteRootsChanged() { m_RootsChanged = true; }

private:
    TweenManager() = default;
    void Collect();
    void Free(TweenCore* core);

    SlotMap<std::unique_ptr<TweenCore>> m_Table;
    std::vector<TweenCore*> m_Roots;
    bool m_Updating = false;
    bool m_RootsChanged = false;
};

} // namespace eng
