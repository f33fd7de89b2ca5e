#pragma once
// The banner's preferred size and its place on the screen, as the ad library numbers them.
namespace ConfigUtility {

enum class BannerSize : int {
    Banner_Smart = 1,
    Banner_Height_50 = 2,
    Banner_Height_90 = 3,
    Banner_320_50 = 4,
    Banner_768_90 = 5,
    Banner_Adaptive = 6,
};

enum class BannerPosition : int { Top = 1, Bottom = 2 };

} // namespace ConfigUtility
