/*
 * Shows the payout for a won daily challenge and then leads back to the calendar. The entry
 * credits the coins, puts every animated part in its starting state and plays one timed sequence:
 * coins, counter, then the trophy block. Two seconds in, that sequence calls the trophy step,
 * which starts a second sequence, reports trophies just reached and brings in the Next button.
 * Both steps take their numbers from the same progress rule, which expects the month's win count
 * to include this win already. Next arms the calendar's reward animation before it shows the
 * calendar.
 */
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"

#include <cmath>
#include <memory>

#include "engine/core/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/UserData.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Handler/CoinHandler.h"
#include "game/Handler/FireworkHandler.h"
#include "game/Service/AchieveRequestType.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IAudioService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IExperimentService.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using ScreenSteps::ScaleOf;

namespace {

std::string PercentText(int percent) { return std::to_string(percent) + "%"; }

} // namespace

// ---- Rules -------------------------------------------------------------------------------------

DailyChallengeEndScreenUIForm::TrophyProgress DailyChallengeEndScreenUIForm::ProgressFor(int w, int t) {
    // `w` is the month's wins with this one counted, so it is at least 1, and `t` is the days in
    // the month. The wins fall into three stretches, 1 to 5, 6 to 15 and 16 to `t`, and each
    // trophy fills from empty over its own stretch. `before` and `after` are fractions for the
    // fill; the percents are for the label.
    TrophyProgress p;
    // Whole percents from whole numbers, so a 70 % never shows as 69 %.
    auto whole = [](int numerator, int denominator) { return denominator > 0 ? numerator / denominator : 100; };
    // The third win goes from 2/5 to 3/5: fill 0.4 to 0.6, label 40% to 60%. The fifth ends at 1.0
    // and 100%.
    if (w <= 5) {
        p.trophy = 0;
        p.before = (w - 1) / 5.0f;
        p.after = w / 5.0f;
        p.beforePercent = whole(100 * w - 100, 5);
        p.afterPercent = whole(100 * w, 5);
        p.halo = {0.8867924f, 0.5191967f, 0.2635279f, 1};
    } else if (w <= 15) {
        // The sixth win starts the silver trophy from 0, since the five bronze wins are taken off.
        // The twelfth goes from 0.6 to 0.7, and its label from (1200 - 600) / 10 = 60 to 70.
        p.trophy = 1;
        p.before = (w - 6) / 10.0f;
        p.after = (w - 5) / 10.0f;
        p.beforePercent = whole(100 * w - 600, 10);
        p.afterPercent = whole(100 * w - 500, 10);
        p.halo = {1, 1, 1, 1};
    } else {
        // The gold stretch depends on the month: 15 wins in 30 days, 16 in 31. With w = 20 and t =
        // 31 the label goes from 400 / 16 = 25 to 500 / 16 = 31, rounded down. A `t` of 15 or less
        // leaves no stretch, and the trophy then counts as full instead of dividing by zero.
        const int span = t - 15;
        p.trophy = 2;
        p.before = span > 0 ? static_cast<float>(w - 16) / span : 1.0f;
        p.after = span > 0 ? static_cast<float>(w - 15) / span : 1.0f;
        p.beforePercent = whole(100 * w - 1600, span);
        p.afterPercent = whole(100 * w - 1500, span);
        p.halo = {0.901f, 0.7057832f, 0, 1};
    }
    return p;
}

// Rounds down, so 100% does not show early. The small addition makes up for float error: a fill
// that works out at 69.9995 counts as 70, while 69.99 stays 69.
int DailyChallengeEndScreenUIForm::WholePercent(float fill) {
    return static_cast<int>(std::floor(fill * 100.0f + 1e-3f));
}

// ---- Creation ----------------------------------------------------------------------------------

void DailyChallengeEndScreenUIForm::Awake() {
    // Later code tests the data, audio, ad and achievement services for null before it calls them,
    // so a missing one drops its own step and the screen still runs.
    dataService = FindMainService<IDataService>();
    audioService = FindMainService<IAudioService>();
    adService = FindMainService<IADService>();
    achievementService = FindMainService<IAchievementService>();
    experimentService = FindMainService<IExperimentService>();
    FadeUIPanel::Awake();
    if (eng::Button* b = Btn_Next.Get())
        b->onClick.AddListener([this] { OnNextClick(); });
}

void DailyChallengeEndScreenUIForm::OnDisable() {
    // These three tweens loop without end, so they have to be stopped here; the entry starts them
    // again.
    haloTween.Kill(false);
    halo2Tween.Kill(false);
    titleTween.Kill(false);
    FadeUIPanel::OnDisable();
}

// ---- Entry -------------------------------------------------------------------------------------

