#pragma once
// The native ad view on a game screen: five texts, the media and icon placeholders, the
// call-to-action button and the ad-choices badge, filled from one native ad. The screen's
// template owns it; it owns its current ad record.
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ConfigUtility/FBANNative/AdChoices.h"
#include "game/ConfigUtility/Platforms/Android/UniNativeAd.h"

namespace ConfigUtility {

class UniNativeAdObject : public eng::Component {
public:
    eng::Handle<eng::Text> advertiserName, socialContext, body, sponsored, headline;
    eng::Handle<eng::SceneObject> mediaView, iconImage;
    eng::Handle<eng::Button> callToActionButton;
    eng::Handle<AdChoices> adChoices;

    void LoadAd(Simulated::UniNativeAdObject* nativeAd);
    void LoadResourceAndShowAd(Simulated::UniNativeAdObject* nativeAd);
    void ShowAd();
    void HideAd();
    // Hides the view and lets go of the record.
    void Reset();
    UniNativeAd* getNativeAd() const { return m_NativeAd.get(); }

protected:
    void OnEnable() override;

private:
    std::unique_ptr<UniNativeAd> m_NativeAd;
};

} // namespace ConfigUtility
