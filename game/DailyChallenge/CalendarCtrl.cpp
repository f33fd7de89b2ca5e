/*
 * Fills and sizes the month grid and keeps the selected day in step with the saved daily-challenge
 * data. Init must create the cells before UpdateCalendarDaysData can give them dates, and that
 * call must come before UpdateCalendarSize, which reads a cell's visibility, and before any
 * selection by date, which uses the day map. Each selection ends in SelectDay, which writes the
 * date into DailyChallengeData and lets HandleBtns choose the screen's button from it.
 */
#include "game/DailyChallenge/CalendarCtrl.h"

#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/Data/DailyChallengeData.h"
#include "game/Data/ShopData.h"
#include "game/DailyChallenge/CalendarDay.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Manager/PipeManager.h"
#include "game/Service/IDataService.h"
#include "game/UI/UIForms/DailyChallengeCalendarUIForm.h"

CalendarCtrl::Size CalendarCtrl::SizeFor(float safeHeight, bool sixRows, float width) {
    const int rows = sixRows ? 6 : 5;
    const float base = sixRows ? 690.0f : 580.0f;
    // Each 1% of height above or below 1920 changes the grid by 2%. With five rows at 2160, k is
    // 1.25, the height 725 and the spacing 0.25 * 580 / 4 + 20 = 56.25, which leaves (725 - 225) /
    // 5 = 100 per cell, the same as at 1920. At 1680, k is 0.75, the height 435, the spacing stays
    // at 20 and the cell shrinks to 71.
    const float k = (safeHeight / 1920.0f - 1.0f) * 2.0f + 1.0f;
    Size s;
    s.height = std::max(k * base, rows * 1.0f + (rows - 1) * MinRowSpacing);
    s.rowSpacing = std::max((k - 1.0f) * base / (rows - 1) + 20.0f, MinRowSpacing);
    const float byHeight = (s.height - (rows - 1) * s.rowSpacing) / rows;
    const float byWidth = (width - (Columns - 1) * ColumnSpacing) / Columns;
    s.cell = std::max(1.0f, std::min({byHeight, byWidth, 120.0f}));
    // Cells narrower than their row leave the rest of the height to the spacing.
    s.rowSpacing = std::max(MinRowSpacing, (s.height - rows * s.cell) / (rows - 1));
    return s;
}

int CalendarCtrl::Offset(int year, int month) {
    return static_cast<int>(eng::DateTime(year, month, 1).DayOfWeek());
}

bool CalendarCtrl::NeedsSixRows(int year, int month) {
    // A 31-day month starting on Friday needs 5 + 31 = 36 cells and so a sixth row; starting on
    // Thursday it needs exactly 35 and fits in five.
    return Offset(year, month) + eng::DateTime::DaysInMonth(year, month) > 35;
}

IDataService* CalendarCtrl::Data() const { return FindMainService<IDataService>(); }

void CalendarCtrl::Init() {
    // A second call must not add another set of cells.
    if (!calendarDays.empty())
        return;
    eng::Scene& scene = GetSceneObject()->GetScene();
    for (int i = 0; i < CellCount; ++i) {
        eng::SceneObject* cell = scene.Instantiate("DailyChallenge/CalendarDay", GetSceneObject());
        if (cell)
            calendarDays.emplace_back(cell->GetComponent<CalendarDay>());
    }
}

void CalendarCtrl::UpdateCalendarDaysData(const eng::DateTime& date) {
    IDataService* data = Data();
    if (!data)
        return;
    DailyChallengeData& daily = data->DailyChallengeData();
    daily.ThisMonth = &daily.GetMonthData(date);
    daily.Year = date.Year();
    daily.Month = date.Month();
    // The old selection belongs to the month being replaced. Clearing the data pointer too makes
    // HandleBtns hide the buttons until a new day is selected.
    if (CalendarDay* selected = m_Selected.Get()) {
        selected->OnDeselected();
        m_Selected = {};
        daily.SelectedDayData = nullptr;
    }
    const eng::DateTime first(date.Year(), date.Month(), 1);
    const int offset = Offset(date.Year(), date.Month());
    const eng::DateTime now = eng::Clock::Now();
    builtToday = now.Date();
    calendarDaysDic.clear();
    for (int i = 0; i < static_cast<int>(calendarDays.size()); ++i) {
        CalendarDay* cell = calendarDays[i].Get();
        if (!cell)
            continue;
        // Cell 0 falls `offset` days before day 1. For a month starting on Wednesday the offset is
        // 3, so cell 3 is day 1 and cells 0 to 2 belong to the month before.
        const eng::DateTime day = first.AddDays(i - offset);
        cell->Init(day, first.Month(), now);
        cell->OnDeselected();
        if (eng::Button* b = cell->Btn.Get()) {
            // Cells are reused from month to month, so without this each rebuild would add one
            // more SelectDay per click.
            b->onClick.RemoveAllListeners();
            eng::Handle<CalendarCtrl> self = this;
            eng::Handle<CalendarDay> target = cell;
            b->onClick.AddListener([self, target] {
                if (CalendarCtrl* me = self.Get())
                    me->SelectDay(target.Get());
            });
        }
        // The key leaves out the year. That is enough because the cells cover 40 consecutive days,
        // too few for a day of the year to come round twice, even across New Year.
        calendarDaysDic[day.DayOfYear()] = cell;
    }
}

