#pragma once
// The rating prompt's five stars: the filled stars over the empty ones blink together until one
// is tapped, then fill from the first to the tapped one. Every tween carries the id "starAnim".
// A component of the prompt's template; the object owns it, the tweens belong to the tweens.
#include <array>

#include "engine/scene/Component.h"

namespace eng {
class Button;
class Image;
} // namespace eng

class ReviewStarGroup : public eng::Component {
public:
    static constexpr const char* TweenId = "starAnim";

    std::array<eng::Button*, 5> starsBtn{};
    std::array<eng::Image*, 5> starsImage{};

    void PlayLoopStarsAnim();
    void PlayStarsAnim(int index);

protected:
    void Awake() override;
};

// Only the five star buttons of a star row; no behaviour.
class RateStartCtrl : public eng::Component {
public:
    eng::Button *Star_1 = nullptr, *Star_2 = nullptr, *Star_3 = nullptr, *Star_4 = nullptr, *Star_5 = nullptr;
};
