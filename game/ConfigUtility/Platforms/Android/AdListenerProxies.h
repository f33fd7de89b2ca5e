#pragma once
// The proxies the ad library calls: each implements one of the library's listener interfaces and
// turns a call into the game's event. The library calls them on its own threads; a proxy only
// queues the call to the main thread (AdHandler), where its log line is written and its event
// raised, so every handler runs on the main thread, in the order the library called. The client
// that made them owns them (shared with the library, which keeps the ones it was given).
#include <memory>
#include <string>

#include "game/ConfigUtility/Common/AdListeners.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"

namespace ConfigUtility {

class InterstitialAdListener : public IInterstitialAdListener,
                               public Simulated::JInterstitialAdListener,
                               public std::enable_shared_from_this<InterstitialAdListener> {
public:
    static constexpr const char* JavaInterface = "com.utility.ad.interstitial.InterstitialAdListener";
    void onSuccess(Simulated::JObject* ad) override;
    void onFailure(Simulated::JObject* ad) override;
    void onShow(Simulated::JObject* ad, const std::string& source, const std::string& id) override;
    void onClick(Simulated::JObject* ad) override;
    void onDismiss(Simulated::JObject* ad) override;
};

class RewardVideoAdListener : public IRewardVideoAdListener,
                              public Simulated::JRewardedAdListener,
                              public std::enable_shared_from_this<RewardVideoAdListener> {
public:
    static constexpr const char* JavaInterface = "com.utility.ad.rewarded.RewardedAdListener";
    void onSuccess(Simulated::JObject* ad) override;
    void onFailure(Simulated::JObject* ad) override;
    void onShow(Simulated::JObject* ad, const std::string& source, const std::string& id) override;
    void onFinishWithReward(Simulated::JObject* ad) override;
    void onClick(Simulated::JObject* ad) override;
    void onDismiss(Simulated::JObject* ad) override;
};

class BannerAdListener : public IBannerAdListener,
                         public Simulated::JAdViewListener,
                         public std::enable_shared_from_this<BannerAdListener> {
public:
    static constexpr const char* JavaInterface = "com.utility.ad.view.AdViewListener";
    void onSuccess(Simulated::JObject* ad) override;
    void onFailure(Simulated::JObject* ad) override;
    void onClick(Simulated::JObject* ad) override;
};

class MediationInitializeListener : public Simulated::JMediationInitializeListener,
                                    public std::enable_shared_from_this<MediationInitializeListener> {
public:
    static constexpr const char* JavaInterface = "com.utility.ad.MediationInitializeListener";
    AdEvent<> OnMediationInitialized;
    void onMediationInitialized() override;
};

class ConfigCenterUpdateListener : public Simulated::JConfigCenterUpdateListener,
                                   public std::enable_shared_from_this<ConfigCenterUpdateListener> {
public:
    static constexpr const char* JavaInterface = "com.utility.config.ConfigCenter$OnConfigCenterUpdateListener";
    AdEvent<> OnConfigCenterUpdated;
    void onConfigCenterUpdated() override;
};

// The native-ad listener; its failure carries the library's message.
class UniNativeAdListener : public IUniNativeAdListener,
                            public Simulated::JUniNativeAdListener,
                            public std::enable_shared_from_this<UniNativeAdListener> {
public:
    static constexpr const char* JavaInterface = "com.utility.ad.nativead.UniNativeAdListener";
    void onSuccess(Simulated::JObject* ad) override;
    void onFailure(Simulated::JObject* ad, const std::string& message) override;
    void onClick(Simulated::JObject* ad) override;
    void onShow(Simulated::JObject* ad) override;
    void onMediaDownloaded(Simulated::JObject* ad) override;
};

} // namespace ConfigUtility