void CalendarCtrl::UpdateCalendarSize(float height) {
    eng::RectTransform* r = rect.Get();
    eng::GridLayoutGroup* g = grid.Get();
    if (!r || !g)
        return;
    // Cell 35 is the first of the sixth row and is visible only when it falls in the shown month,
    // which gives the same answer as NeedsSixRows for the dates now in the cells.
    const bool six = calendarDays.size() > 35 && calendarDays[35] && calendarDays[35]->Visible();
    const Size s = SizeFor(height, six, r->GetRect().width);
    r->SetSizeDelta({r->SizeDelta().x, s.height});
    g->cellSize = {s.cell, s.cell};
    // Columns spread over the full width whatever the cell size: 984 units with cells of 100 leave
    // (984 - 700) / 6, about 47.3, between them.
    g->spacing = {(r->GetRect().width - Columns * s.cell) / (Columns - 1), s.rowSpacing};
    g->SetDirty();
}

void CalendarCtrl::SelectDay(CalendarDay* day) {
    if (!day)
        return;
    if (CalendarDay* previous = m_Selected.Get())
        previous->OnDeselected();
    m_Selected = day;
    day->OnSelected();
    const eng::DateTime& date = day->DateTime;
    eng::Log::Info("Select Date: " + std::to_string(date.Year()) + "/" + std::to_string(date.Month()) + "/" +
                   std::to_string(date.Day()));
    if (IDataService* data = Data()) {
        DailyChallengeData& daily = data->DailyChallengeData();
        daily.DayOfYear = date.DayOfYear();
        daily.Year = date.Year();
        daily.Month = date.Month();
        daily.Day = date.Day();
        daily.SelectedDayData = &daily.GetDCDayData(date);
    }
    // HandleBtns reads SelectedDayData, so it has to run after the data above is updated.
    HandleBtns();
}


void CalendarCtrl::SelectDate(const eng::DateTime& date) {
    auto it = calendarDaysDic.find(date.DayOfYear());
    if (it == calendarDaysDic.end() || !it->second) {
        eng::Log::Info("Select Date Not Found");
        return;
    }
    SelectDay(it->second.Get());
}

bool CalendarCtrl::TrySelectLatestUnfinishedDay() {
    IDataService* data = Data();
    if (!data)
        return false;
    DailyChallengeData& daily = data->DailyChallengeData();
    const eng::DateTime today = eng::Clock::Now().Date();
    // Counting months as one number makes them comparable across years: December 2023 is 24287 and
    // January 2024 is 24288.
    const int shown = daily.Year * 12 + daily.Month - 1;
    const int current = today.Year() * 12 + today.Month() - 1;
    eng::DateTime d = shown < current
                          ? eng::DateTime(daily.Year, daily.Month, eng::DateTime::DaysInMonth(daily.Year, daily.Month))
                          : today;
    // The search runs backwards from the last day of a past month, or from today in the current
    // one, and stops on leaving the shown month. For a later month today lies outside it, so the
    // loop never runs.
    while (d.Month() == daily.Month && d.Year() == daily.Year) {
        if (daily.GetDCDayData(d).Passed != 1) {
            SelectDate(d);
            return true;
        }
        d = d.AddDays(-1);
    }
    // With no unfinished day found, day 1 is still selected; false tells the caller that this is
    // only the fallback.
    SelectDate(eng::DateTime(daily.Year, daily.Month, 1));
    return false;
}

void CalendarCtrl::SelectLastDay() {
    IDataService* data = Data();
    if (!data)
        return;
    DailyChallengeData& daily = data->DailyChallengeData();
    const eng::DateTime today = eng::Clock::Now().Date();
    if (today.Year() == daily.Year && today.Month() == daily.Month)
        SelectDate(today);
    else
        SelectDate(eng::DateTime(daily.Year, daily.Month, eng::DateTime::DaysInMonth(daily.Year, daily.Month)));
}

void CalendarCtrl::HandleBtns() {
    DailyChallengeCalendarUIForm* screen = form.Get();
    if (!screen)
        return;
    IDataService* data = Data();
    // A day already passed, or no selection, hides both buttons; otherwise the Unlocked flag
    // decides between start and unlock.
    DCDayData* day = data && m_Selected ? data->DailyChallengeData().SelectedDayData : nullptr;
    if (!day || day->Passed == 1)
        screen->HideStartUnlockBtn();
    else if (day->Unlocked == 1)
        screen->ShowStartBtn();
    else
        screen->ShowUnlockBtn();
}

void CalendarCtrl::UpdateUISkin() {
    IDataService* data = Data();
    BackgroundData* bg = data ? data->ShopData().GetCurrentBackgroundData() : nullptr;
    eng::Sprite* ring = bg ? PipeManager::ResolveSprite(bg->dcDaySelect) : nullptr;
    if (!ring)
        return;
    for (const auto& handle : calendarDays)
        if (CalendarDay* cell = handle.Get())
            if (eng::Image* select = cell->Select.Get())
                select->SetSprite(ring);
}
