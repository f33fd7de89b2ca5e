#pragma once
// One day cell of the calendar grid: the day number, the selection ring and the crown of a day
// won, with its own canvas group and button. Cells of the neighbouring months are invisible and
// days after today are grey; neither takes touches. Made from the cell template by the grid,
// which owns it through the scene.
#include "engine/core/DateTime.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class DCDayData;
class IDataService;

class CalendarDay : public eng::Component {
public:
    static constexpr eng::Color Grey{0.5f, 0.5f, 0.5f, 1};

    eng::Handle<eng::Image> Select, Crown;
    eng::Handle<eng::CanvasGroup> SelectCg, CrownCg, Cg;
    eng::Handle<eng::Text> Text;
    eng::Handle<eng::Button> Btn;

    eng::DateTime DateTime;
    int Day = 0;
    DCDayData* DcDayData = nullptr;

    // Sets the cell up for `date` in the grid of `month`, with `now` as today.
    void Init(const eng::DateTime& date, int month, const eng::DateTime& now);
    void OnSelected();
    void OnDeselected();
    void OnPassed(DCDayData& data);
    // Shown (a day of the grid's month) and able to take touches (not after today).
    bool Visible() const;
    bool Touchable() const;

    static void RegisterTemplate();
};
