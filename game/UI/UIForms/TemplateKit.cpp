/*
 * Builds the common pieces of screen templates in layers. Box and Fill make bare rects, Picture
 * and Label put an image or text on a Box, and Panel, Localized and the dimmers refine those. Most
 * builders return the component they added, and its scene object can serve as the parent of
 * further pieces. No state is kept between calls; each one simply adds to the scene or changes the
 * object it is given.
 */
#include "game/UI/UIForms/TemplateKit.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/ButtonClickAnim.h"
#include "game/UI/ButtonSound.h"
#include "game/UI/LocalizedText.h"

namespace TemplateKit {

// The cast is unchecked, so the object must have been created with a RectTransform, as the
// builders here do.
eng::RectTransform* RectOf(eng::SceneObject* object) { return static_cast<eng::RectTransform*>(object->GetTransform()); }

// Both anchors sit on one point, so `size` is the rect's full size, and the pivot is its centre
// whatever the anchor. The coin bar below, 330 by 108 at {-206, -104} from the top right corner,
// therefore ends 41 units from the right edge (206 - 165) and 50 from the top (104 - 54).
eng::SceneObject* Box(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                      eng::Vector2 position, eng::Vector2 size) {
    eng::SceneObject* o = scene.CreateObject<eng::RectTransform>(name, parent);
    eng::RectTransform* r = RectOf(o);
    r->SetAnchorMin(anchor);
    r->SetAnchorMax(anchor);
    r->SetPivot({0.5f, 0.5f});
    r->SetSizeDelta(size);
    r->SetAnchoredPosition(position);
    return o;
}

// The offsets are distances from the anchors, so the anchors are set first. Any earlier size or
// position of the object is lost.
void Stretch(eng::SceneObject* object) {
    eng::RectTransform* r = RectOf(object);
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    r->SetOffsetMin({0, 0});
    r->SetOffsetMax({0, 0});
}

eng::SceneObject* Fill(eng::Scene& scene, eng::SceneObject* parent, const std::string& name) {
    eng::SceneObject* o = scene.CreateObject<eng::RectTransform>(name, parent);
    Stretch(o);
    return o;
}

// An empty `sprite` skips the atlas lookup altogether, while an empty `atlas` falls back to the
// game screen's. The colour also tints a sprite, so white leaves it as drawn.
eng::Image* Picture(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& atlas,
                    const std::string& sprite, eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size,
                    eng::Color color) {
    eng::SceneObject* o = Box(scene, parent, name, anchor, position, size);
    auto* image = o->AddComponent<eng::Image>();
    if (!sprite.empty())
        image->SetSprite(PipeManager::ResolveSprite({atlas.empty() ? Atlas : atlas, sprite}));
    image->SetColor(color);
    // Pictures let touches through by default; MakeButton turns this on again for the ones that
    // are pressed.
    image->RaycastTarget = false;
    return image;
}

eng::Image* Panel(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 anchor,
                  eng::Vector2 position, eng::Vector2 size, eng::Color color) {
    eng::Image* image = Picture(scene, parent, name, "Common", "panel", anchor, position, size, color);
    image->Type = eng::ImageType::Sliced;
    return image;
}

eng::Text* Label(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& value,
                 eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size, int fontSize, eng::Color color) {
    eng::SceneObject* o = Box(scene, parent, name, anchor, position, size);
    auto* text = o->AddComponent<eng::Text>();
    text->SetText(value);
    text->FontSize = fontSize;
    text->Style = eng::FontStyle::Bold;
    text->Alignment = eng::TextAnchor::MiddleCenter;
    text->HorizontalOverflow = eng::HorizontalWrapMode::Wrap;
    text->VerticalOverflow = eng::VerticalWrapMode::Overflow;
    // A translation longer than the box it was laid out for shrinks to fit it rather than
    // running out of its button or card.
    text->BestFit = true;
    // Three fifths of the asked size in whole numbers, but at least 12: size 50 may shrink to 30,
    // while size 15 gives 9 and is held at 12.
    text->MinSize = std::max(12, fontSize * 3 / 5);
    text->SetColor(color);
    text->RaycastTarget = false;
    return text;
}

// The text starts empty and is filled through its key. Both components share one object, which
// OneLine relies on to get from the word to its text.
LocalizedText* Localized(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& key,
                         eng::Vector2 anchor, eng::Vector2 position, eng::Vector2 size, int fontSize, eng::Color color) {
    eng::Text* text = Label(scene, parent, name, "", anchor, position, size, fontSize, color);
    auto* localized = text->GetSceneObject()->AddComponent<LocalizedText>();
    localized->Key = key;
    return localized;
}

eng::Text* OneLine(LocalizedText* word) {
    auto* text = word->GetSceneObject()->GetComponent<eng::Text>();
    text->HorizontalOverflow = eng::HorizontalWrapMode::Overflow;
    // With no second line to wrap onto, the text may shrink further than Label allows: size 50
    // goes down to 20 instead of 30. The limit is worked out once, so set the font size before
    // calling OneLine.
    text->MinSize = std::max(12, text->FontSize * 2 / 5);
    return text;
}

// Only an image on the object itself is made touchable, not one on a child, so add the picture
// first. Call this once per object, since each call adds another set of components.
eng::Button* MakeButton(eng::SceneObject* object) {
    if (auto* image = object->GetComponent<eng::Image>())
        image->RaycastTarget = true;
    auto* button = object->AddComponent<eng::Button>();
    object->AddComponent<ButtonClickAnim>();
    object->AddComponent<ButtonSound>();
    return button;
}

// Reuses a group that is already there, such as the one from ScreenRoot. The alpha is set either
// way, so calling it without one resets an existing group to 1.
eng::CanvasGroup* Group(eng::SceneObject* object, float alpha) {
    auto* group = object->GetComponent<eng::CanvasGroup>();
    if (!group)
        group = object->AddComponent<eng::CanvasGroup>();
    group->Alpha = alpha;
    return group;
}

eng::SceneObject* ScreenRoot(eng::Scene& scene, eng::SceneObject* parent, const std::string& name) {
    eng::SceneObject* root = Fill(scene, parent, name);
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasGroup>();
    return root;
}

eng::Image* Dimmer(eng::Scene& scene, eng::SceneObject* parent, float alpha) {
    eng::SceneObject* o = Fill(scene, parent, "Dimmer");
    auto* image = o->AddComponent<eng::Image>();
    image->SetColor({0.02f, 0.03f, 0.1f, alpha});
    image->RaycastTarget = true;
    return image;
}

eng::Canvas* SortedDimmer(eng::Scene& scene, eng::SceneObject* parent, float alpha) {
    auto* canvas = Dimmer(scene, parent, alpha)->GetSceneObject()->AddComponent<eng::Canvas>();
    // Lets this nested canvas sort by its own layer instead of with its parent's. The order within
    // the layer is left to the caller, who gets the canvas back.
    canvas->OverrideSorting = true;
    canvas->SortingLayerName = "UI";
    return canvas;
}

CoinCounter WinCoinCounter(eng::Scene& scene, eng::SceneObject* safe) {
    eng::SceneObject* bar = Box(scene, safe, "CoinBar", {1, 1}, {-206, -104}, {330, 108});
    Picture(scene, bar, "CoinBar_Back", "", "coinbar_back", {0.5f, 0.5f}, {0, 0}, {330, 108});
    eng::Image* frame = Picture(scene, bar, "CoinBar_Frame", "Bg_UISkins_SA", "img_coin_0", {0.5f, 0.5f}, {0, 0}, {330, 108});
    // Centred 8 units in from the frame's left edge, so the 112-unit coin sticks out 48 to the
    // left. Its right edge is 20 units short of the text's box.
    eng::Image* coin = Picture(scene, frame->GetSceneObject(), "CoinBar_Coin", "Common", "coin", {0, 0.5f}, {8, 0}, {112, 112});
    eng::Text* text = Label(scene, frame->GetSceneObject(), "CoinBar_Text", "0", {0.5f, 0.5f}, {24, 0}, {210, 90}, 50);
    return {bar->GetTransform(), frame, coin->GetTransform(), text};
}

} // namespace TemplateKit
