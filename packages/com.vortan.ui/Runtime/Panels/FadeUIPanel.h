#pragma once
// A screen that fades in and out as a whole over FadeTime. Screens derive from it and give
// the back key its meaning.
#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"

namespace Vortan::UI::Panels {

class FadeUIPanel : public AbstractUIPanel {
public:
    static constexpr float FadeTime = 0.2f;

    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override;
};

} // namespace Vortan::UI::Panels
