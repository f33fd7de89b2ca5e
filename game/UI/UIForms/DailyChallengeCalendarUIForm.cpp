/*
 * Runs the daily challenge calendar: it shows a month of days, marks wins in the saved record and
 * plays the rewards they earn. The record in the data service holds the shown month, the selected
 * day and any unpaid gift, and most methods read it afresh and then update the grid, bar and
 * trophy parts. A win passes through in two steps: SelectDayPass and SetRewardAnimTrigger note it,
 * and the next OnAnimationIn plays it through TryToShowRewardAnim. m_Leaving is set by the first
 * press that leaves and cleared only when the screen shows again.
 */
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/ShopData.h"
#include "game/DailyChallenge/CalendarCtrl.h"
#include "game/DailyChallenge/CalendarDay.h"
#include "game/DailyChallenge/CalendarRewardCtrl.h"
#include "game/DailyChallenge/ProgressBarCtrl.h"
#include "game/DailyChallenge/TrophiesCtrl.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IADService.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/Service/ILocalizationService.h"
#include "game/UI/InLevelToast.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/ScreenSteps.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

using ScreenSteps::ShowGroup;

namespace {

// The time of day is dropped so that dates compare equal all day long. The clock is read at each
// call, so a screen left open past midnight sees the new day.
eng::DateTime Today() { return eng::Clock::Now().Date(); }

} // namespace

// ---- Creation ----------------------------------------------------------------------------------

void DailyChallengeCalendarUIForm::Awake() {
    dataService = FindMainService<IDataService>();
    localizationService = FindMainService<ILocalizationService>();
    adService = FindMainService<IADService>();
    gameService = FindMainService<IGameService>();
    firebaseService = FindMainService<IFirebaseService>();
    FadeUIPanel::Awake();
    // A button missing from the template is skipped, so the rest still get their handlers.
    auto bind = [this](const eng::Handle<eng::Button>& button, void (DailyChallengeCalendarUIForm::*handler)()) {
        if (eng::Button* b = button.Get())
            b->onClick.AddListener([this, handler] { (this->*handler)(); });
    };
    bind(Btn_Back, &DailyChallengeCalendarUIForm::OnBackClick);
    bind(Btn_Start, &DailyChallengeCalendarUIForm::OnStartClick);
    bind(Btn_Unlock, &DailyChallengeCalendarUIForm::OnUnlockClick);
    bind(Btn_Challenges, &DailyChallengeCalendarUIForm::OnChallengesClick);
    bind(Btn_Trophies, &DailyChallengeCalendarUIForm::OnTrophiesClick);
    bind(Btn_NextMonth, &DailyChallengeCalendarUIForm::OnNextMonthClick);
    bind(Btn_LastMonth, &DailyChallengeCalendarUIForm::OnLastMonthClick);
    if (eng::Button* b = Btn_Start.Get())
        Cg_Start = b->GetSceneObject()->GetComponent<eng::CanvasGroup>();
    if (eng::Button* b = Btn_Unlock.Get())
        Cg_Unlock = b->GetSceneObject()->GetComponent<eng::CanvasGroup>();
}

float DailyChallengeCalendarUIForm::SafeHeight() const {
    // The safe area's share of the screen, in the canvas's units (its own rect may not have
    // been fitted yet on the first showing).
    const eng::RectTransform* r = safeAreaRect.Get();
    // Example: a canvas 1920 high on a display of 2400 pixels with a safe area of 2280 gives 1920
    // * 2280 / 2400 = 1824. Without a canvas or a display height the rect's own height serves, and
    // 1920 if there is no rect either.
    const eng::RectTransform* canvas = r ? r->ParentRect() : nullptr;
    const float H = static_cast<float>(eng::Screen::DisplayHeight());
    if (!canvas || !(H > 0.0f))
        return r ? r->GetRect().height : 1920.0f;
    return canvas->GetRect().height * eng::Screen::SafeArea().height / H;
}

