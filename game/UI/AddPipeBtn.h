#pragma once
// The extra-tube prop: one more unit of room a press, in an extra tube that the first use makes,
// up to the tubes' capacity.
#include "game/UI/PropBtn.h"

class AddPipeBtn : public PropBtn {
public:
    void OnBtnClicked() override;
    void UpdateBtn() override;
    void ChangeCount(int amount);
    // How many units the extra tube may hold in this level.
    int Limit() const;
    // A special level whose file already fills its extra tube's place (the prop was not used).
    bool LevelHoldsItsExtraTube() const;

private:
    const class SpecialLevelData* SpecialRecord() const;
};
