#pragma once
// Builds the challenge widgets into the game screen's challenge area: the level clock in the top
// bar's middle and below it the bar of five points, four sliders and five scene clocks. Part of
// the game screen's template; the scene owns what it makes.
namespace eng {
class Scene;
class SceneObject;
} // namespace eng

namespace ChallengeLevel {

class ChallengeLevelCountDownCtrl;
class ChallengeLevelProgressCtrl;

// The challenge levels' own pictures.
constexpr const char* Atlas = "ChallengeLevelUI_SA";
// What the bar holds: the longest challenge level has five scenes.
constexpr int BarPoints = 5;

struct Widgets {
    ChallengeLevelCountDownCtrl* LevelClock = nullptr;
    ChallengeLevelProgressCtrl* Progress = nullptr;
};

Widgets BuildWidgets(eng::Scene& scene, eng::SceneObject* area);

} // namespace ChallengeLevel
