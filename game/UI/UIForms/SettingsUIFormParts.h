#pragma once
// The pieces the settings, achievement and language screens are built from: the dark backdrop,
// the top bar (back button, title, coin counter with its plus), an on/off switch and the wide
// buttons of the settings hub. Free functions; the scene owns everything they make.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace eng {
class RectTransform;
class Scene;
class SceneObject;
class ScrollRect;
class Transform;
} // namespace eng
class IDataService;

namespace SettingsParts {

constexpr eng::Color CardColour{0.2f, 0.27f, 0.58f, 0.92f};

struct TopBar {
    eng::Button* back = nullptr;
    eng::Image* backImage = nullptr;
    eng::Button* coinFrameButton = nullptr;
    eng::Image* coinFrame = nullptr;
    eng::Button* plus = nullptr;
    eng::Text* coinText = nullptr;
    eng::Transform* coinIcon = nullptr;
};

struct SwitchParts {
    eng::SceneObject* root = nullptr;
    eng::Image* frame = nullptr;
    eng::Image* fill = nullptr;
    eng::Transform* knob = nullptr;
};

// The whole screen in the game's deep blue, catching touches.
void Backdrop(eng::Scene& scene, eng::SceneObject* root);
// Back at the top left, the title key in the middle, the coins at the top right.
TopBar MakeTopBar(eng::Scene& scene, eng::SceneObject* safe, const std::string& titleKey);
// A switch (track, fill, knob; the button on its root) centred at `position` from `anchor`.
SwitchParts Switch(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                   eng::Vector2 position);
// A clipped page from `top` below the top of `safe` to its bottom, scrolling up and down; the
// content is anchored and pinned at the page's top, `width` wide.
struct ScrollPage {
    eng::SceneObject* view = nullptr;
    eng::RectTransform* content = nullptr;
    eng::ScrollRect* scroll = nullptr;
};
ScrollPage MakeScrollPage(eng::Scene& scene, eng::SceneObject* safe, float top, float width, float contentHeight);
// The back button and coin frame in the current background's look.
void WearBackground(IDataService* data, eng::Image* backImage, eng::Image* coinFrame);

// A wide blue button with an icon and a text key, anchored at the top centre.
eng::Button* WayButton(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& icon,
                       const std::string& key, eng::Vector2 position);

} // namespace SettingsParts