eng::Task<void> DailyChallengeEndScreenUIForm::OnAnimationIn(eng::CancellationToken token) {
    // Cleared on each entry; otherwise a Next press from an earlier showing would leave the button
    // dead.
    m_Leaving = false;
    UserData* user = dataService ? &dataService->UserData() : nullptr;
    EndScreenUIForm::ThemeCoinFrame(dataService, coinFrameImage.Get());
    // The parts that pop in start at scale 0, because the sequences below scale them up from
    // whatever they hold. Next also starts at 0 and comes back in RunTrophyProgress, after the
    // trophy has begun to fill.
    ScaleOf(Halo.Get(), 0);
    if (eng::CanvasGroup* g = TrophyCg.Get())
        ScaleOf(g->GetTransform(), 0);
    ScaleOf(Coins.Get(), 0);
    if (eng::Button* b = Btn_Next.Get())
        ScaleOf(b->GetTransform(), 0);
    ScaleOf(CoinBar.Get(), 0);
    if (eng::Text* p = Percentage.Get())
        ScaleOf(p->GetTransform(), 1);
    // Read before the coins are credited below, so the counter can start from the old balance.
    const int oldCoins = user ? user->Coins : 0;
    if (eng::Text* t = CoinBar_Text.Get())
        t->SetText(std::to_string(oldCoins));
    if (eng::Text* t = CoinsText.Get())
        t->SetText("0");

    // The day is already won: the coins are the player's from the moment this screen opens, so
    // a process ended during the count keeps them. The counter still counts up at 1.8 s.
    coinsToAdd = eng::Random::Default().Range(35, 41);
    if (user)
        user->Coins += coinsToAdd;

    const DailyChallengeData* daily = dataService ? &dataService->DailyChallengeData() : nullptr;
    // Without a month record the screen plays the first win of a 30-day month, the bronze trophy
    // going from 0% to 20%.
    const int w = daily && daily->ThisMonth ? daily->ThisMonth->Wins : 1;
    const int t = daily && daily->ThisMonth ? daily->ThisMonth->TotalDays : 30;
    if (LocalizedText* next = Btn_NextText.Get())
        next->SetKey("next");
    // The layers are set from this screen's own order: with 10, the fireworks play at 9 and the
    // dark canvas lies at 8, so the fireworks show over the dark and behind the screen.
    const int order = Canvas ? Canvas->SortingOrder : SortOrder;
    FireworkHandler::I().PlayFireWorks(order - 1);
    if (eng::Canvas* dark = darkCanvas.Get()) {
        dark->OverrideSorting = true;
        dark->SortingOrder = order - 2;
    }
    if (audioService)
        audioService->PlaySE(AudioClipEnum::sfx_victory_1, 0, 1);

    // The trophy block as it stood before this win.
    const TrophyProgress p = ProgressFor(w, t);
    if (eng::Image* trophy = Trophy.Get()) {
        trophy->SetSprite(p.trophy == 0 ? S_Bronze.Get() : p.trophy == 1 ? S_Silver.Get() : S_Golden.Get());
        trophy->SetFillAmount(p.before);
    }
    if (eng::Text* text = Percentage.Get())
        text->SetText(PercentText(p.beforePercent));
    if (eng::Image* h = Halo2.Get())
        h->SetColor(p.halo);

    // An entry sequence left from an earlier showing would move the same parts and call the trophy
    // step a second time.
    entrySq.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    // The won amount pops in and counts up from 0.8 to 1.3 s, and shrinks away from that moment
    // on. The two scales meet at 1.3 s without overlapping.
    if (eng::Transform* coins = Coins.Get()) {
        s.Insert(0.8f, eng::TransformTweens::Scale(coins, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
        EndScreenUIForm::CountText(s, 0.8f, CoinsText, 0, coinsToAdd, 0.5f);
        s.Insert(1.3f, eng::TransformTweens::Scale(coins, 0.0f, 0.5f).SetEase(eng::Ease::InBack));
    }
    if (eng::Transform* bar = CoinBar.Get())
        s.Insert(0.8f, eng::TransformTweens::Scale(bar, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
    {
        // The callback runs a second later, so it holds a handle and looks the target up at that
        // time.
        eng::Handle<eng::Transform> target = CoinBar_Coin;
        s.InsertCallback(1.0f, [target] {
            if (CoinHandler* coins = CoinHandler::I())
                coins->GenerateCoins(FlyingCoins, {0, 0, 1}, target.Get(), false);
        });
    }
    if (eng::CanvasGroup* g = TrophyCg.Get())
        s.Insert(1.5f, eng::TransformTweens::Scale(g->GetTransform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
    if (eng::Transform* h = Halo.Get())
        s.Insert(1.5f, eng::TransformTweens::Scale(h, 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
    // The counter runs from 1.8 to 2.8 s. It needs the old balance, as the stored one already
    // holds the new coins.
    EndScreenUIForm::CountText(s, 1.8f, CoinBar_Text, oldCoins, oldCoins + coinsToAdd, 1.0f);
    {
        eng::Handle<DailyChallengeEndScreenUIForm> self = this;
        // When the count ends, the label takes the stored balance, so a change to the coins during
        // the animation shows too.
        s.InsertCallback(2.8f, [self] {
            if (DailyChallengeEndScreenUIForm* me = self.Get())
                if (eng::Text* label = me->CoinBar_Text.Get(); label && me->dataService)
                    label->SetText(std::to_string(me->dataService->UserData().Coins));
        });
        // The trophy block reaches full size at 1.5 + 0.5 = 2.0 s, and its progress starts then.
        s.InsertCallback(2.0f, [self, w, t] {
            if (DailyChallengeEndScreenUIForm* me = self.Get())
                me->RunTrophyProgress(w, t);
        });
    }
    entrySq = s;

    // Stopped before they start again, so two loops don't turn or scale the same part.
    haloTween.Kill(false);
    halo2Tween.Kill(false);
    titleTween.Kill(false);
    // A full turn in 18 s is 20 degrees a second, and the linear ease keeps that speed through the
    // loop's restart. Halo2 turns the other way at 50 degrees a second.
    if (eng::Transform* h = Halo.Get())
        haloTween = eng::TransformTweens::LocalRotateZ(h, -360.0f, 18.0f, eng::RotateMode::FastBeyond360)
                        .SetEase(eng::Ease::Linear)
                        .SetLoops(-1);
    if (eng::Image* h = Halo2.Get())
        halo2Tween = eng::TransformTweens::LocalRotateZ(h->GetTransform(), 900.0f, 18.0f, eng::RotateMode::FastBeyond360)
                         .SetEase(eng::Ease::Linear)
                         .SetLoops(-1);
    if (eng::Transform* head = title.Get()) {
        // A loop stopped midway can leave the title larger than 1, and the new pulse would start
        // from there.
        ScaleOf(head, 1);
        titleTween = eng::TransformTweens::Scale(head, 1.1f, 2.0f).SetEase(collectPopCurve).SetLoops(-1);
    }
    // The base entrance comes last, when the parts already have their starting state, so the fade
    // does not reveal values from an earlier showing.
    co_await FadeUIPanel::OnAnimationIn(token);
}

void DailyChallengeEndScreenUIForm::RunTrophyProgress(int w, int t) {
    const TrophyProgress p = ProgressFor(w, t);
    // Despite their names, these two hold fractions such as 0.4 and 0.6, not percents.
    prevPercent = p.before;
    currentPercent = p.after;
    if (achievementService) {
        // The tests are for equality, so a trophy is reported on the win that reaches it: the
        // fifth win reports bronze, the sixth reports nothing. This relies on the method running
        // once per win.
        if (w == 5)
            achievementService->UpdateAchieveProgress(AchieveRequestType::getBronzeTrophy, 1);
        if (w == 15)
            achievementService->UpdateAchieveProgress(AchieveRequestType::getSilverTrophy, 1);
        if (w == t)
            achievementService->UpdateAchieveProgress(AchieveRequestType::getGoldTrophy, 1);
    }
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (eng::Text* text = Percentage.Get()) {
        // The tween's getter and setter share this value, and it has to outlive this call, so both
        // lambdas own it through the shared pointer.
        auto value = std::make_shared<float>(p.before);
        eng::Handle<eng::Text> label = text;
        const int last = p.afterPercent;
        const float end = p.after;
        s.Insert(0.0f, eng::Tween::To([value] { return *value; },
                                      [value, label, last, end](float v) {
                                          *value = v;
                                          // On the way the label follows the float; at the end it
                                          // takes the percent made from whole numbers, so the last
                                          // figure carries no rounding error.
                                          if (eng::Text* l = label.Get())
                                              l->SetText(PercentText(v >= end ? last : WholePercent(v)));
                                      },
                                      p.after, 1.0f));
    }
    // Same start, length and end value as the label's tween, so picture and number arrive
    // together.
    if (eng::Image* trophy = Trophy.Get())
        s.Insert(0.0f, eng::UITweens::FillAmount(trophy, p.after, 1.0f));
    // Next reaches full size 1.3 s into this sequence, about 3.3 s after the entry sequence began.
    if (eng::Button* b = Btn_Next.Get())
        s.Insert(0.8f, eng::TransformTweens::Scale(b->GetTransform(), 1.0f, 0.5f).SetEase(eng::Ease::OutBack));
}

// ---- Next --------------------------------------------------------------------------------------

void DailyChallengeEndScreenUIForm::OnNextClick() {
    // A second press would ask for another ad and arm the calendar again.
    if (m_Leaving)
        return;
    m_Leaving = true;
    // Players outside group A get an interstitial on leaving. The steps below don't depend on its
    // result.
    if (!LessAdExperiment::InGroupA(experimentService) && adService)
        adService->ShowInterstitialAd(nullptr);
    auto* ui = UI();
    // The trigger is set before the calendar is shown, so its entry can find it. The crown's place
    // on this screen goes along as the start of the crown's flight; with no crown it is the
    // origin. If the calendar isn't found, this step is skipped and the screen is still asked for
    // below.
    if (auto* calendar = ui ? ui->GetUI<DailyChallengeCalendarUIForm>() : nullptr)
        calendar->SetRewardAnimTrigger(crown ? crown->Position() : eng::Vector3{0, 0, 0});
    if (ui)
        ui->ShowUI<DailyChallengeCalendarUIForm>();
    FireworkHandler::I().StopFireWorks();
}
