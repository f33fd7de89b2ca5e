#pragma once
// Opens a screen known only by its class name: the screens of modes whose code this build may
// not carry yet. With a template "UI/<name>" the screen manager shows it like any other; without
// one a warning is logged and nothing opens. Static; the screen manager owns what it opens.
#include <string>

#include "packages/com.vortan.ui/Runtime/PanelType.h"

class ScreenByName {
public:
    static bool HasTemplate(const std::string& className);
    // The class test matches a loaded screen whose own class has this short name, so another
    // loaded screen is never taken for it.
    static Vortan::UI::PanelType Type(const std::string& className);
    // Asks the screen manager to show the screen on `layer`; false (and logged) when there is no
    // manager or no template.
    static bool Open(const std::string& className, const std::string& layer = "UI");
    // The short class name of a screen's own class ("GameUIForm"), namespaces left out.
    static std::string ClassNameOf(const Vortan::UI::Panels::AbstractUIPanel* panel);
};
