#pragma once
// The four portrait shapes the screens are pictured in: 9:16, a taller phone with a notch and a
// home bar, a 3:4 tablet and a 21:9 phone with insets (pixels; insets at the top and bottom).
namespace pictureshapes {

struct Shape {
    const char* name;
    float w, h, top, bottom;
};
inline constexpr Shape kShapes[] = {
    {"9x16", 1080, 1920, 0, 0}, {"720x1600", 720, 1600, 80, 40}, {"3x4", 1080, 1440, 0, 0}, {"21x9", 1080, 2520, 110, 60}};

} // namespace pictureshapes
