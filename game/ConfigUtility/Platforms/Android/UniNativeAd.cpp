/*
 * Ties one native ad of the library to a view of the game: it copies the ad's texts, works out
 * screen rectangles and posts view changes to the library's thread. The order is
 * RegisterGameObject, then LoadAd, then RegisterGameObjectsForInteraction; Reset undoes all of it.
 * The two threads share only the atomic flags of the container, and posted steps hold these by
 * shared pointer.
 */
#include "game/ConfigUtility/Platforms/Android/UniNativeAd.h"

#include <cmath>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"

namespace ConfigUtility {

// Corners 0 and 2 serve as the low and high ends of the diagonal. On an overlay canvas, or without
// a camera or canvas, they are taken as screen pixels already. The vertical axis is turned over:
// with a screen 1920 high and high.y at 500, top is 1420. Width is rounded up, so 100.2 gives 101,
// while left and height go to the nearest whole number (50.5 gives 50, 51.5 gives 52).
eng::Rect NativeAdScreenRect(eng::RectTransform* rect, eng::Camera* camera) {
    eng::Canvas* canvas = rect->GetComponentInParent<eng::Canvas>(true);
    auto corners = rect->GetWorldCorners();
    eng::Vector3 low = corners[0], high = corners[2];
    if (camera && canvas && canvas->RenderMode != eng::CanvasRenderMode::ScreenSpaceOverlay) {
        low = camera->WorldToScreenPoint(low);
        high = camera->WorldToScreenPoint(high);
    }
    const float pixelHeight = eng::Camera::ScreenSize().y;
    const float pixelY = 0.0f;
    float left = std::nearbyint(low.x); // halves to even, the default rounding mode
    float top = std::floor(pixelHeight + pixelY - high.y);
    float width = std::ceil(high.x - low.x);
    float height = std::nearbyint(high.y - low.y);
    return {left, top, width, height};
}

UniNativeAdBase::~UniNativeAdBase() { Reset(); }

void UniNativeAdBase::RegisterGameObject(eng::SceneObject* view) {
    if (view)
        handler = view->AddComponent<AdHandler>();
}

void UniNativeAdBase::LoadAd(Simulated::UniNativeAdObject* nativeAd) {
    androidNativeAd = nativeAd;
    if (!adContainer) {
        adContainer = std::make_unique<NativeAdContainer>();
        adContainer->nativeAd = this;
        adContainer->bridgedNativeAd = nativeAd;
    }
    LoadAdFromData();
}

void UniNativeAdBase::LoadAdFromData() {
    if (!handler.Get())
        throw std::logic_error("Native ad was loaded before it was registered. Ensure RegisterGameObject () are called.");
    // An ad that has not filled has no data, so the texts keep what they held and no error is
    // raised.
    auto data = androidNativeAd ? androidNativeAd->getNativeAdData() : nullptr;
    if (!data)
        return;
    AdvertiserName = data->AdvertiserName;
    Headline = data->Headline;
    LinkDescription = data->LinkDescription;
    SponsoredTranslation = data->SponsoredTranslation.empty() ? "Ad" : data->SponsoredTranslation;
    AdTranslation = data->AdTranslation;
    PromotedTranslation = data->PromotedTranslation;
    Body = data->Body;
    CallToAction = data->CallToAction;
    SocialContext = data->SocialContext;
    AdChoicesImageURL = data->AdChoicesImageUrl;
    AdChoicesText = data->AdChoicesText;
    AdChoicesLinkURL = data->AdChoicesLinkUrl;
}

void UniNativeAdBase::SetViewVisible(bool visible) {
    Simulated::AdLibrary* library = Simulated::AdLibrary::Current();
    if (!adContainer || !library)
        return;
    // The flags are copied out because Reset may free the container before the posted step runs. A
    // view the library has not built yet ignores the change.
    auto view = adContainer->adview;
    auto shown = adContainer->visible;
    library->RunOnUiThread([view, shown, visible] {
        if (view->load())
            shown->store(visible);
    });
}

void UniNativeAdBase::ExecuteOnMainThread(std::function<void()> action) {
    // Without a registered view the action is dropped, not kept for later.
    if (handler.Get())
        AdHandler::ExecuteOnMainThread(std::move(action));
}

void UniNativeAdBase::Reset() {
    if (AdHandler* h = handler.Get())
        h->RemoveFromParent();
    handler = nullptr;
    if (adContainer) {
        // The flag and the ad pointer are read before the container goes. Dropping the container
        // also makes a second Reset, such as Dispose followed by the destructor, post nothing.
        Simulated::AdLibrary* library = Simulated::AdLibrary::Current();
        auto view = adContainer->adview;
        Simulated::UniNativeAdObject* ad = adContainer->bridgedNativeAd;
        // Only a view the library built is torn down; the library object is left alone otherwise.
        if (library && view->load())
            library->RunOnUiThread([view, ad] {
                if (view->load()) {
                    ad->destroy();
                    view->store(false);
                }
            });
        adContainer.reset();
    }
    for (std::string* text : {&AdvertiserName, &Headline, &LinkDescription, &SponsoredTranslation, &AdTranslation,
                              &PromotedTranslation, &Body, &CallToAction, &SocialContext, &AdChoicesImageURL,
                              &AdChoicesText, &AdChoicesLinkURL})
        text->clear();
}

int UniNativeAd::RegisterGameObjectsForInteraction(eng::RectTransform* root, eng::RectTransform* media,
                                                   eng::RectTransform* callToAction, eng::RectTransform* icon,
                                                   eng::RectTransform* headline, eng::Camera* camera) {
    // Without a camera the rectangles are taken as drawn straight onto the screen.
    eng::Rect rects[5];
    // The array puts icon before callToAction, unlike the parameter list. A null transform is
    // allowed and gets a default rectangle.
    eng::RectTransform* from[5] = {root, media, icon, callToAction, headline};
    for (int i = 0; i < 5; ++i)
        rects[i] = from[i] ? NativeAdScreenRect(from[i], camera) : eng::Rect{};
    if (!androidNativeAd || !androidNativeAd->getNativeAdData())
        return -1;
    Simulated::AdLibrary* library = Simulated::AdLibrary::Current();
    if (!library || !adContainer)
        return -1;
    auto view = adContainer->adview;
    library->RunOnUiThread([view] {
        // The library lays its view out over the five rectangles (root, media, icon, call to
        // action, headline) of the activity's content view; ours keeps only that it exists.
        view->store(true);
    });
    return 0;
}

} // namespace ConfigUtility
