/*
 * Shows queued achievements one at a time as a toast that slides in, rests, shrinks and sends a
 * cup flying to the settings button. EnqueueData only stores an entry; Show starts the front one,
 * CupFly takes over by timer or tap, and End removes the entry and starts the next. The entry on
 * show stays at the front of the queue until End, and `sq` holds the animation now running, so
 * each stage change replaces it.
 */
#include "game/Achievement/AchieveFinishHintPopup.h"

#include "engine/fx/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UITweens.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/Data/ShopData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/Utility/VibraUtils.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

Vortan::VFramework::IServiceLocator& AchieveFinishHintPopup::GetLocator() { return MainServiceLocator::I(); }

void AchieveFinishHintPopup::Awake() {
    dataService = FindMainService<IDataService>();
    if (achieveHint) {
        // The resting place is recorded once, before any animation moves the panel, because every
        // showing starts from it again.
        const eng::Vector3 p = achieveHint->GetTransform()->LocalPosition();
        originPos = {p.x, p.y, 0};
        // The listener holds a handle instead of `this`, so a tap or a late callback finds null
        // once the popup is gone. The sequences below do the same.
        eng::Handle<AchieveFinishHintPopup> self(this);
        achieveHint->onClick.AddListener([self] {
            if (AchieveFinishHintPopup* popup = self.Get())
                popup->OnClick();
        });
    }
    GetSceneObject()->SetActive(false);
}

void AchieveFinishHintPopup::OnDestroy() { sq.Kill(false); }

// The pointer is kept, not a copy, so the achievement must stay alive until its turn has ended.
// Null is ignored.
void AchieveFinishHintPopup::EnqueueData(AchievementData* achievement) {
    if (achievement)
        queue.push_back(achievement);
}

// With `wait` set, a queue longer than one means another entry is already on show, and End will
// reach the new one. This works when Show(true) follows each EnqueueData: the first call sees size
// 1 and starts, the second sees 2 and returns.
void AchieveFinishHintPopup::Show(bool wait) {
    if (queue.empty() || (wait && queue.size() > 1))
        return;
    sq.Kill(false);
    cupFlying = false;
    eng::Transform* panel = achieveHint ? achieveHint->GetTransform() : nullptr;
    // The previous showing left the panel shrunk, away from its start and deaf to taps, so all
    // three are put back before it appears.
    SetPanelTakesTaps(true);
    if (panel) {
        panel->SetLocalPosition(originPos);
        panel->SetLocalScale({1, 1, 1});
    }
    if (achieveCup)
        achieveCup->SetLocalScale({0, 0, 0});
    if (settingImage && dataService)
        if (BackgroundData* bg = dataService->ShopData().GetCurrentBackgroundData())
            if (eng::Sprite* sprite = PipeManager::ResolveSprite(bg->setBtn))
                settingImage->SetSprite(sprite);
    if (settingCg) {
        settingCg->GetTransform()->SetLocalScale({1, 1, 1});
        settingCg->Alpha = 0;
    }
    GetSceneObject()->SetActive(true);
    // The first showing comes before the safe area's first frame: it is fitted now, so the
    // panel comes to rest clear of a notch from the first toast on.
    for (UIAdaptScreenSafeArea* safe : GetSceneObject()->GetComponentsInChildren<UIAdaptScreenSafeArea>(true))
        safe->Fit();

    currentAchievementData = queue.front();
    if (achieveIcon) {
        achieveIcon->SetSprite(AchieveSprites::Get(currentAchievementData->achieveIcon));
        achieveIcon->SetNativeSize();
    }
    if (achieveName)
        achieveName->SetKey(currentAchievementData->achieveName);
    if (achieveRequest)
        achieveRequest->SetKey(currentAchievementData->achieveRequest.requestDescription,
                               {std::to_string(currentAchievementData->achieveRequest.requestAmount)});
    if (coinNum)
        coinNum->SetText("+" + std::to_string(currentAchievementData->achieveReward.rewardAmount));

    eng::Handle<AchieveFinishHintPopup> self(this);
    sq = eng::Sequence::Create();
    // The destination is read while the sequence is being built, so this must come after the safe
    // areas have been fitted.
    if (panel && panelDestination)
        sq.Append(eng::TransformTweens::Move(panel, panelDestination->Position(), FadeinTime));
    sq.AppendCallback([self] {
        AchieveFinishHintPopup* popup = self.Get();
        if (!popup)
            return;
        if (popup->uiParticle)
            popup->uiParticle->Play();
        VibraUtils::Vibrate(20);
    });
    sq.AppendInterval(StayTime);
    if (panel)
        sq.Append(eng::TransformTweens::Scale(panel, 0.0f, FadeoutTime).SetEase(eng::Ease::InBack));
    sq.AppendCallback([self] {
        if (AchieveFinishHintPopup* popup = self.Get())
            popup->CupFly();
    });
}

