#pragma once
// A state machine of clips on a scene object: named states, Play by state name, triggers that
// move along transitions, one-shot states that exit to a next state, and animation events
// delivered to handlers by name. Owned by its scene object; a disabled animator holds still.
//
// Sections: setup - control - queries.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/fx/AnimationClip.h"
#include "engine/scene/Component.h"

namespace eng {

struct AnimatorState {
    std::string Name;
    std::shared_ptr<AnimationClip> Clip; // may be null: an empty state
    float Speed = 1.0f;
    // Where a one-shot clip goes when it ends; empty stays on its last frame.
    std::string Next;
};

// From a state ("" for any state) to another, when `Trigger` is set (empty: as soon as the
// state's normalized time reaches ExitTime).
struct AnimatorTransition {
    std::string From;
    std::string To;
    std::string Trigger;
    bool HasExitTime = false;
    float ExitTime = 1.0f; // normalized
};

class Animator : public Component {
public:
    // ---- Setup ------------------------------------------------------------------------------
    std::vector<AnimatorState> States;
    std::vector<AnimatorTransition> Transitions;
    std::string DefaultState; // empty: the first state
    float Speed = 1.0f;
    bool UseUnscaledTime = false;

    // `handler` runs each time an event called `name` fires in a playing clip.
    void SetEventHandler(const std::string& name, std::function<void()> handler);
    // Every event, after its named handler (tests, logs).
    std::function<void(const AnimationEvent&)> OnEvent;

    // ---- Control ----------------------------------------------------------------------------
    // Enters the state at `normalizedTime`. Accepts "Base Layer.Name" as well as "Name"; an
    // unknown state is logged and changes nothing.
    bool Play(std::string_view stateName, float normalizedTime = 0.0f);
    // Stays set until a transition uses it.
    void SetTrigger(const std::string& name) { m_Triggers.insert(name); }
    void ResetTrigger(const std::string& name) { m_Triggers.erase(name); }
    // Moves time on by `deltaTime` (Update does this with the frame time).
    void Advance(float deltaTime);

    // ---- Queries ----------------------------------------------------------------------------
    const std::string& CurrentStateName() const { return m_Current; }
    bool IsInState(std::string_view name) const;
    // Time in the current state over its clip's length (1 at the end of a one-shot).
    float NormalizedTime() const;
    bool HasTrigger(const std::string& name) const { return m_Triggers.count(name) != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void EnterDefault();
    const AnimatorState* FindState(std::string_view name) const;
    void Enter(const AnimatorState& state, float time);
    bool TryTransitions();
    void Fire(const AnimationEvent& e);

    std::string m_Current;
    uint64_t m_Generation = 0; // counts state entries
    AnimationClipCursor m_Cursor;
    float m_StateTime = 0.0f; // unwrapped, for exit times of loops
    std::set<std::string> m_Triggers;
    std::map<std::string, std::function<void()>> m_Handlers;
};

} // namespace eng
