#pragma once
// Shows the part of the screen that stays clear of the banner advertisement and of the notch:
// its content is fitted again each time it opens. The back key goes back. A fade screen from the
// template "UI/BannerSafeUIForm", opened from the settings; the screen manager owns it.
#include "engine/core/Handle.h"
#include "packages/com.vortan.ui/Runtime/Panels/FadeUIPanel.h"

class BannerSafeArea;

class BannerSafeUIForm : public Vortan::UI::Panels::FadeUIPanel {
public:
    // On the content, which it fits above the banner.
    eng::Handle<BannerSafeArea> bannerSafeArea;

    void OnESCClick() override;
    // Fits the content first, so the fade shows it where it stays.
    eng::Task<void> OnAnimationIn(eng::CancellationToken token) override;

    static void RegisterTemplate();
};
