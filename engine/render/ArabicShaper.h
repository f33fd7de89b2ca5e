#pragma once
// Arabic text made ready for a left-to-right renderer: letters take their joined forms
// (presentation forms, lam-alef ligatures included) and the line is put in visual order, so
// Latin words and digits inside it read the right way round. Stateless.
#include <string>
#include <string_view>

namespace eng {

class ArabicShaper {
public:
    // Each line ('\n') is shaped and reordered on its own; text without right-to-left letters
    // comes back unchanged.
    static std::string Shape(std::string_view utf8);
};

} // namespace eng
