#pragma once
// A keyframed clip: float tracks that set a named property of an object below the animated one,
// and named events at clip times. Shared (shared_ptr) by the animators and by-name animations
// that play it; never changed while playing.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/tween/AnimationCurve.h"

namespace eng {

class SceneObject;

// Built-in property names: "LocalPosition.x|y|z", "LocalScale.x|y|z", "LocalEulerAngles.z",
// "AnchoredPosition.x|y" (UI objects), "Alpha" (the graphic's alpha, else the canvas group's)
// and "Active" (active above 0.5). A custom Setter takes the place of the name.
struct AnimationTrack {
    std::string Path; // below the animated object, "" for the object itself ("Panel/Icon")
    std::string Property;
    AnimationCurve Curve;
    std::function<void(SceneObject& target, float value)> Setter;

    // Straight lines between (time, value) keys.
    static AnimationTrack Linear(std::string path, std::string property, std::vector<std::pair<float, float>> keys);
    // Holds each key's value until the next key (for "Active" and other switches).
    static AnimationTrack Stepped(std::string path, std::string property, std::vector<std::pair<float, float>> keys);
};

struct AnimationEvent {
    float Time = 0.0f;
    std::string Name;
};

// Where a clip is in its playing: the time and how many of this pass's events have fired.
struct AnimationClipCursor {
    float Time = 0.0f;
    size_t NextEvent = 0;
    void Reset(float time = 0.0f) { Time = time; NextEvent = 0; }
};

class AnimationClip {
public:
    std::string Name;
    float Length = 1.0f;
    bool Loop = false;
    std::vector<AnimationTrack> Tracks;

    void AddEvent(float time, std::string name);
    const std::vector<AnimationEvent>& Events() const { return m_Events; }

    // Moves the cursor on by `dt`, firing each event it passes exactly once per pass, however
    // long the step. A loop wraps (its events fire again in the next pass). Returns the time
    // left over once a one-shot clip has reached its end, or a negative value while it goes on.
    float Advance(AnimationClipCursor& cursor, float dt, const std::function<void(const AnimationEvent&)>& onEvent) const;
    // Sets every track's property on `root` (the animated object) for clip time `time`.
    void Sample(SceneObject& root, float time) const;

private:
    void FireUpTo(AnimationClipCursor& cursor, float time, const std::function<void(const AnimationEvent&)>& onEvent) const;
    std::vector<AnimationEvent> m_Events; // ordered by time
};

} // namespace eng
