#pragma once
// The challenge level's scene progress on the game screen: points per scene and the current
// scene's count-down. Only what the game service calls (filled in by the widget itself).
#include <string>

#include "engine/scene/Component.h"

class ChallengeLevelProgressCtrl : public eng::Component {
public:
    // Filled in by the widget itself.
    virtual void InitProgress(int /*sceneNum*/, int /*currentSceneIndex*/) {}
    virtual void UpdateProgress(int /*currentSceneIndex*/, bool /*anim*/) {}
    virtual void InitCountDown(int /*sceneNum*/, int /*time*/, const std::string& /*id*/) {}
    virtual void CloseCountDown() {}
};
