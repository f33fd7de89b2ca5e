#pragma once
// The eases of the screen animations. Stored as ints in screen templates, so the values are fixed.
namespace Vortan::UI::Ease {

enum class AnimEase : int {
    Linear = 0,
    QuadIn = 1,
    QuadOut = 2,
    QuadInOut = 3,
    InBack = 4,
    OutBack = 5,
    InOutBack = 6,
};

} // namespace Vortan::UI::Ease
