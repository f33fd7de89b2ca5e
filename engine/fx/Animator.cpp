#include "engine/fx/Animator.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneObject.h"

namespace eng {

namespace {
std::string_view StripLayer(std::string_view name) {
    constexpr std::string_view layer = "Base Layer.";
    if (name.substr(0, layer.size()) == layer) name.remove_prefix(layer.size());
    return name;
}
} // namespace

void Animator::SetEventHandler(const std::string& name, std::function<void()> handler) {
    m_Handlers[name] = std::move(handler);
}

const AnimatorState* Animator::FindState(std::string_view name) const {
    name = StripLayer(name);
    for (const AnimatorState& s : States)
        if (s.Name == name) return &s;
    return nullptr;
}

bool Animator::IsInState(std::string_view name) const { return !m_Current.empty() && StripLayer(name) == m_Current; }

bool Animator::Play(std::string_view stateName, float normalizedTime) {
    const AnimatorState* state = FindState(stateName);
    if (!state) {
        Log::Warning("Animator on " + (GetSceneObject() ? GetSceneObject()->Name() : std::string("?")) +
                     ": no state \"" + std::string(stateName) + "\"");
        return false;
    }
    const float length = state->Clip ? state->Clip->Length : 0.0f;
    Enter(*state, std::clamp(normalizedTime, 0.0f, 1.0f) * length);
    return true;
}

void Animator::Enter(const AnimatorState& state, float time) {
    m_Current = state.Name;
    ++m_Generation;
    m_Cursor.Reset(time);
    m_StateTime = time;
    // Events before the start point belong to a pass we skipped.
    if (state.Clip)
        while (m_Cursor.NextEvent < state.Clip->Events().size() && state.Clip->Events()[m_Cursor.NextEvent].Time < time)
            ++m_Cursor.NextEvent;
    if (state.Clip && GetSceneObject()) state.Clip->Sample(*GetSceneObject(), time);
}

float Animator::NormalizedTime() const {
    const AnimatorState* state = FindState(m_Current);
    if (!state || !state->Clip || state->Clip->Length <= 0.0f) return 1.0f;
    return m_StateTime / state->Clip->Length;
}

bool Animator::TryTransitions() {
    for (const AnimatorTransition& t : Transitions) {
        if (!t.From.empty() && StripLayer(t.From) != m_Current) continue;
        if (!t.Trigger.empty() && !m_Triggers.count(t.Trigger)) continue;
        if ((t.HasExitTime || t.Trigger.empty()) && NormalizedTime() < t.ExitTime) continue;
        const AnimatorState* to = FindState(t.To);
        if (!to) continue;
        if (!t.Trigger.empty()) m_Triggers.erase(t.Trigger);
        Enter(*to, 0.0f);
        return true;
    }
    return false;
}

void Animator::Fire(const AnimationEvent& e) {
    if (auto it = m_Handlers.find(e.Name); it != m_Handlers.end() && it->second) it->second();
    if (OnEvent) OnEvent(e);
}

void Animator::Advance(float deltaTime) {
    if (m_Current.empty()) EnterDefault(); // states filled in after the animator was enabled
    if (m_Current.empty()) return;
    float remaining = deltaTime * Speed;
    TryTransitions();
    // A long step can finish a one-shot and carry on into its next state; each state's events
    // still fire once.
    for (int guard = 0; guard < 64; ++guard) {
        const AnimatorState* state = FindState(m_Current);
        if (!state || !state->Clip) return;
        // The clip runs on a copy: a handler that plays a state (even this one) starts it afresh,
        // and the events after that point in the old pass are dropped.
        const uint64_t generation = m_Generation;
        AnimationClipCursor cursor = m_Cursor;
        const float step = remaining * state->Speed;
        const float left = state->Clip->Advance(cursor, step, [this, generation](const AnimationEvent& e) {
            if (m_Generation == generation) Fire(e);
        });
        if (m_Generation != generation) return;
        m_Cursor = cursor;
        m_StateTime += left < 0.0f ? step : step - left;
        if (GetSceneObject()) state->Clip->Sample(*GetSceneObject(), m_Cursor.Time);
        if (TryTransitions()) {
            if (left <= 0.0f) return;
        } else if (left >= 0.0f && !state->Next.empty()) {
            const AnimatorState* next = FindState(state->Next);
            if (!next) return;
            Enter(*next, 0.0f);
        } else {
            return;
        }
        remaining = state->Speed > 0.0f ? std::max(0.0f, left) / state->Speed : 0.0f;
        if (remaining <= 0.0f) {
            // Entered with no time left: its events at 0 fire on the next step.
            return;
        }
    }
}

void Animator::EnterDefault() {
    if (States.empty()) return;
    const AnimatorState* state = DefaultState.empty() ? &States.front() : FindState(DefaultState);
    if (state) Enter(*state, 0.0f);
}

void Animator::OnEnable() {
    if (m_Current.empty()) EnterDefault();
}

// A re-enabled animator starts again from its default state, so a reused effect plays from its start.
void Animator::OnDisable() {
    m_Current.clear();
    m_Triggers.clear();
}

void Animator::Update() { Advance(UseUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()); }

} // namespace eng
