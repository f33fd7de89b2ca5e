#pragma once
// A badge on a button: shows its dot while any of its types' rules holds. Registered with the
// badge registry from its start to its destruction. A component of the screen templates; the
// object owns it, the dot is a child object, the pulse tween belongs to the tweens.
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "game/RedDot/RedDotType.h"

namespace V::RedDot {

class RedDotItem : public eng::Component {
public:
    eng::Handle<eng::SceneObject> goRedDot;
    std::vector<RedDotType> redDotTypes;
    eng::Handle<eng::Transform> scaleObj;
    eng::AnimationCurve animationCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // Shows or hides the dot, only when forced or when the state changes.
    void SetData(bool bRedDot, bool bForceRefresh);
    const std::vector<RedDotType>& GetRedDotTypes() const { return redDotTypes; }
    // The pulse of scaleObj: 1 to 1.1 over 1.5 s along animationCurve, endlessly.
    void DoScaleAnim();
    void KillScaleAnim();

    bool CachedRedDot() const { return bCachedRedDot; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void ScaleOne();

    eng::Tween scaleAnim;
    bool bCachedRedDot = false;
};

} // namespace V::RedDot
