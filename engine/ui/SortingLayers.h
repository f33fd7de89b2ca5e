#pragma once
// The project's sorting layers, drawn in list order: "BG" below "UI" below "Blocker"; more can be
// added by name. Process-wide, like project settings; canvases look their layer up by name.
#include <string>
#include <string_view>
#include <vector>

namespace eng {

class SortingLayers {
public:
    // Where a layer draws: lower first. An unknown name logs a warning once and draws as "UI"
    // (the default layer), so a typo never hides a screen.
    static int Order(std::string_view name);
    static bool Exists(std::string_view name);
    // Appends a layer above the existing ones, or inserts it just above `below` when given.
    // Adding an existing name does nothing.
    static void Add(std::string_view name, std::string_view below = {});
    static const std::vector<std::string>& Names();
    // Back to "BG", "UI", "Blocker" (a new test).
    static void Reset();
};

} // namespace eng