void DailyChallengeCalendarUIForm::FirstInit() {
    CalendarCtrl* grid = calendarCtrl.Get();
    // Returning here leaves isInit false, so the next showing tries the whole set-up again.
    if (!grid)
        return;
    grid->Init();
    // The days are filled in before the grid is sized and a day is selected, the same order
    // RebuildMonth keeps.
    grid->UpdateCalendarDaysData(Today());
    grid->UpdateCalendarSize(SafeHeight());
    grid->TrySelectLatestUnfinishedDay();
    if (ProgressBarCtrl* bar = progressBarCtrl.Get()) {
        bar->Init();
        bar->UpdateProgress();
        bar->UpdateText();
    }
    if (TrophiesCtrl* t = trophiesCtrl.Get()) {
        t->Init();
        t->UpdateTrophiesCount();
    }
    UpdateDateText();
    // Closed as part of the set-up; OnAnimationIn calls TryToShowRewardAnim later, which opens the
    // page again if there is something to play.
    if (CalendarRewardCtrl* page = calendarRewardCtrl.Get())
        page->CloseRewardPage();
    isInit = true;
}

// ---- Entry -------------------------------------------------------------------------------------

eng::Task<void> DailyChallengeCalendarUIForm::OnAnimationIn(eng::CancellationToken token) {
    // The same screen object is shown again after a Start or Back, so the latch has to be released
    // or its buttons would stay dead.
    m_Leaving = false;
    if (!isInit) {
        FirstInit();
    } else if (CalendarCtrl* grid = calendarCtrl.Get(); grid && grid->builtToday != Today() && dataService) {
        // Left open overnight (or closed and reopened on a later day): the grid's "today" is
        // stale, so the new day would stay grey. Build it again for the new date; a shown month
        // that fell out of reach gives way to the current one.
        DailyChallengeData& daily = dataService->DailyChallengeData();
        const eng::DateTime today = Today();
        int shown = MonthIndex(daily.Year, daily.Month);
        const int current = MonthIndex(today.Year(), today.Month());
        // The reachable months are the current one and the three before it: with a current index
        // of 27, 24 to 27.
        if (shown > current || shown < current - 3)
            shown = current;
        // A month index is year * 12 + month - 1, so 27 turns back into 27 / 12 = year 2 and 27 %
        // 12 + 1 = month 4.
        RebuildMonth(eng::DateTime(shown / 12, shown % 12 + 1, 1));
    }
    if (CalendarCtrl* grid = calendarCtrl.Get())
        grid->HandleBtns();
    UpdateArrows();
    UpdateHint();
    // Has to come before OnChallengesClick, which puts selector_1 on the marker: the skin sets
    // that sprite.
    UpdateSkin();
    // The totals may have grown since the last showing (a trophy won in between).
    if (TrophiesCtrl* t = trophiesCtrl.Get())
        t->UpdateTrophiesCount();
    // Each showing opens on the challenges tab. Unlike OnTrophiesClick, this handler has no early
    // return when its page is already current, so the marker also gets the new skin's sprite.
    OnChallengesClick();
    TryToShowRewardAnim();
    co_await FadeUIPanel::OnAnimationIn(token);
}

// ---- Months ------------------------------------------------------------------------------------

void DailyChallengeCalendarUIForm::RebuildMonth(const eng::DateTime& firstDay) {
    CalendarCtrl* grid = calendarCtrl.Get();
    if (!grid)
        return;
    // The grid takes the new month first. The title and the arrows below read the shown month from
    // the daily record, not from firstDay.
    grid->UpdateCalendarDaysData(firstDay);
    grid->UpdateCalendarSize(SafeHeight());
    grid->TrySelectLatestUnfinishedDay();
    if (TrophiesCtrl* t = trophiesCtrl.Get())
        t->UpdateTrophiesCount();
    UpdateDateText();
    grid->HandleBtns();
    UpdateArrows();
    if (ProgressBarCtrl* bar = progressBarCtrl.Get()) {
        bar->UpdateText();
        bar->UpdateProgress();
    }
}

void DailyChallengeCalendarUIForm::ChangeMonth(int step) {
    if (!dataService)
        return;
    DailyChallengeData& daily = dataService->DailyChallengeData();
    const eng::DateTime today = Today();
    const int current = MonthIndex(today.Year(), today.Month());
    const int shown = MonthIndex(daily.Year, daily.Month);
    // Stepping on the index carries over the year end: back from 24 (year 2, month 1) is 23, which
    // is year 1, month 12.
    const int next = shown + step;
    // The same limits as in UpdateArrows, checked again because the date may have changed since
    // the arrows were last set.
    if (next > current || next < current - 3)
        return;
    RebuildMonth(eng::DateTime(next / 12, next % 12 + 1, 1));
}

