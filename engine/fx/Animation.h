#pragma once
// Clip playback by name on a scene object, without states: clips kept by name, played and stopped by name, one at
// a time. Owned by its scene object.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

class Animation : public Component {
public:
    std::vector<std::shared_ptr<AnimationClip>> Clips;
    std::string DefaultClip; // empty: the first clip
    bool PlayAutomatically = true; // plays the default clip when the object becomes active
    bool UseUnscaledTime = false;
    // Every event of a playing clip, by name.
    std::function<void(const AnimationEvent&)> OnEvent;

    void AddClip(std::shared_ptr<AnimationClip> clip) { Clips.push_back(std::move(clip)); }
    AnimationClip* GetClip(std::string_view name) const;

    // Restarts `name` (the default clip when empty); false, logged, when there is no such clip.
    bool Play(std::string_view name = {});
    // Stops `name` (any clip when empty), leaving the object as the clip left it.
    void Stop(std::string_view name = {});
    // Is `name` (any clip when empty) playing?
    bool IsPlaying(std::string_view name = {}) const;
    void Advance(float deltaTime);

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<AnimationClip> m_Playing;
    AnimationClipCursor m_Cursor;
    uint64_t m_Generation = 0; // counts plays and stops
};

} // namespace eng
