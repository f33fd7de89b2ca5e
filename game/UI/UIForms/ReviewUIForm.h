#pragma once
// The rating screen. The game service opens it and sets what happens when it closes.
#include <functional>

#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class ReviewUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    // Runs when the screen has closed; may be empty (filled in by the screen itself).
    std::function<void()> onQuitEnd;
};
