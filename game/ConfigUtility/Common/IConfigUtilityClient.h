#pragma once
// The ad client the ad manager holds: the device client (ConfigUtilityClient) on the road to the
// ad library, the editor client (DummyConfigUtilityClient) where there is none. Routines it hands
// out are resumed once per frame by whoever runs them. The ad manager owns the one client.
#include <functional>
#include <memory>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/task/Task.h"
#include "game/ConfigUtility/Common/AdListeners.h"
#include "game/ConfigUtility/Common/BannerTypes.h"

namespace ConfigUtility {

class IConfigUtilityClient {
public:
    virtual ~IConfigUtilityClient() = default;

    std::shared_ptr<IBannerAdListener> bannerListener;
    std::shared_ptr<IInterstitialAdListener> interadListener;
    std::shared_ptr<IRewardVideoAdListener> rewardListener;
    std::shared_ptr<IUniNativeAdListener> nativeListener;

    using BoolCallback = std::function<void(bool)>;

    virtual void initialize(eng::Component* host, std::function<void()> initializeCallback) = 0;
    virtual void UpdateOrientation(int targetOri) = 0;
    virtual int getSuggestBannerAdHeight() = 0;
    virtual void ShowBanner(int placeid, BannerPosition pos) = 0;
    virtual void SetBannerVisibility(bool show) = 0;
    virtual void SetBannerVisibility(bool show, bool autopause) = 0;
    virtual void SetPreferedBannerSize(BannerSize size) = 0;
    virtual void ForceUpdateBannerPosition(BannerPosition pos) = 0;
    virtual bool IsBannerLoaded() = 0;
    virtual eng::Task<void> IsBannerLoadedCo(BoolCallback callback) = 0;
    virtual int getCurrentSuggestBannerAdHeight() = 0;
    virtual void LoadInterstitial() = 0;
    virtual bool IsInterstitialLoaded(int placeid) = 0;
    virtual eng::Task<void> IsInterstitialLoadedCo(int placeid, BoolCallback callback) = 0;
    virtual bool ShowInterstitial(int plaiceid) = 0;
    virtual eng::Task<void> ShowInterstitialCo(int plaiceid, BoolCallback callback) = 0;
    virtual void LoadRewardVideo() = 0;
    virtual bool IsRewardLoaded() = 0;
    virtual eng::Task<void> IsRewardLoadedCo(BoolCallback callback) = 0;
    virtual bool ShowRewardAd() = 0;
    virtual eng::Task<void> ShowRewardAdCo(BoolCallback callback) = 0;
    virtual void LoadNativeAd() = 0;
    virtual bool IsNativeAdLoaded() = 0;
    // The library's native-ad object, or null.
    virtual void* GetValidNativeAd() = 0;
    virtual void ReloadNativeAd(void* nativead) = 0;
    virtual void CleanUp() = 0;

protected:
    // Runs `action` after `delay` seconds of game time on the host; without a host, at once when
    // `directCallIfFailed`, else never.
    void TryInvoke(std::function<void()> action, float delay, bool directCallIfFailed);
    // Runs `routine` to its end after `delay` seconds on the host; without a host, never.
    void CallStartCoroutine(eng::Task<void> routine, float delay);

    eng::Handle<eng::Component> m_Host;
};

} // namespace ConfigUtility
