#pragma once
// The challenge level's bar on the game screen: one point per scene joined by sliders, and above
// each point that scene's clock. Points before the scene being played carry a star, the current
// one a full ring. The template holds five of each point and clock and four sliders; a level of
// more scenes draws the first five and logs. A component of the game screen's template; the
// object owns it and the parts it lists.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressPointCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressSliderCtrl.h"

namespace ChallengeLevel {

class ChallengeLevelProgressCtrl : public eng::Component {
public:
    // Slider j joins point j and j + 1; point j and clock j belong to scene j + 1.
    std::vector<eng::Handle<ChallengeLevelProgressSliderCtrl>> sliderList;
    std::vector<eng::Handle<ChallengeLevelProgressPointCtrl>> pointList;
    std::vector<eng::Handle<ChallengeLevelCountDownCtrl>> countDownList;
    int sceneCount = 0;
    // 0-based: the scene being played, or after a win the next one.
    int currentScene = 0;
    // Distance between two points; when set, the points of a level sit centred on the bar.
    float pointSpacing = 0;

    // A level of `sceneNum` scenes at the 1-based scene `currentSceneIndex`, drawn at once.
    virtual void InitProgress(int sceneNum, int currentSceneIndex);
    // After a won scene: `currentSceneIndex` is the 1-based next scene. With `anim` the won point
    // pops and gains its star, then the slider and the next ring fill and that point pops; the
    // sequence is returned (empty without `anim`).
    virtual eng::Sequence UpdateProgress(int currentSceneIndex, bool anim);
    // Shows the clock of the 1-based scene `sceneNum` for `time` seconds of count-down `id`; every
    // other clock hides.
    virtual void InitCountDown(int sceneNum, int time, const std::string& id);
    // Hides every clock of the bar.
    virtual void CloseCountDown();

protected:
    void OnDestroy() override { m_Anim.Kill(); }

private:
    // Logs once per level when it has more scenes than the bar has points.
    void CheckFits(int sceneNum);
    void SetBase(int c);
    void CentrePoints(int shown);
    eng::Sequence m_Anim;
};

} // namespace ChallengeLevel

using ChallengeLevel::ChallengeLevelProgressCtrl;
