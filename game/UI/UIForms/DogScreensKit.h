#pragma once
// What the pet's three screens draw alike: their sheet, the day's bar with its two fills, the
// pet's pictures, a sparkle effect in the screen, and the thanks pet's animator with its
// "Default" (hidden) and "FadeIn" states. Free functions; the scene owns what they make.
#include <string>

#include "engine/core/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {
class Animator;
class CanvasGroup;
class Text;
class ParticleSystem;
class Scene;
class SceneObject;
} // namespace eng

namespace DogScreensKit {

// Scales its object down, never up, until a design of `Design` fits inside its parent's rect:
// the narrow 21:9 phones and a tall safe-area inset see the whole screen, a little smaller.
class FitInside : public eng::Component {
public:
    eng::Vector2 Design{1000, 1560};
    void Fit();

protected:
    void OnEnable() override { Fit(); }
    void Update() override { Fit(); }
};

// The screens' own sheet and the pet's.
constexpr const char* Sheet = "DogScreens_SA";
constexpr const char* PetSheet = "Dog_SA";
// The bar's length in its own units (the screens show it at twice that).
constexpr float BarLength = 240.0f;

struct Bar {
    eng::SceneObject* Root;
    eng::Image* Fill1;          // the gloss, filled from the left
    eng::RectTransform* Fill2;  // the bar itself, as wide as the day's progress
};
// Where the bar's mark of the level at `position` (1 to 3) sits, above the middle of its stretch.
eng::Vector2 BarMark(int position);
// The bar centred at `position` of `parent`; with `marks`, an empty bone over each level's
// mark; with `dotted`, the two dotted outlines of the levels still to come (returned through
// the pointers).
Bar DayBar(eng::Scene& scene, eng::SceneObject* parent, eng::Vector2 position, bool marks,
           eng::Image** dotted1 = nullptr, eng::Image** dotted2 = nullptr);
// An effect of the game's particle sheet wearing one of the screens' own sparkles ("fx_heart",
// "fx_paw"), drawn inside the screen's canvas; it plays when told.
eng::ParticleSystem* Sparkles(eng::Scene& scene, eng::SceneObject* parent, const std::string& effect,
                              const std::string& sprite, eng::Vector2 position);
// One full turn every 18 s, linear, for as long as it runs (the halos).
eng::Tween Spin(eng::Transform* t);

// The pet's words: a white panel whose tail points up at the pet, holding an empty rich text
// (returned); its canvas group, transparent, through `group`.
eng::Text* WordBubble(eng::Scene& scene, eng::SceneObject* parent, const std::string& name,
                      const std::string& textName, eng::Vector2 at, eng::Vector2 size, eng::CanvasGroup** group);

// A pet picture of the pet's own sheet.
eng::Image* Pet(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& pose,
                eng::Vector2 position, float size);
// "Default" holds the pet hidden; "FadeIn" pops it in, then it breathes ("Idle").
eng::Animator* PetAnimator(eng::SceneObject* pet);

} // namespace DogScreensKit
