#pragma once
// The win screen of a challenge level: the special win screen's look without the gift bar. It
// pays 40 to 50 coins (100 for a replay), plays the lock of this level's palette colour off,
// marks the level finished and offers Next, back to the normal levels (and the map when the
// last special level had been chosen there). A fade screen from "UI/ChallengeLevelEndUIForm".
#include "game/EndScreen/PaletteColorRewardCtrl.h"
#include "game/UI/UIForms/SpecialLevelEndUIForm.h"

class ChallengeLevelEndUIForm : public SpecialLevelEndFrame {
public:
    eng::Handle<EndScreen::PaletteColorRewardCtrl> paletteColorRewardCtrl;

    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    void Init();
    void SetLevelEndCoinNum();

    static void RegisterTemplate();

private:
    bool Replay() const;
};
