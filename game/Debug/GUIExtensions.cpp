/*
 * Turns whole-number sizes into the floats the immediate-mode GUI takes, and runs a caller's
 * drawing callback between the start and end of a horizontal group.
 */
#include "game/Debug/GUIExtensions.h"

#include "engine/ui/ImmediateGui.h"

bool GUIExtensions::Button(eng::ImmediateGui& gui, const std::string& text, int width, int height) {
    return gui.Button(text, static_cast<float>(width), static_cast<float>(height), 25);
}

std::string GUIExtensions::TextField(eng::ImmediateGui& gui, const std::string& text, int fontSize, int width,
                                     int height) {
    return gui.TextField(text, static_cast<float>(width), static_cast<float>(height), static_cast<float>(fontSize));
}

void GUIExtensions::HorizontalLayout(eng::ImmediateGui& gui, const std::function<void()>& contents) {
    gui.BeginHorizontal();
    // Being a local object, it ends the group on every way out of the function; an empty callback
    // simply gives an empty group.
    struct Close {
        eng::ImmediateGui& Gui;
        ~Close() { Gui.EndHorizontal(); }
    } close{gui};
    if (contents)
        contents();
}
