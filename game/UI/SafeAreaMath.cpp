#include "game/UI/SafeAreaMath.h"

#include "engine/ui/Canvas.h"

float SafeAreaMath::RootScale(const eng::SceneObject* object) {
    eng::Canvas* canvas = eng::Canvas::Of(object);
    eng::Canvas* root = canvas ? canvas->RootCanvas() : nullptr;
    return root ? root->ScaleFactor() : 1.0f;
}

void SafeAreaMath::Stretch(eng::RectTransform& rect) {
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetAnchoredPosition({0, 0});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}
