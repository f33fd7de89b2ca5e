#pragma once
// The achievement pictures (icons, medals, cups, set icons) by name, from the achievement
// atlas; null when the picture is not there.
#include <string_view>

namespace eng {
class Sprite;
}

class AchieveSprites {
public:
    static constexpr const char* Atlas = "Achieve_SA";
    static eng::Sprite* Get(std::string_view name);
};
