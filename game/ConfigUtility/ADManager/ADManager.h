#pragma once
// The game's ad facade: owns the ad client, applies the ad configuration, runs the ad cool-down
// each frame, shows interstitial and rewarded ads and hands their endings back one or two frames
// later, shows the banner at the bottom and tries an app-open ad when the game regains focus.
// One full-screen ad at a time: while one is open (from its show until the library reports it
// closed) the cool-down stands still, no app-open ad is tried, and its close restarts the
// cool-down. An app-open ad the library reports shown counts as shown even when it answered after
// the game stopped waiting.
// One component on a persistent object "ADManager" (with the AdHandler that brings the ad
// library's events to the main thread); made by the first Instance() and kept for the process.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/ConfigUtility/ADManager/AdConfig.h"
#include "game/ConfigUtility/Common/IConfigUtilityClient.h"
#include "game/ConfigUtility/Platforms/Android/GoogleOpenAds.h"
#include "game/Service/InterShowFailReason.h"

namespace Vortan::Talvo::AD {

class ADManager : public eng::Component {
public:
    static ADManager& Instance();
    // Null until the first Instance() (or once its object is gone).
    static ADManager* InstanceOrNull();
    // The deployment values the next Init hands the device client.
    static inline AdDeployment Deployment;

    float adTimer = 0.0f;
    float adCoolDown = 30.0f;
    std::unique_ptr<ConfigUtility::IConfigUtilityClient> configClient;
    std::unique_ptr<ConfigUtility::GoogleOpenAds> openads;
    bool testMode = false;
    bool openAdOn = false;
    bool showBanner = true;
    std::function<void()> OnInterEnd;
    std::function<void(bool)> OnRewardEnd;

    void Init(AdConfig config);
    bool IsInterLoaded();
    bool IsRewardLoaded();
    bool ShowInter(InterShowFailReason& reason, std::function<void()> onAdClosed);
    bool ShowReward(std::function<void(bool)> onSucceed);
    void ResetTimer() { adTimer = adCoolDown; }
    void SetAdCoolDown(int seconds) { adCoolDown = static_cast<float>(seconds); }
    int GetBannerSuggestHeight();
    // A full-screen ad (interstitial, rewarded or app-open) is open now.
    bool IsFullScreenOpen() const { return m_FullScreenOpen; }

    ~ADManager() override;

protected:
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;

private:
    void OnReady();
    void ShowBannerAtBottom();
    void LoadInter();
    void LoadReward();
    eng::Task<void> UpdateOrientationAtEndOfFrame();
    eng::Task<void> AfterFrames(int frames, bool result);
    eng::Task<void> TryOpenAd();
    void FullScreenOpened();
    void FullScreenClosed();
    // Counts the app-open ad of the running attempt as shown, once per attempt.
    void CountOpenAdShown();

    AdConfig m_Config;
    // Where no phone library is installed, ours stands in for it, owned here and stopped first
    // when the manager goes (so no late event reaches a client that is gone).
    std::unique_ptr<ConfigUtility::Simulated::AdLibrary> m_OwnedLibrary;
    bool m_FullScreenOpen = false;
    // An app-open attempt runs (from the focus gain until its answer, and on while its ad shows).
    bool m_OpenAdTrying = false;
    bool m_OpenAdCounted = false;
};

} // namespace Vortan::Talvo::AD
