#pragma once
// The calendar's month grid: 40 day cells in seven columns, from the Sunday on or before day 1
// of the shown month, the selected cell, the map from day of the year to cell, and the grid's
// size for the safe area's height. A component of the calendar screen's template; the scene
// owns it and its cells.
#include <map>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/RectTransform.h"

class CalendarDay;
class DailyChallengeCalendarUIForm;
class IDataService;

class CalendarCtrl : public eng::Component {
public:
    static constexpr int CellCount = 40;
    static constexpr int Columns = 7;
    static constexpr float ColumnSpacing = 24;
    static constexpr float MinRowSpacing = 20;

    // The grid's height, row spacing and cell side for a safe area `safeHeight` units high.
    struct Size {
        float height = 0, rowSpacing = 0, cell = 0;
    };
    // k = (h / 1920 - 1) * 2 + 1 scales the grid: six rows k * 690 high, five rows k * 580, the
    // extra height going into the spacing. Below 1920 units k falls under 1: the spacing stays
    // at least 20 and the cells shrink so the rows never overlap. `width` is the grid's width.
    static Size SizeFor(float safeHeight, bool sixRows, float width);
    // Sunday 0 to Saturday 6 of day 1 of the month: the number of cells before it.
    static int Offset(int year, int month);
    // Six rows when day 1 and the last day need more than 35 cells.
    static bool NeedsSixRows(int year, int month);

    eng::Handle<eng::RectTransform> rect;
    eng::Handle<eng::GridLayoutGroup> grid;
    eng::Handle<DailyChallengeCalendarUIForm> form;
    std::vector<eng::Handle<CalendarDay>> calendarDays;
    std::map<int, eng::Handle<CalendarDay>> calendarDaysDic;
    // The day the grid took as today when it was last built.
    eng::DateTime builtToday;

    CalendarDay* SelectedDay() const { return m_Selected.Get(); }

    void Init();
    void UpdateCalendarDaysData(const eng::DateTime& date);
    void UpdateCalendarSize(float height);
    bool TrySelectLatestUnfinishedDay();
    void SelectLastDay();
    void SelectDay(CalendarDay* day);
    void SelectDate(const eng::DateTime& date);
    void HandleBtns();
    void UpdateUISkin();

private:
    IDataService* Data() const;
    eng::Handle<CalendarDay> m_Selected;
};