void DailyChallengeCalendarUIForm::OnNextMonthClick() { ChangeMonth(1); }
void DailyChallengeCalendarUIForm::OnLastMonthClick() { ChangeMonth(-1); }

void DailyChallengeCalendarUIForm::UpdateArrows() {
    if (!dataService)
        return;
    const DailyChallengeData& daily = dataService->DailyChallengeData();
    const eng::DateTime today = Today();
    const int current = MonthIndex(today.Year(), today.Month());
    const int shown = MonthIndex(daily.Year, daily.Month);
    // The interactable state and the sprite are set together, so a grey arrow is also one that
    // takes no press.
    auto set = [this](const eng::Handle<eng::Button>& button, const eng::Handle<eng::Image>& image, bool on) {
        if (eng::Button* b = button.Get())
            b->SetInteractable(on);
        if (eng::Image* i = image.Get())
            i->SetSprite(on ? whiteArrow.Get() : greyArrow.Get());
    };
    set(Btn_NextMonth, nextMonthButtonImage, shown < current);
    set(Btn_LastMonth, lastMonthButtonImage, shown > current - 3);
}

void DailyChallengeCalendarUIForm::UpdateDateText() {
    if (!dataService)
        return;
    const DailyChallengeData& daily = dataService->DailyChallengeData();
    // A record with no month set yet would give an invalid date, so the label keeps its text.
    if (daily.Year <= 0 || daily.Month <= 0)
        return;
    const eng::DateTime first(daily.Year, daily.Month, 1);
    if (eng::Text* t = Txt_Date.Get())
        t->SetText(localizationService ? localizationService->GetDateLocalizedString(first)
                                       : first.ToString("yyyy MM"));
}

// ---- Hint and skin -----------------------------------------------------------------------------

std::string DailyChallengeCalendarUIForm::HintKey(DailyChallengeData& daily, const eng::DateTime& today) {
    // An unfinished today gives no hint at all. Only a Passed of exactly 1 counts as won.
    if (daily.GetDCDayData(today).Passed != 1)
        return "";
    // Looks from the first day of the year up to today and stops at the first gap. On the third
    // day of the year, wins on days 1 and 3 alone give the "continue" key; wins on all three give
    // "finish".
    for (eng::DateTime d(today.Year(), 1, 1); d <= today; d = d.AddDays(1))
        if (daily.GetDCDayData(d).Passed != 1)
            return "DCHint_continue";
    return "DCHint_finish";
}

void DailyChallengeCalendarUIForm::UpdateHint() {
    LocalizedText* hint = hintText.Get();
    if (!hint || !dataService)
        return;
    const std::string key = HintKey(dataService->DailyChallengeData(), Today());
    // Clearing the label's text as well as the key keeps the hint of an earlier showing from
    // staying on screen.
    if (key.empty()) {
        hint->SetKey("");
        if (auto* t = hint->GetSceneObject()->GetComponent<eng::Text>())
            t->SetText("");
    } else {
        hint->SetKey(key);
    }
}

// Each sprite is replaced only if it resolves; otherwise the part keeps what it had, so a skin
// that lacks one leaves no blank image.
void DailyChallengeCalendarUIForm::UpdateSkin() {
    BackgroundData* bg = dataService ? dataService->ShopData().GetCurrentBackgroundData() : nullptr;
    if (!bg)
        return;
    if (eng::Image* image = backgroundImage.Get())
        if (eng::Sprite* s = PipeManager::ResolveSprite(bg->sprite)) {
            image->SetSprite(s);
            // White leaves the sprite's own colours as they are, where a tint from the template
            // would show through.
            image->SetColor({1, 1, 1, 1});
        }
    if (eng::Image* back = backButtonImage.Get())
        if (eng::Sprite* s = PipeManager::ResolveSprite(bg->setBtn))
            back->SetSprite(s);
    // Only stored here; the tab handlers put them on the marker.
    if (eng::Sprite* s = PipeManager::ResolveSprite(bg->dcSelectorLeft))
        selector_1 = s;
    if (eng::Sprite* s = PipeManager::ResolveSprite(bg->dcSelectorRight))
        selector_2 = s;
    if (ProgressBarCtrl* bar = progressBarCtrl.Get())
        if (eng::Image* fill = bar->progressFillImage.Get())
            if (eng::Sprite* s = PipeManager::ResolveSprite(bg->progressFill))
                fill->SetSprite(s);
    if (CalendarCtrl* grid = calendarCtrl.Get())
        grid->UpdateUISkin();
}

