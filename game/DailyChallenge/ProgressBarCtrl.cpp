/*
 * Turns the month's wins, crowns and length into the look of the progress bar, and fills the
 * trophy totals of the separate TrophiesCtrl. Init must find the data service first; until then,
 * or while the record has no ThisMonth, counts are taken as zero. UpdateText places and labels the
 * marks, UpdateProgress sets the current state, and PlayProgressAnim reaches the same state as a
 * timed sequence for the caller to place. Both take their thresholds from Reached and TrophyScale,
 * so the two ways of showing progress end alike.
 */
#include "game/DailyChallenge/ProgressBarCtrl.h"

#include "engine/tween/TransformTweens.h"
#include "engine/ui/UITweens.h"
#include "game/Data/DailyChallengeData.h"
#include "game/DailyChallenge/TrophiesCtrl.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"
#include "game/UI/LocalizedText.h"

namespace {
// Does nothing when the handle resolves to no image, so a mark may lack a picture.
void Show(const eng::Handle<eng::Image>& image, bool on) {
    if (eng::Image* i = image.Get())
        i->GetSceneObject()->SetActive(on);
}
} // namespace

// Marks are numbered 0 bronze, 1 silver, and anything else gold, as in MarkOf.
bool ProgressBarCtrl::Reached(int mark, int wins, int days) {
    if (mark == 0)
        return wins >= 5;
    if (mark == 1)
        return wins >= 15;
    // Without the test on days, a missing month would count as gold reached, since 0 wins >= 0
    // days.
    return days > 0 && wins >= days;
}

// With 15 wins of 30 days, bronze and silver give 1 and gold gives 0.9.
float ProgressBarCtrl::TrophyScale(int mark, int wins, int days) {
    if (Reached(mark, wins, days))
        return 1.0f;
    return mark == 0 ? 0.85f : mark == 1 ? 0.87f : 0.9f;
}

void ProgressBarCtrl::Init() {
    if (auto* data = FindMainService<IDataService>())
        m_Record = &data->DailyChallengeData();
}

// Reads ThisMonth afresh on each call, so the bar follows the record when another month is
// selected.
DCMonthData* ProgressBarCtrl::Month() const { return m_Record ? m_Record->ThisMonth : nullptr; }

void ProgressBarCtrl::UpdateText() {
    DCMonthData* month = Month();
    if (LocalizedText* t = gold.text.Get())
        t->SetKey("wins", {std::to_string(month ? month->TotalDays : 0)});
    if (LocalizedText* t = silver.text.Get())
        t->SetKey("wins", {"15"});
    if (LocalizedText* t = bronze.text.Get())
        t->SetKey("wins", {"5"});
    // The fallback of 30 keeps the division below from dividing by zero; the gold label still
    // shows 0 in that case.
    const int days = month && month->TotalDays > 0 ? month->TotalDays : 30;
    const eng::RectTransform* r = own.Get();
    const float width = r ? r->GetRect().width : 0.0f;
    const int at[] = {5, 15, days};
    // Each mark sits at its share of the width: on a bar 600 wide in a 30-day month, bronze is at
    // 100, silver at 300 and gold at 600. Only x changes; y stays as laid out.
    for (int m = 0; m < 3; ++m)
        if (eng::RectTransform* root = MarkOf(m).root.Get())
            root->SetAnchoredPosition({width * at[m] / days, root->AnchoredPosition().y});
}

void ProgressBarCtrl::SetMarks(int wins, int days) {
    for (int m = 0; m < 3; ++m) {
        Mark& mark = MarkOf(m);
        const bool reached = Reached(m, wins, days);
        Show(mark.halo, reached);
        Show(mark.giftOpen, reached);
        Show(mark.giftClose, !reached);
    }
}

void ProgressBarCtrl::SetCrownText() {
    DCMonthData* month = Month();
    if (eng::Text* t = crownText.Get())
        t->SetText(std::to_string(month ? month->Crowns : 0) + "/" + std::to_string(month ? month->TotalDays : 0));
}

