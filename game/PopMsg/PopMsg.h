#pragma once
// The toast view: a short line of text that fades in over everything, holds and fades out,
// never catching a touch. A component on the "Prefab/PopMsg" object; the scene owns it.
#include <string>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace Zembra::PopMsg {

class PopMsg : public eng::Component {
public:
    static constexpr const char* TemplatePath = "Prefab/PopMsg";
    static constexpr float FadeInTime = 0.5f;
    static constexpr float HoldTime = 1.5f;
    static constexpr float FadeOutTime = 0.5f;

    eng::Handle<eng::Text> text;
    eng::Handle<eng::CanvasGroup> canvasGroup;
    eng::Sequence sq;

    // The new text at once; the running fade is dropped and a new one starts from the opacity
    // the view has now: in, hold, out.
    void Show(const std::string& message);
    // Registers the "Prefab/PopMsg" template (safe to repeat).
    static void EnsureRegistered();

protected:
    void Awake() override;
    void OnDestroy() override;
};

} // namespace Zembra::PopMsg
