#pragma once
// The undo prop: takes back the last pour, one unit of stock a press; with none the purchase
// pop-up opens (in a bonus level the press then does nothing).
#include "game/UI/PropBtn.h"

class UndoBtn : public PropBtn {
public:
    void OnBtnClicked() override;
    void UpdateBtn() override;
    void ChangeCount(int amount);

private:
    void UndoSteps();
};
