#pragma once
// A pop-up: its body scales in over a dimmed backdrop, and its back button (when it has one)
// closes it. The template fills in cgBlocker, panel and btnBack.
#include "engine/ui/Button.h"
#include "packages/com.vortan.ui/Runtime/Panels/AbstractUIPanel.h"

namespace Vortan::UI::Panels {

class PopUIPanel : public AbstractUIPanel {
public:
    static constexpr float Duration = 0.3f;

    eng::Handle<eng::CanvasGroup> cgBlocker;
    eng::Handle<eng::Transform> panel;
    eng::Handle<eng::Button> btnBack; // may be missing

    // The back key presses the back button, only while that button shows.
    void OnESCClick() override;
    virtual void OnBackClick();

    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;
    eng::Task<void> OnAnimationOut(eng::CancellationToken token) override;

protected:
    void Awake() override;
};

} // namespace Vortan::UI::Panels
