#pragma once
// The small builders the in-level screen templates share: rects, pictures from the game's
// atlases, plain and localised texts, buttons that press, sound and shake, and a screen root
// with its canvas and canvas group. Free functions; the scene owns everything they make.
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

class LocalizedText;
namespace eng {
class Scene;
class SceneObject;
class Canvas;
class CanvasGroup;
} // namespace eng

namespace TemplateKit {

// The game screen's own pictures.
constexpr const char* Atlas = "GameUI_SA";
constexpr eng::Color Ink{0.16f, 0.2f, 0.32f, 1};
constexpr eng::Color White{1, 1, 1, 1};
constexpr eng::Color Gold{1.0f, 0.84f, 0.3f, 1};

eng::RectTransform* RectOf(eng::SceneObject* object);
// A rect anchored at `anchor` (its pivot there too unless given), at `position`, of `size`.
eng::SceneObject* Box(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                      eng::Vector2 position, eng::Vector2 size);
// A rect over the whole of its parent.
eng::SceneObject* Fill(eng::Scene& scene, eng::SceneObject* parent, const std::string& name);
void Stretch(eng::SceneObject* object);
// A picture of `atlas` ("" = the game screen's own); no sprite draws `color` alone.
eng::Image* Picture(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& atlas,
                    const std::string& sprite, eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size,
                    eng::Color color = White);
// A panel of the shared "Common" sheet, drawn sliced so its corners keep their size.
eng::Image* Panel(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                  eng::Vector2 position, eng::Vector2 size, eng::Color color = White);
eng::Text* Label(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& value,
                 eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size, int fontSize, eng::Color color = White);
// A label that shows a localisation key.
LocalizedText* Localized(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& key,
                         eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size, int fontSize,
                         eng::Color color = White);
// A button's word: kept on one line, shrunk to fit the button when it is long.
eng::Text* OneLine(LocalizedText* word);
// A button on `object` that presses down, clicks and shakes like every button of the game.
eng::Button* MakeButton(eng::SceneObject* object);
eng::CanvasGroup* Group(eng::SceneObject* object, float alpha = 1);
// The root of a screen template: a stretched rect with its canvas and canvas group.
eng::SceneObject* ScreenRoot(eng::Scene& scene, eng::SceneObject* parent, const std::string& name);
// A dark, half-transparent cover over the whole parent that catches touches.
eng::Image* Dimmer(eng::Scene& scene, eng::SceneObject* parent, float alpha = 0.72f);
// A win screen's cover: a dimmer on a canvas of its own in the "UI" layer, so the screen's
// fireworks can draw between it and the screen's panels.
eng::Canvas* SortedDimmer(eng::Scene& scene, eng::SceneObject* parent, float alpha);

// A win screen's coin counter, where its flying coins land: right over the game screen's counter
// in the top right of `safe`, on a solid bed that hides that one while this one counts up.
struct CoinCounter {
    eng::Transform* Bar;
    eng::Image* Frame;  // themed by the current background
    eng::Transform* Coin;
    eng::Text* Text;
};
CoinCounter WinCoinCounter(eng::Scene& scene, eng::SceneObject* safe);

} // namespace TemplateKit
