#pragma once
// The daily challenge's calendar. A daily win marks the selected day on the loaded calendar
// without opening it.
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class DailyChallengeCalendarUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // Marks the selected day passed, with its crown when `canCrown` (filled in by the screen itself).
    virtual void SelectDayPass(bool /*canCrown*/) {}
};