// ---- Tabs --------------------------------------------------------------------------------------

void DailyChallengeCalendarUIForm::OnChallengesClick() {
    CurrentPage = CalendarPageEnum::Challenges;
    if (eng::Image* s = Selector.Get()) {
        // The marker and the tabs share a parent: the tab's place there is its place on screen
        // whenever the safe area is fitted.
        if (eng::Button* b = Btn_Challenges.Get())
            eng::TransformTweens::LocalMove(s->GetTransform(), b->GetTransform()->LocalPosition(), 0.1f);
        s->SetSprite(selector_1.Get());
    }
    RefreshTabs();
}

void DailyChallengeCalendarUIForm::OnTrophiesClick() {
    // A second press on the open tab ends here, so the event below is reported once per switch,
    // not once per press.
    if (CurrentPage == CalendarPageEnum::Trophies)
        return;
    CurrentPage = CalendarPageEnum::Trophies;
    if (eng::Image* s = Selector.Get()) {
        // The marker and the tabs share a parent: the tab's place there is its place on screen
        // whenever the safe area is fitted.
        if (eng::Button* b = Btn_Trophies.Get())
            eng::TransformTweens::LocalMove(s->GetTransform(), b->GetTransform()->LocalPosition(), 0.1f);
        s->SetSprite(selector_2.Get());
    }
    if (firebaseService)
        firebaseService->OnClickTrophies();
    RefreshTabs();
}

// Both labels and both pages are set from CurrentPage alone, so the handlers must change it before
// they call this.
void DailyChallengeCalendarUIForm::RefreshTabs() {
    const bool challenges = CurrentPage == CalendarPageEnum::Challenges;
    auto colour = [](const eng::Handle<LocalizedText>& text, bool current) {
        if (LocalizedText* t = text.Get())
            if (auto* label = t->GetSceneObject()->GetComponent<eng::Text>())
                label->SetColor(current ? eng::Color{1, 1, 1, 1} : TabGrey);
    };
    colour(Txt_Challenges, challenges);
    colour(Txt_Trophies, !challenges);
    ShowGroup(Cg_Pg_Challenges.Get(), challenges);
    ShowGroup(Cg_Pg_Trophies.Get(), !challenges);
}

// ---- Buttons -----------------------------------------------------------------------------------

void DailyChallengeCalendarUIForm::ShowStartBtn() {
    ShowGroup(Cg_Start.Get(), true);
    ShowGroup(Cg_Unlock.Get(), false);
}

// Start and Unlock are never shown together: each of these methods sets both groups, whatever was
// shown before.
void DailyChallengeCalendarUIForm::ShowUnlockBtn() {
    ShowGroup(Cg_Start.Get(), false);
    ShowGroup(Cg_Unlock.Get(), true);
}

void DailyChallengeCalendarUIForm::HideStartUnlockBtn() {
    ShowGroup(Cg_Start.Get(), false);
    ShowGroup(Cg_Unlock.Get(), false);
}

void DailyChallengeCalendarUIForm::OnStartClick() {
    if (m_Leaving)
        return;
    // Set before anything closes, so a second press during the exit cannot start the level twice
    // or go back.
    m_Leaving = true;
    if (auto* ui = UI())
        ui->CloseUntil<GameUIForm>();
    if (gameService)
        gameService->StartLevel(GameMode::DailyChallenge);
}

