#pragma once
// The challenge level's whole-level count-down on the game screen. Only what the game service
// calls (filled in by the widget itself).
#include <string>

#include "engine/scene/Component.h"

class ChallengeLevelCountDownCtrl : public eng::Component {
public:
    // Filled in by the widget itself.
    virtual void InitCountDown(int /*time*/, const std::string& /*id*/) {}
    virtual void CloseCountDown() {}
};
