/*
 * Fills a native ad view from one library ad and shows or hides it. LoadAd builds a fresh record,
 * ties it to this view's objects, then copies the record's texts and badge addresses into the
 * widgets. ShowAd and HideAd switch the scene object and the record's visibility together, and
 * work without a record too. Widgets that are not set are skipped.
 */
#include "game/ConfigUtility/Common/UniNativeAdObject.h"

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/scene/SceneObject.h"

namespace ConfigUtility {

namespace {

// Gives null both for a missing object and for one whose transform is not a RectTransform, so
// callers need a single check.
eng::RectTransform* RectOf(eng::SceneObject* object) {
    return object ? dynamic_cast<eng::RectTransform*>(object->GetTransform()) : nullptr;
}

void SetText(const eng::Handle<eng::Text>& text, const std::string& value) {
    if (eng::Text* t = text.Get())
        t->SetText(value);
}

} // namespace

void UniNativeAdObject::OnEnable() {
    if (eng::RectTransform* media = RectOf(mediaView.Get())) {
        eng::Rect r = NativeAdScreenRect(media, nullptr);
        eng::Log::Info(eng::Format("Native ad media view: {0}, {1}, {2} x {3}", r.x, r.y, r.width, r.height));
    }
}

void UniNativeAdObject::LoadAd(Simulated::UniNativeAdObject* nativeAd) {
    // Disposed explicitly because the assignment below builds the new record before it destroys
    // the old one. Without this call the two would overlap for a moment.
    if (m_NativeAd)
        m_NativeAd->Dispose();
    m_NativeAd = std::make_unique<UniNativeAd>();
    m_NativeAd->RegisterGameObject(GetSceneObject());
    m_NativeAd->LoadAd(nativeAd);
    eng::Button* cta = callToActionButton.Get();
    eng::Text* head = headline.Get();
    // Parts that are missing from the screen are passed as null. The headline and button are
    // components, so their scene objects are looked up first.
    m_NativeAd->RegisterGameObjectsForInteraction(
        RectOf(GetSceneObject()), RectOf(mediaView.Get()), cta ? RectOf(cta->GetSceneObject()) : nullptr,
        RectOf(iconImage.Get()), head ? RectOf(head->GetSceneObject()) : nullptr);
    eng::Log::Info("Native ad loaded.");
    // The texts are read from the record, so this must follow its LoadAd call above.
    SetText(advertiserName, m_NativeAd->AdvertiserName);
    SetText(socialContext, m_NativeAd->SocialContext);
    SetText(body, m_NativeAd->Body);
    SetText(sponsored, m_NativeAd->SponsoredTranslation);
    SetText(headline, m_NativeAd->Headline);
    if (cta)
        if (auto* label = cta->GetComponentInChildren<eng::Text>(true))
            label->SetText(m_NativeAd->CallToAction);
    if (AdChoices* badge = adChoices.Get())
        badge->SetAddresses(m_NativeAd->AdChoicesImageURL, m_NativeAd->AdChoicesLinkURL);
}

void UniNativeAdObject::LoadResourceAndShowAd(Simulated::UniNativeAdObject* nativeAd) {
    // Activates the view before the ad is loaded. On a first call there is no record yet, so
    // ShowAd only switches the object on.
    if (!IsActiveAndEnabled())
        ShowAd();
    LoadAd(nativeAd);
}

void UniNativeAdObject::ShowAd() {
    GetSceneObject()->SetActive(true);
    if (m_NativeAd)
        m_NativeAd->SetViewVisible(true);
}

void UniNativeAdObject::HideAd() {
    GetSceneObject()->SetActive(false);
    if (m_NativeAd)
        m_NativeAd->SetViewVisible(false);
}

// Hiding comes first because HideAd still needs the record to turn its view off.
void UniNativeAdObject::Reset() {
    HideAd();
    // Let go of the record; its end resets it, as disposing would.
    m_NativeAd.reset();
}

} // namespace ConfigUtility
