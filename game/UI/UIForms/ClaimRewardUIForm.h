#pragma once
// The reward claim after a random buy in the shop: the bought item's cell flies up, turns over
// to show itself in front of a turning halo, and Claim equips it in its shop list. A fade
// screen from the template "UI/ClaimRewardUIForm", reused for every buy; the screen manager
// owns it. The back key does nothing while it shows.
#include "engine/core/Handle.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/ScrollView/ItemBase.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class IAudioService;

class ClaimRewardUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // Where the item rests, and where it starts below the screen.
    static constexpr float RestY = 140.0f;
    static constexpr float StartY = -1300.0f;
    static constexpr float HaloTurnSeconds = 18.0f;

    // The shown copy of the bought cell.
    eng::Handle<ItemBase> Item;
    // What carries the copy.
    eng::Handle<eng::Transform> Reward;
    eng::Handle<eng::Button> ClaimBtn;
    // A halo behind the item, with a canvas group of its own.
    eng::Handle<eng::Transform> Halo;
    eng::Tween haloTween;
    // The bought cell of the shop; the opener sets it before the screen shows.
    eng::Handle<ItemBase> Data;
    IAudioService* audioService = nullptr;
    eng::Sequence rewardSq;

    void OnESCClick() override {}
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    // Stops the halo, closes, and equips the item in the shop's list of its kind.
    void OnClaimClick();

    static void RegisterTemplate();

protected:
    void Awake() override;
    // The engine draws in the plane: a turn of Reward about y shows as its width narrowing.
    void LateUpdate() override;

private:
    void PlayRewardAnim();
};
