/*
 * Passes colour and visibility on to the stream's image and scene object; SetColor does nothing
 * until Awake has found an image.
 */
#include "game/Systems/WaterLine.h"

#include "engine/scene/SceneObject.h"

void WaterLine::Awake() { img = GetComponent<eng::Image>(); }

void WaterLine::SetColor(eng::Color color) {
    if (eng::Image* image = img.Get())
        image->SetColor(color);
}

void WaterLine::Show() { GetSceneObject()->SetActive(true); }

void WaterLine::Hide() { GetSceneObject()->SetActive(false); }

eng::RectTransform* WaterLine::RectTransform() const {
    return static_cast<eng::RectTransform*>(GetTransform());
}
