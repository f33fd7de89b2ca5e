/*
 * Hands the object's rect and its parent to the safe-area helper each frame, and does nothing
 * unless both are RectTransforms.
 */
#include "game/UI/AboveBannerArea.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/SafeAreaMath.h"

void AboveBannerArea::Update() {
    auto* rect = dynamic_cast<eng::RectTransform*>(GetTransform());
    eng::Transform* parent = rect ? rect->Parent() : nullptr;
    if (auto* root = dynamic_cast<eng::RectTransform*>(parent))
        SafeAreaMath::KeepAboveBanner(*root, *rect);
}
