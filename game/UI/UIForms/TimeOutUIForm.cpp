/*
 * Runs the "time's up" banner as a timed sequence beside the base panel's fade. Awake collects the
 * services and the screen's rect, OnAnimationIn starts the sequence, and its last step calls
 * OpenNext, which picks the following screen by game mode. The callbacks reach the form through a
 * handle, because the sequence goes on after the fade.
 */
#include "game/UI/UIForms/TimeOutUIForm.h"

#include "engine/scene/SceneObject.h"
#include "engine/tween/TransformTweens.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IGameService.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

void TimeOutUIForm::Awake() {
    audioService = FindMainService<IAudioService>();
    gameService = FindMainService<IGameService>();
    FadeUIPanel::Awake();
    rectTransform = GetComponent<eng::RectTransform>();
}

// Half the screen plus half the banner plus a gap of 20. A screen 1920 high and a banner of 440
// give 960 + 220 + 20 = 1200, so the banner's lower edge waits 20 above the top. A missing rect
// counts as height 0.
eng::Vector3 TimeOutUIForm::Origin() const {
    const eng::RectTransform* screen = rectTransform.Get();
    const eng::RectTransform* banner = panel.Get();
    const float H = screen ? screen->GetRect().height : 0.0f;
    const float h = banner ? banner->GetRect().height : 0.0f;
    return {0, H / 2 + h / 2 + 20, 0};
}

eng::Task<void> TimeOutUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Ends an earlier run, so two sequences never move the banner at once.
    m_Run.Kill(false);
    if (eng::RectTransform* banner = panel.Get()) {
        banner->SetLocalPosition(Origin());
        eng::Handle<TimeOutUIForm> self = this;
        auto play = [self](AudioClipEnum clip) {
            return [self, clip] {
                if (TimeOutUIForm* me = self.Get(); me && me->audioService)
                    me->audioService->PlaySE(clip);
            };
        };
        // The sounds come at 0.1 s and 0.6 s, the drop lasts until 1.4 s, and the banner leaves
        // from 1.9 s to 2.7 s. Back is called then, and OpenNext 0.2 s later if the form still
        // exists.
        m_Run = eng::Sequence::Create()
                    .SetTarget(eng::Handle<eng::Object>(GetSceneObject()))
                    .AppendInterval(0.1f)
                    .AppendCallback(play(AudioClipEnum::sfx_bonus_timeOut2))
                    .AppendInterval(0.5f)
                    .AppendCallback(play(AudioClipEnum::sfx_bonus_timeOut3))
                    .Append(eng::TransformTweens::LocalMove(banner, {0, 0, 0}, 0.8f).SetEase(eng::Ease::OutBack))
                    .AppendInterval(0.5f)
                    .Append(eng::TransformTweens::LocalMove(banner, Target(), 0.8f).SetEase(eng::Ease::InBack))
                    .AppendCallback([] {
                        if (Vortan::UI::IUIManager* ui = UI())
                            ui->Back(false);
                    })
                    .AppendInterval(0.2f)
                    .AppendCallback([self] {
                        if (TimeOutUIForm* me = self.Get())
                            me->OpenNext();
                    });
    }
    co_await FadeUIPanel::OnAnimationIn(token);
}

void TimeOutUIForm::OpenNext() {
    if (!gameService)
        return;
    // Modes not listed open nothing.
    switch (gameService->GameMode()) {
    case GameMode::BonusLevel:
        gameService->OpenFollowUpScreen("BonusLevelEndUIForm");
        break;
    case GameMode::ChallengeLevel:
        gameService->OpenFollowUpScreen("ChallengeLevelReviveUIForm");
        break;
    case GameMode::SpecialLevel:
        // Only a time-limited special level runs out: it is lost, leave or play it again.
        gameService->OpenFollowUpScreen("SpecialLevelQuitUIForm");
        break;
    default:
        break;
    }
}
