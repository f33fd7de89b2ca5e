#pragma once
// The calendar's reward page after a daily win: a full-screen layer over the calendar on which
// the crown flies from the win screen into the progress bar and, when the win reached a trophy,
// a gift flies out of the trophy's mark, opens and shows what it paid. It catches every touch
// while it is up; its close button (the dim cover itself) fades it out once the gift has landed.
// A component of the calendar screen's template; the scene owns it.
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/DailyChallenge/DailyChallengeRewards.h"

class IDataService;

class CalendarRewardCtrl : public eng::Component {
public:
    static constexpr const char* HaloAnim = "haloAnim";

    eng::Handle<eng::CanvasGroup> rewardPageCg;
    eng::Handle<eng::Image> crown;
    eng::Handle<eng::RectTransform> gift;
    eng::Handle<eng::Image> giftBottom, giftTop;
    eng::Handle<eng::CanvasGroup> halo;
    eng::Handle<eng::Image> halo1, halo2;
    eng::Handle<eng::CanvasGroup> reward;
    eng::Handle<eng::SceneObject> rewardPipeSkin, rewardBackground, rewardCoin, rewardAddPipeX2, rewardAddPipeX8,
        rewardTapX5;
    eng::Handle<eng::Image> rewardPipeSkinImage, rewardBackgroundImage;
    eng::Handle<eng::Text> rewardCoinText;
    eng::Handle<eng::Button> closeButton;
    eng::Handle<eng::Image> blocker;

    // What a trophy's gift pays: bronze two extra tubes; silver a locked tube skin, else five
    // taps; gold a locked background, else eight extra tubes.
    static DCEndScreenRewardEnum RewardFor(DailyChallengeGiftType gift, bool lockedSkinLeft, bool lockedBackgroundLeft);

    void CloseRewardPage();
    void InitRewardPage();
    eng::Sequence PlayCrownAnim(eng::Vector3 fromPos, eng::Vector3 toPos);
    // Grants the reward at once and returns the 1.9 s flight that shows it.
    eng::Sequence PlayGiftCollectAnim(eng::Vector3 fromPos, DailyChallengeGiftType giftType,
                                      DCEndScreenRewardEnum rewardEnum);
    void RewardPageFadeOut();
    // The page is up and catches touches.
    bool IsOpen() const;

protected:
    void Awake() override;

private:
    void CollectReward(DCEndScreenRewardEnum rewardEnum);
};
