#pragma once
// Runs every live tween once per frame. The frame driver calls Update in its tween phase.
namespace eng {

class TweenManager {
public:
    static TweenManager& Instance();
    // Advances every tween: scaled tweens by deltaTime, unscaled ones by unscaledDeltaTime.
    void Update(float deltaTime, float unscaledDeltaTime);
    // Kills every tween without completing it (a new engine, a new test).
    void Clear();
};

} // namespace eng
