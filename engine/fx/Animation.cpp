/*
 * Plays one clip at a time: Play picks it and resets the cursor, Update feeds frame time to
 * Advance, and Advance fires events before it samples the new pose. A generation counter, raised
 * by Play and Stop, lets Advance notice that a handler changed the playback under it.
 */
#include "engine/fx/Animation.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace eng {

// The pointer is borrowed from Clips. An empty name gets no default here, unlike in Play.
AnimationClip* Animation::GetClip(std::string_view name) const {
    for (const auto& clip : Clips)
        if (clip && clip->Name == name) return clip.get();
    return nullptr;
}

bool Animation::Play(std::string_view name) {
    std::shared_ptr<AnimationClip> found;
    if (name.empty()) name = DefaultClip;
    // If the name and DefaultClip are both empty, the first non-null clip is taken. A failed
    // search leaves the current clip playing.
    for (const auto& clip : Clips)
        if (clip && (name.empty() || clip->Name == name)) { found = clip; break; }
    if (!found) {
        Log::Warning("Animation: no clip \"" + std::string(name) + "\"");
        return false;
    }
    m_Playing = found;
    ++m_Generation;
    m_Cursor.Reset();
    // Shows the first frame at once; events at time 0 wait for the next Advance.
    if (GetSceneObject()) m_Playing->Sample(*GetSceneObject(), 0.0f);
    return true;
}

void Animation::Stop(std::string_view name) {
    if (m_Playing && (name.empty() || m_Playing->Name == name)) {
        m_Playing.reset();
        ++m_Generation;
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    return m_Playing && (name.empty() || m_Playing->Name == name);
}

void Animation::Advance(float deltaTime) {
    if (!m_Playing) return;
    // On a copy of the cursor: an event may stop, replace or restart the clip, after which the
    // rest of the old pass's events are dropped.
    std::shared_ptr<AnimationClip> clip = m_Playing;
    const uint64_t generation = m_Generation;
    AnimationClipCursor cursor = m_Cursor;
    const float left = clip->Advance(cursor, deltaTime, [this, generation](const AnimationEvent& e) {
        if (OnEvent && m_Generation == generation) OnEvent(e);
    });
    // Writing the old cursor back here would overwrite the one a handler's Play has just reset.
    if (m_Generation != generation) return;
    m_Cursor = cursor;
    if (GetSceneObject()) clip->Sample(*GetSceneObject(), m_Cursor.Time);
    // Zero counts as finished too: the clip ended exactly on this step. The last pose has already
    // been applied.
    if (left >= 0.0f) m_Playing.reset();
}

void Animation::OnEnable() {
    if (PlayAutomatically && !Clips.empty()) Play();
}

void Animation::Update() { Advance(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

} // namespace eng