void DailyChallengeCalendarUIForm::OnUnlockClick() {
    if (m_Leaving)
        return;
    // m_Leaving stays false while the ad is out, so if no reward comes the screen can still be
    // used.
    if (adService && adService->IsRewardLoaded()) {
        // The reward may come after the screen is gone; the handle then gives null and nothing
        // happens.
        eng::Handle<DailyChallengeCalendarUIForm> self = this;
        adService->ShowRewardAd([self] {
            if (DailyChallengeCalendarUIForm* me = self.Get())
                me->OnUnlockRwdADEnd();
        }, RewardADType::DailyChallengeCalendarUnlock);
        return;
    }
    // Without the localization service the key itself is shown.
    InLevelToast::Show(localizationService ? localizationService->GetText("hint_noad") : "hint_noad");
}

void DailyChallengeCalendarUIForm::OnUnlockRwdADEnd() {
    if (!dataService || m_Leaving)
        return;
    // The day is unlocked before OnStartClick starts the level. That call also sets m_Leaving, so
    // a repeated reward callback stops at the check above.
    dataService->DailyChallengeData().UnlockTheDate();
    ShowGroup(Cg_Unlock.Get(), false);
    ShowStartBtn();
    OnStartClick();
}

void DailyChallengeCalendarUIForm::OnBackClick() {
    // The reward page holds the screen until it closes; one press leaves.
    if (m_Leaving || (calendarRewardCtrl && calendarRewardCtrl->IsOpen()))
        return;
    m_Leaving = true;
    if (auto* ui = UI())
        ui->CloseUntil<GameUIForm>();
    // In normal mode the board under the calendar is left as it is. From another mode a normal
    // level has to be started, with the mode switched first so that StartLevel already finds it.
    if (gameService && gameService->GameMode() != GameMode::Normal) {
        gameService->GameMode() = GameMode::Normal;
        gameService->StartLevel(false, false);
    }
}

// ---- Win marking -------------------------------------------------------------------------------

void DailyChallengeCalendarUIForm::SelectDayPass(bool canCrown) {
    if (!dataService)
        return;
    DailyChallengeData& daily = dataService->DailyChallengeData();
    DCDayData* day = daily.SelectedDayData;
    DCMonthData* month = daily.ThisMonth;
    if (!day || !month) {
        eng::Log::Warning("The daily calendar has no selected day to mark won");
        return;
    }
    // Only the first win of a day counts. Replaying a won day changes neither the wins, the
    // trophies nor the crowns.
    if (day->Passed == 0) {
        // Raised before the tests, so w includes this win.
        const int w = ++month->Wins;
        int trophy = 0;
        const char* name = nullptr;
        // Wins grow by one, so each equality is met once a month: the 5th win gives bronze (1),
        // the 15th silver (2) and the last day gold (3), which is the 30th win in a month of 30
        // days.
        if (w == 15) {
            trophy = 2, name = "silver";
            ++daily.Silver;
        } else if (w == 5) {
            trophy = 1, name = "bronze";
            ++daily.Bronze;
        } else if (w == month->TotalDays) {
            trophy = 3, name = "gold";
            ++daily.Golden;
        }
        if (trophy) {
            if (firebaseService)
                firebaseService->OnGetDailyTrophy(name);
            month->Trophies = trophy;
            // The gift waits in the record until the calendar pays it.
            daily.PendingGift = trophy;
        }
        // Inside the first-win branch, so a day won without a crown cannot gain one by a replay.
        if (canCrown) {
            ++month->Crowns;
            day->Crown = 1;
        }
    }
    // The day is marked last, because the count above depends on Passed still being 0. Without a
    // selected cell to do it, the record is set directly.
    if (CalendarCtrl* grid = calendarCtrl.Get(); grid && grid->SelectedDay())
        grid->SelectedDay()->OnPassed(*day);
    else
        day->Passed = 1;
}

// ---- Reward sequence ---------------------------------------------------------------------------

