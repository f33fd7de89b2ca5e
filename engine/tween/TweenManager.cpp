#include "engine/tween/TweenManager.h"

namespace eng {

TweenManager& TweenManager::Instance() {
    static TweenManager instance;
    return instance;
}

void TweenManager::Update(float, float) {}

void TweenManager::Clear() {}

} // namespace eng