void ProgressBarCtrl::UpdateProgress() {
    DCMonthData* month = Month();
    const int w = month ? month->Wins : 0;
    const int t = month ? month->TotalDays : 0;
    if (eng::RectTransform* bar = Bar.Get()) {
        // With no wins the fill is hidden altogether rather than drawn at zero width.
        bar->GetSceneObject()->SetActive(w > 0);
        const eng::RectTransform* r = own.Get();
        const float width = r ? r->GetRect().width : 0.0f;
        const float height = r ? r->GetRect().height : 0.0f;
        // For 10 wins of 30 on a width of 600 the fill grows to 200. This tween runs on its own,
        // while the scales, gifts and crown text below change at once.
        eng::UITweens::SizeDelta(bar, {t > 0 ? width * w / t : 0.0f, height}, 0.2f);
    }
    for (int m = 0; m < 3; ++m)
        if (eng::Image* trophy = MarkOf(m).trophy.Get()) {
            const float s = TrophyScale(m, w, t);
            trophy->GetTransform()->SetLocalScale({s, s, s});
        }
    SetMarks(w, t);
    SetCrownText();
}

eng::Sequence ProgressBarCtrl::PlayProgressAnim() {
    DCMonthData* month = Month();
    // Wins and days are captured now and used for the whole sequence, while the crown text reads
    // the month when its callback runs.
    const int w = month ? month->Wins : 0;
    const int t = month ? month->TotalDays : 0;
    eng::Sequence s = eng::Sequence::Create();
    if (eng::RectTransform* bar = Bar.Get())
        if (w > 0)
            bar->GetSceneObject()->SetActive(true);
    // The callbacks run after this method has returned, so they hold a handle and do nothing if it
    // no longer resolves.
    eng::Handle<ProgressBarCtrl> self = this;
    s.AppendCallback([self] {
        if (ProgressBarCtrl* me = self.Get())
            me->SetCrownText();
    });
    if (eng::RectTransform* bar = Bar.Get()) {
        const eng::RectTransform* r = own.Get();
        const float width = r ? r->GetRect().width : 0.0f;
        const float height = r ? r->GetRect().height : 0.0f;
        s.Append(eng::UITweens::SizeDelta(bar, {t > 0 ? width * w / t : 0.0f, height}, 0.2f));
    } else {
        // Keeps the 0.2 s step when there is no bar, so the gifts still switch at the same moment.
        s.AppendInterval(0.2f);
    }
    if (eng::Image* crown = crownImage.Get())
        s.Join(eng::TransformTweens::PunchScale(crown->GetTransform(), {0.5f, 0.5f, 0.5f}, 0.2f, 10, 1.0f));
    s.AppendCallback([self, w, t] {
        if (ProgressBarCtrl* me = self.Get())
            me->SetMarks(w, t);
    });
    // The first trophy found is appended and the others join it, so the marks scale together after
    // the gifts have switched, even if one picture is absent.
    bool first = true;
    for (int m = 0; m < 3; ++m)
        if (eng::Image* trophy = MarkOf(m).trophy.Get()) {
            eng::Tween scale = eng::TransformTweens::Scale(trophy->GetTransform(), TrophyScale(m, w, t), 0.2f)
                                   .SetEase(eng::Ease::OutBack);
            if (first)
                s.Append(scale);
            else
                s.Join(scale);
            first = false;
        }
    return s;
}

void TrophiesCtrl::UpdateTrophiesCount() {
    auto* data = FindMainService<IDataService>();
    if (!data)
        return;
    const DailyChallengeData& daily = data->DailyChallengeData();
    if (eng::Text* t = Txt_B.Get())
        t->SetText(std::to_string(daily.Bronze));
    if (eng::Text* t = Txt_S.Get())
        t->SetText(std::to_string(daily.Silver));
    if (eng::Text* t = Txt_G.Get())
        t->SetText(std::to_string(daily.Golden));
}
