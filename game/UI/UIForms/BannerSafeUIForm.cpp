/*
 * Refits the content to the banner on each opening, before the inherited fade, and passes the back
 * key to the screen manager.
 */
#include "game/UI/UIForms/BannerSafeUIForm.h"

#include "game/UI/BannerSafeArea.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

void BannerSafeUIForm::OnESCClick() {
    if (Vortan::UI::IUIManager* ui = UI())
        ui->Back(false);
}

eng::Task<void> BannerSafeUIForm::OnAnimationIn(eng::CancellationToken token) {
    if (BannerSafeArea* area = bannerSafeArea.Get())
        area->AdaptSafeArea();
    co_await FadeUIPanel::OnAnimationIn(token);
}
