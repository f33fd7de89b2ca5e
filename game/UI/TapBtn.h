#pragma once
// The tap prop: while armed, the next pour runs out of the bottom of its tube. A second press
// disarms it and gives the unit back. Free and endless in a bonus level; refused in a tap level.
#include "game/UI/PropBtn.h"

class TapBtn : public PropBtn {
public:
    static constexpr const char* TapRefused = "水龙头不可用";
    eng::Handle<eng::Button> btnCancel;

    void OnBtnClicked() override;
    void UpdateBtn() override;
    void ChangeCount(int amount);

private:
    void Arm();
    void Disarm();
    // The level's used-props flag as it was when the tap was armed: disarming puts it back, so
    // another prop used earlier in the level still counts.
    bool m_ToolUsedBeforeArm = false;
};
