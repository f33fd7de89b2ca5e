#pragma once
// The screen as the game sees it: size in pixels, safe area, the display's size and DPI.
// Static; the window backend keeps it current, headless runs and tests set it directly, and a
// small JSON settings file can stand in for a phone (a notch, a bottom banner):
//   {"width": 540, "height": 960, "safeArea": {"left": 0, "right": 0, "top": 60, "bottom": 0},
//    "displayWidth": 1080, "displayHeight": 1920, "dpi": 320}
#include <string>
#include <string_view>

#include "engine/core/Rect.h"

namespace eng {

class Screen {
public:
    static int Width();
    static int Height();
    // In pixels with the origin at the bottom-left, as pointer positions are.
    static Rect SafeArea();
    static int DisplayWidth();
    static int DisplayHeight();
    static float Dpi();

    // Keeps the safe-area insets: a resized window keeps its notch.
    static void SetResolution(int width, int height);
    static void SetSafeAreaInsets(float left, float right, float top, float bottom);
    static void SetDisplaySize(int width, int height);
    static void SetDpi(float dpi);
    // Back to a 540 x 960 portrait screen with no insets.
    static void Reset();

    // Missing fields keep their current values; false and a logged error on a bad file.
    [[nodiscard]] static bool ApplySettingsJson(std::string_view json);
    [[nodiscard]] static bool LoadSettingsFile(const std::string& path);
};

} // namespace eng
