#pragma once
// The portrait shapes the screens are pictured in (pixels; insets at the top and bottom).
namespace pictureshapes {

struct Shape {
    const char* name;
    float w, h, top, bottom;
};
// The game screen's pop-ups: 9:16, a taller phone with a notch and a home bar, a 3:4 tablet and
// a 21:9 phone with insets.
inline constexpr Shape kShapes[] = {
    {"9x16", 1080, 1920, 0, 0}, {"720x1600", 720, 1600, 80, 40}, {"3x4", 1080, 1440, 0, 0}, {"21x9", 1080, 2520, 110, 60}};
// The full screens (the pet's, the daily challenge's, the special and bonus levels', the shop):
// 1080 x 1920, 720 x 1600 with a notch and a home bar, 3:4 and 21:9, each named by its size.
inline constexpr Shape kScreenShapes[] = {
    {"1080x1920", 1080, 1920, 0, 0}, {"720x1600", 720, 1600, 80, 48}, {"1200x1600", 1200, 1600, 0, 0}, {"1080x2520", 1080, 2520, 0, 0}};

} // namespace pictureshapes
