/*
 * Plays the reveal of a bought shop item and, once it is claimed, closes and scrolls the matching
 * shop list to it. OnAnimationIn puts a hidden copy of the Data cell under Reward and starts
 * PlayRewardAnim before it awaits the base fade, so the reveal is already under way as the screen
 * fades in. The sequence only turns Reward about y; LateUpdate makes that angle visible. rewardSq
 * and haloTween are kept so that the next showing can stop them before it starts new ones.
 */
#include "game/UI/UIForms/ClaimRewardUIForm.h"

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IAudioService.h"
#include "game/ScrollView/BackgroundItem.h"
#include "game/ScrollView/PipeItem.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

eng::CanvasGroup* GroupOf(const eng::Handle<eng::Transform>& t) {
    eng::Transform* transform = t.Get();
    return transform ? transform->GetSceneObject()->GetComponent<eng::CanvasGroup>() : nullptr;
}

// The local angles of `transform` to `end` over `duration`.
eng::Tween Turn(eng::Transform* transform, eng::Vector3 end, float duration) {
    eng::Handle<eng::Transform> t = transform;
    // Getter and setter hold a handle rather than the raw pointer, so a step that comes after the
    // transform is gone writes nothing.
    return eng::Tween::To(eng::Handle<eng::Object>(transform->GetSceneObject()),
                          [t] { return t ? t->LocalEulerAngles() : eng::Vector3{0, 0, 0}; },
                          [t](eng::Vector3 v) {
                              if (eng::Transform* target = t.Get())
                                  target->SetLocalEulerAngles(v);
                          },
                          end, duration);
}

} // namespace

void ClaimRewardUIForm::Awake() {
    audioService = FindMainService<IAudioService>();
    FadeUIPanel::Awake();
    if (eng::Button* b = ClaimBtn.Get())
        b->onClick.AddListener([this] { OnClaimClick(); });
}

eng::Task<void> ClaimRewardUIForm::OnAnimationIn(eng::CancellationToken token) {
    // The last showing's copy has to go first, or two items would sit under Reward.
    if (ItemBase* old = Item.Get())
        old->GetSceneObject()->GetScene().Destroy(old->GetSceneObject());
    Item = {};
    // With no cell, or one that is not a ShopItem, no copy is made and the carrier moves empty.
    auto* cell = dynamic_cast<ShopItem*>(Data.Get());
    eng::Transform* reward = Reward.Get();
    if (cell && reward)
        if (ShopItem* copy = cell->CopyTo(reward->GetSceneObject())) {
            copy->GetTransform()->SetLocalPosition({0, 0, 0});
            copy->OnDeselected();
            copy->GetSceneObject()->SetActive(false);
            Item = copy;
        }
    if (eng::CanvasGroup* halo = GroupOf(Halo))
        halo->Alpha = 0;
    PlayRewardAnim();
    co_await FadeUIPanel::OnAnimationIn(token);
}

void ClaimRewardUIForm::PlayRewardAnim() {
    rewardSq.Kill(false);
    haloTween.Kill(false);
    eng::Transform* reward = Reward.Get();
    eng::Button* claim = ClaimBtn.Get();
    if (claim)
        claim->GetTransform()->SetLocalScale({0, 0, 0});
    if (reward) {
        reward->SetLocalPosition({0, StartY, 0});
        reward->SetLocalEulerAngles({0, 0, 0});
        // In seconds: the rise takes 0 to 0.3, a pause lasts to 0.6, then come the sound and the
        // turn to 90 degrees until 0.8, the copy is switched on, and the turn back ends at 1.0.
        eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
        s.Append(eng::TransformTweens::LocalMoveY(reward, RestY, 0.3f));
        s.AppendInterval(0.3f);
        IAudioService* audio = audioService;
        s.AppendCallback([audio] {
            if (audio)
                audio->PlaySE(AudioClipEnum::sfx_reward_1, 0, 1);
        });
        s.Append(Turn(reward, {0, 90, 0}, 0.2f));
        if (eng::CanvasGroup* halo = GroupOf(Halo))
            s.Join(eng::UITweens::Fade(halo, 1.0f, 0.2f));
        eng::Handle<ClaimRewardUIForm> self = this;
        // At 90 degrees the width is cos 90 = 0, so the copy is switched on edge-on and widens
        // into view instead of popping up.
        s.AppendCallback([self] {
            if (ClaimRewardUIForm* me = self.Get())
                if (ItemBase* item = me->Item.Get())
                    item->GetSceneObject()->SetActive(true);
        });
        s.Append(Turn(reward, {0, 0, 0}, 0.2f));
        // Insert takes an absolute time: the button grows from 0.6 to 1.1, alongside the turn and
        // 0.1 past its end.
        if (claim)
            s.Insert(0.6f, eng::TransformTweens::Scale(claim->GetTransform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
        rewardSq = s;
    } else if (claim) {
        eng::TransformTweens::Scale(claim->GetTransform(), 1.0f, 0.5f).SetDelay(0.6f).SetEase(eng::Ease::OutBack);
    }
    if (eng::Transform* halo = Halo.Get())
        haloTween = eng::TransformTweens::LocalRotateZ(halo, -360.0f, HaloTurnSeconds, eng::RotateMode::FastBeyond360)
                        .SetEase(eng::Ease::Linear)
                        .SetLoops(-1, eng::LoopType::Restart);
}

void ClaimRewardUIForm::LateUpdate() {
    if (eng::Transform* reward = Reward.Get()) {
        // At 60 degrees the width is 0.5, at 0 it is full. Only x is overwritten; y and z keep
        // their scale.
        float width = std::cos(reward->LocalEulerAngles().y * 3.14159265f / 180.0f);
        eng::Vector3 scale = reward->LocalScale();
        reward->SetLocalScale({width, scale.y, scale.z});
    }
}

void ClaimRewardUIForm::OnClaimClick() {
    if (!CanInteract())
        return;
    haloTween.Kill(false);
    Vortan::UI::IUIManager* ui = UI();
    if (!ui)
        return;
    ui->Back();
    ShopUIForm* shop = ui->GetUI<ShopUIForm>();
    // This is the shop's own cell, not the copy under Reward. Its type picks the list and its id
    // the place to scroll to.
    ItemBase* cell = Data.Get();
    if (!shop || !cell || !cell->ItemData)
        return;
    ShopSVCtrl* target = nullptr;
    if (dynamic_cast<PipeItem*>(cell))
        target = shop->PipeSkinsCtrl.Get();
    else if (dynamic_cast<BackgroundItem*>(cell))
        target = shop->BackgroundsCtrl.Get();
    if (target)
        target->ScrollTo(cell->ItemData->id);
}
