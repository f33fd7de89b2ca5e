#pragma once
// The level end screen of a normal win. The game service only opens it (filled in by the screen itself).
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class EndScreenUIForm : public Vortan::UI::Panels::FadeUIPanel {};
