#pragma once
// The time-out banner of bonus and challenge levels. The game service only opens it (filled in by the screen itself).
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class TimeOutUIForm : public Vortan::UI::Panels::PopUIPanel {};
