/*
 * Turns clip time into property values and events. Advance moves a cursor owned by the caller and
 * reports events through FireUpTo, while Sample evaluates the tracks and writes the results to
 * scene objects. The clip holds no playback position, so several players can share one, each with
 * its own cursor. Callers advance first and then sample at the cursor's time.
 */
#include "engine/fx/AnimationClip.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace eng {

namespace {

// Keys need rising, distinct times, since the slopes divide by the time between neighbours. Keys
// (0, 0) and (2, 1) give a slope of 0.5 on both sides of the segment; the outer tangents of the
// first and last key stay 0.
AnimationCurve MakeCurve(const std::vector<std::pair<float, float>>& keys, bool stepped) {
    std::vector<Keyframe> frames;
    for (size_t i = 0; i < keys.size(); ++i) {
        Keyframe k{keys[i].first, keys[i].second, 0.0f, 0.0f};
        if (stepped) {
            k.InTangent = k.OutTangent = std::numeric_limits<float>::infinity();
        } else {
            // Tangents equal to the chords make each Hermite segment a straight line.
            if (i > 0) k.InTangent = (keys[i].second - keys[i - 1].second) / (keys[i].first - keys[i - 1].first);
            if (i + 1 < keys.size()) k.OutTangent = (keys[i + 1].second - keys[i].second) / (keys[i + 1].first - keys[i].first);
        }
        frames.push_back(k);
    }
    return AnimationCurve(std::move(frames));
}

void SetProperty(SceneObject& target, const std::string& property, float value) {
    Transform* t = target.GetTransform();
    // Reads the whole vector, replaces one axis and writes it back, so separate x, y and z tracks
    // don't disturb each other. Any last letter other than x or y selects z.
    auto setAxis = [&](Vector3 v, auto apply) {
        const char axis = property.back();
        if (axis == 'x') v.x = value;
        else if (axis == 'y') v.y = value;
        else v.z = value;
        apply(v);
    };
    if (property.rfind("LocalPosition.", 0) == 0) {
        setAxis(t->LocalPosition(), [&](Vector3 v) { t->SetLocalPosition(v); });
    } else if (property.rfind("LocalScale.", 0) == 0) {
        setAxis(t->LocalScale(), [&](Vector3 v) { t->SetLocalScale(v); });
    } else if (property == "LocalEulerAngles.z") {
        Vector3 e = t->LocalEulerAngles();
        e.z = value;
        t->SetLocalEulerAngles(e);
    } else if (property.rfind("AnchoredPosition.", 0) == 0) {
        // On an object with a plain transform the track does nothing and logs nothing.
        if (auto* rect = dynamic_cast<RectTransform*>(t)) {
            if (property.back() == 'x') rect->SetAnchoredPositionX(value);
            else rect->SetAnchoredPositionY(value);
        }
    } else if (property == "Alpha") {
        if (auto* graphic = target.GetComponent<Graphic>()) graphic->SetAlpha(value);
        else if (auto* group = target.GetComponent<CanvasGroup>()) group->Alpha = value;
    } else if (property == "Active") {
        target.SetActive(value > 0.5f);
    } else {
        // Runs on each sample, so a misspelt property logs again every time the clip is applied.
        Log::Warning("Animation: unknown property \"" + property + "\" on " + target.Name());
    }
}

} // namespace

AnimationTrack AnimationTrack::Linear(std::string path, std::string property, std::vector<std::pair<float, float>> keys) {
    // The null Setter makes Sample fall back to the property name.
    return {std::move(path), std::move(property), MakeCurve(keys, false), nullptr};
}

AnimationTrack AnimationTrack::Stepped(std::string path, std::string property, std::vector<std::pair<float, float>> keys) {
    return {std::move(path), std::move(property), MakeCurve(keys, true), nullptr};
}

void AnimationClip::AddEvent(float time, std::string name) {
    AnimationEvent e{std::clamp(time, 0.0f, Length), std::move(name)};
    auto at = std::upper_bound(m_Events.begin(), m_Events.end(), e.Time,
                               [](float t, const AnimationEvent& other) { return t < other.Time; });
    m_Events.insert(at, std::move(e));
}

void AnimationClip::FireUpTo(AnimationClipCursor& cursor, float time,
                             const std::function<void(const AnimationEvent&)>& onEvent) const {
    while (cursor.NextEvent < m_Events.size() && m_Events[cursor.NextEvent].Time <= time) {
        // Copy first: the handler may stop or replace what is playing.
        const AnimationEvent e = m_Events[cursor.NextEvent++];
        if (onEvent) onEvent(e);
    }
}

// For a loop of length 1 at time 0.8, a step of 0.5 aims at 1.3: the events up to 1 fire, the
// cursor returns to 0 with 0.3 remaining, and the second pass stops at 0.3 and returns -1.
float AnimationClip::Advance(AnimationClipCursor& cursor, float dt,
                             const std::function<void(const AnimationEvent&)>& onEvent) const {
    float remaining = std::max(0.0f, dt);
    // A clip without length has no pass to run. Its events at 0 fire once, as the cursor isn't
    // reset even for a loop, and a one-shot hands back the whole step.
    if (Length <= 0.0f) {
        FireUpTo(cursor, 0.0f, onEvent);
        return Loop ? -1.0f : remaining;
    }
    // Each pass ends at Length; a long step may run through several passes of a loop.
    for (int guard = 0; guard < 10000; ++guard) {
        const float target = cursor.Time + remaining;
        if (target < Length) {
            cursor.Time = target;
            FireUpTo(cursor, cursor.Time, onEvent);
            return -1.0f;
        }
        remaining = target - Length;
        cursor.Time = Length;
        FireUpTo(cursor, Length, onEvent);
        // The cursor stays at Length with its events used up, so advancing a finished one-shot
        // again fires nothing and returns the full step.
        if (!Loop) return remaining;
        cursor.Reset(0.0f);
        // The step ended exactly on the wrap, so the new pass's events at 0 fire now.
        if (remaining <= 0.0f) {
            FireUpTo(cursor, 0.0f, onEvent);
            return -1.0f;
        }
    }
    // Reached only after 10000 wraps in one call; the rest of the step is dropped.
    return -1.0f;
}

// Paths are looked up on each call and a missing object is skipped. Tracks apply in list order, so
// the later of two tracks on one property wins.
void AnimationClip::Sample(SceneObject& root, float time) const {
    for (const AnimationTrack& track : Tracks) {
        SceneObject* target = track.Path.empty() ? &root : root.Find(track.Path);
        if (!target) continue;
        const float value = track.Curve.Evaluate(time);
        if (track.Setter) track.Setter(*target, value);
        else SetProperty(*target, track.Property, value);
    }
}

} // namespace eng
