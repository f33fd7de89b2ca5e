#pragma once
// Fixed-size immediate-mode controls: a button always drawn at font size 25, a text field at the
// size it is given, and a horizontal group that is closed even when its contents throw.
#include <functional>
#include <string>

namespace eng {
class ImmediateGui;
}

class GUIExtensions {
public:
    static bool Button(eng::ImmediateGui& gui, const std::string& text, int width = 80, int height = 80);
    static std::string TextField(eng::ImmediateGui& gui, const std::string& text, int fontSize = 80, int width = 160,
                                 int height = 80);
    static void HorizontalLayout(eng::ImmediateGui& gui, const std::function<void()>& contents);
};