// A tap skips the rest of the stay. The running sequence is killed first, since its last callback
// would otherwise call CupFly as well.
void AchieveFinishHintPopup::OnClick() {
    if (cupFlying || !currentAchievementData)
        return;
    sq.Kill(false);
    CupFly();
}

void AchieveFinishHintPopup::CupFly() {
    if (cupFlying)
        return;
    cupFlying = true;
    // The shrunk panel takes no taps: each entry ends once (and a panel at scale 0 would
    // otherwise catch touches meant for the board under it).
    SetPanelTakesTaps(false);
    // The cup starts wherever the panel is now, which after an early tap may be halfway through
    // its slide.
    if (achieveCup && achieveHint)
        achieveCup->SetLocalPosition(achieveHint->GetTransform()->LocalPosition());
    eng::Handle<AchieveFinishHintPopup> self(this);
    // With all parts present this takes 0.5 to grow, 0.5 to fly, 0.3 to wait and 0.3 to fade, 1.6
    // in all before End.
    sq = eng::Sequence::Create();
    if (achieveCup)
        sq.Append(eng::TransformTweens::Scale(achieveCup, 0.7f, 0.5f).SetEase(eng::Ease::OutBack));
    if (settingCg)
        sq.Join(eng::UITweens::Fade(settingCg, 1.0f, 0.5f));
    if (achieveCup && achieveDestination) {
        sq.Append(eng::TransformTweens::Move(achieveCup, achieveDestination->Position(), 0.5f).SetEase(eng::Ease::InBack));
        sq.Join(eng::TransformTweens::Scale(achieveCup, 0.0f, 0.5f).SetEase(eng::Ease::InBack));
    }
    sq.AppendCallback([self] {
        AchieveFinishHintPopup* popup = self.Get();
        if (!popup)
            return;
        Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I();
        // The form is looked up when the cup lands, not when it sets off, and the bounce is
        // skipped if there is none.
        auto* game = ui ? dynamic_cast<GameUIForm*>(ui->GetUI(Vortan::UI::PanelType::Of<GameUIForm>())) : nullptr;
        if (game)
            if (eng::Button* setting = game->Setting.Get())
                eng::TransformTweens::PunchScale(setting->GetTransform(), {0.3f, 0.3f, 0.3f}, 0.3f, 10, 1.0f);
        if (popup->settingCg)
            eng::TransformTweens::PunchScale(popup->settingCg->GetTransform(), {0.3f, 0.3f, 0.3f}, 0.3f, 10, 1.0f);
    });
    // The bounces run outside this sequence, so the pause matches their 0.3 length and keeps the
    // fade from starting during them.
    sq.AppendInterval(0.3f);
    if (settingCg)
        sq.Append(eng::UITweens::Fade(settingCg, 0.0f, 0.3f));
    sq.AppendCallback([self] {
        if (AchieveFinishHintPopup* popup = self.Get())
            popup->End();
    });
}

void AchieveFinishHintPopup::SetPanelTakesTaps(bool on) {
    if (!achieveHint)
        return;
    if (auto* image = achieveHint->GetComponent<eng::Image>())
        image->RaycastTarget = on;
    achieveHint->SetInteractable(on);
}

void AchieveFinishHintPopup::End() {
    if (!queue.empty())
        queue.pop_front();
    currentAchievementData = nullptr;
    cupFlying = false;
    GetSceneObject()->SetActive(false);
    // Passing false matters: with three entries queued, two remain after the pop, and Show(true)
    // would return without starting either. On an empty queue Show does nothing and the popup
    // stays hidden.
    Show(false);
}