void DailyChallengeCalendarUIForm::SetRewardAnimTrigger(eng::Vector3 crownPos) {
    // Nothing plays yet: the flag and the crown's start point wait for the next showing, and they
    // are kept even without the data service.
    isPlayRewardAnim = true;
    crownFromPos = crownPos;
    if (!dataService)
        return;
    DailyChallengeData& daily = dataService->DailyChallengeData();
    // Wins is read as it stands, so it includes the new win only if SelectDayPass has run before.
    const int w = daily.ThisMonth ? daily.ThisMonth->Wins : 0;
    const int total = daily.ThisMonth ? daily.ThisMonth->TotalDays : 0;
    if (firebaseService) {
        if (w == 15)
            firebaseService->OnDailyChallengeWin15(daily.Month);
        else if (w == 5)
            firebaseService->OnDailyChallengeWin5(daily.Month);
        else if (w == total)
            firebaseService->OnDailyChallengeWin30(daily.Month);
    }
}

void DailyChallengeCalendarUIForm::TryToShowRewardAnim() {
    CalendarRewardCtrl* page = calendarRewardCtrl.Get();
    ProgressBarCtrl* bar = progressBarCtrl.Get();
    if (!page || !dataService)
        return;
    DailyChallengeData& daily = dataService->DailyChallengeData();
    // Kept in a local because the member is cleared below while the choice is still needed. A gift
    // left in the record is enough to go on without a crown.
    const bool crownFlight = isPlayRewardAnim;
    if (!crownFlight && daily.PendingGift == 0)
        return;
    if (crownFlight) {
        if (CalendarCtrl* grid = calendarCtrl.Get())
            grid->TrySelectLatestUnfinishedDay();
        isPlayRewardAnim = false;
    }
    page->InitRewardPage();
    // A sequence still running from an earlier showing would move the same page and bar.
    rewardSq.Kill(false);
    eng::Sequence s = eng::Sequence::Create().SetTarget(eng::Handle<eng::Object>(GetSceneObject()));
    if (crownFlight) {
        // With no bar the crown's target is its own start point, so it stays in place.
        const eng::Vector3 to = bar && bar->crownImage ? bar->crownImage->GetTransform()->Position() : crownFromPos;
        s.AppendInterval(0.3f);
        s.Append(page->PlayCrownAnim(crownFromPos, to));
        if (bar)
            s.Append(bar->PlayProgressAnim());
    } else if (bar) {
        // With no crown to wait for, the bar goes straight to its present value.
        bar->UpdateProgress();
    }
    isGiftReward = daily.PendingGift != 0;
    if (isGiftReward) {
        isGiftReward = false;
        // PendingGift keeps 0 for "none", so its values lie one above the enum's: a silver gift,
        // stored as 2, becomes 1.
        rewardGiftType = static_cast<DailyChallengeGiftType>(daily.PendingGift - 1);
        ShopData& shop = dataService->ShopData();
        eng::Random probe = eng::Random::Default();
        // The drawn skin and background are not used; only whether a locked one is left matters to
        // the choice of reward.
        rewardType = CalendarRewardCtrl::RewardFor(rewardGiftType, shop.GetRandomLockedPipeSkin(probe) != nullptr,
                                                   shop.GetRandomLockedBackground(probe) != nullptr);
        // Cleared as soon as the gift is taken up, so the next showing does not play it again.
        // rewardGiftType and rewardType carry it from here.
        daily.PendingGift = 0;
        eng::Vector3 from{0, 0, 0};
        if (bar) {
            // The gift flies out of the closed box at its own mark on the bar; with no bar it
            // starts from the origin.
            const ProgressBarCtrl::Mark& mark = rewardGiftType == DailyChallengeGiftType::Bronze   ? bar->bronze
                                                : rewardGiftType == DailyChallengeGiftType::Silver ? bar->silver
                                                                                                   : bar->gold;
            if (eng::Image* closed = mark.giftClose.Get())
                from = closed->GetTransform()->Position();
        }
        s.Append(page->PlayGiftCollectAnim(from, rewardGiftType, rewardType));
    } else {
        // Reached only after a crown flight, since with neither crown nor gift the method has
        // already returned. The page then closes itself when the flight and the bar are done;
        // otherwise it would keep OnBackClick blocked.
        rewardType = DCEndScreenRewardEnum::NoRewards;
        eng::Handle<CalendarRewardCtrl> target = page;
        s.OnComplete([target] {
            if (CalendarRewardCtrl* p = target.Get())
                p->CloseRewardPage();
        });
    }
    // Kept so that the next call can stop it.
    rewardSq = s;
}
