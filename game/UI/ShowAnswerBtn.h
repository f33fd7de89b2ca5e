#pragma once
// The answer prop of the daily challenge: a rewarded advertisement pays for the stored solution,
// which then replays as often as asked in this level.
#include "game/UI/PropBtn.h"

class ShowAnswerBtn : public PropBtn {
public:
    void OnBtnClicked() override;
    void UpdateBtn() override;

private:
    void OpenAnswer();
};
