#pragma once
// One native ad: the library's native-ad object, its texts, and the native view the library lays
// out over five screen rectangles of a game screen. Native ads are off in this build; nothing in
// the game passes one to a view yet. The view (UniNativeAdObject) owns its record.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"

namespace ConfigUtility {

// The link to the library's side: the record it belongs to, the library object and the view the
// library built (absent until then; guarded, since the library's thread writes it).
struct NativeAdContainer {
    class UniNativeAdBase* nativeAd = nullptr;
    Simulated::UniNativeAdObject* bridgedNativeAd = nullptr;
    std::string context = "ApplicationContext";
    std::shared_ptr<std::atomic<bool>> adview = std::make_shared<std::atomic<bool>>(false);
    std::shared_ptr<std::atomic<bool>> visible = std::make_shared<std::atomic<bool>>(true);
};

// A user-interface rectangle in screen pixels counted from the top edge, as the library lays out.
eng::Rect NativeAdScreenRect(eng::RectTransform* rect, eng::Camera* camera);

class UniNativeAdBase {
public:
    virtual ~UniNativeAdBase();

    Simulated::UniNativeAdObject* androidNativeAd = nullptr;
    std::unique_ptr<NativeAdContainer> adContainer;
    eng::Handle<AdHandler> handler;
    std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation, PromotedTranslation,
        Body, CallToAction, SocialContext, AdChoicesImageURL, AdChoicesText, AdChoicesLinkURL;

    void Dispose() { Reset(); }
    void RegisterGameObject(eng::SceneObject* view);
    // Throws std::logic_error when no view was registered first.
    virtual void LoadAd(Simulated::UniNativeAdObject* nativeAd);
    void SetViewVisible(bool visible);
    bool IsValid() const { return androidNativeAd && androidNativeAd->isLoaded(); }
    bool hasIcon() const { return androidNativeAd && androidNativeAd->hasIcon(); }
    Simulated::UniNativeAdObject* GetCurrentAndroidNativeAd() const { return androidNativeAd; }
    void ExecuteOnMainThread(std::function<void()> action);

protected:
    void LoadAdFromData();
    void Reset();
};

class UniNativeAd final : public UniNativeAdBase {
public:
    // -1 when the library has no ad data; 0 once the layout is posted to its thread.
    int RegisterGameObjectsForInteraction(eng::RectTransform* root, eng::RectTransform* media,
                                          eng::RectTransform* callToAction, eng::RectTransform* icon,
                                          eng::RectTransform* headline, eng::Camera* camera = nullptr);
};

} // namespace ConfigUtility
