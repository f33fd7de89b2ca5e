#pragma once
// The device road to the ad library: starts its configuration centre, hands it the local ad
// configuration, creates the ad objects on the library's user-interface thread in a fixed order,
// waits (with time-outs) until they and the mediation layer are ready, then loads, shows and asks.
// Five queries need the library's answer and hold the main thread for it, never longer than
// QueryTimeoutSeconds. The ad manager owns the one client.
//
// Contents: settings - state - operations - the start-up steps.
#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "game/ConfigUtility/Common/IConfigUtilityClient.h"
#include "game/ConfigUtility/Platforms/Android/AdListenerProxies.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"

namespace ConfigUtility {

class ConfigUtilityClient : public IConfigUtilityClient {
public:
    // ---- Settings, written by the ad manager before initialize ---------------------------------
    static inline bool testMode = false;
    static inline bool adjustOn = false;
    static inline bool useBanner = false;
    static inline bool useInter = false;
    static inline bool useReward = false;
    static inline bool useNative = false;
    static inline bool useFirebase = false;
    static inline std::string admobbanner = "vt-unit-test/banner";
    static inline std::string admobinter = "vt-unit-test/inter";
    static inline std::string admobreward = "vt-unit-test/reward";
    static inline std::string admobnative = "vt-unit-test/native";
    static inline bool maxOn = false;
    static inline std::string maxBanner;
    static inline std::string maxInter;
    static inline std::string maxReward;
    // Deployment values of the local configuration and the configuration centre.
    static inline std::string configHost;
    static inline std::vector<std::string> testDevices;
    static inline std::vector<std::string> bannerNetworkIds; // the two banner unit ids, higher bid first
    static inline std::string rewardNetworkId;
    // Puts every setting back as it was at start.
    static void ResetSettingsForTests();

    // The longest a query holds the main thread.
    static constexpr float QueryTimeoutSeconds = 2.0f;

    // ---- State -------------------------------------------------------------------------------
    // Flags go from false to true only. adCreating: initialAdManager has begun; the other two are
    // written on the library's threads (or by the final time-out) and read on the main thread.
    std::atomic<bool> adCreating{false};
    std::atomic<bool> adCreatingFinished{false};
    std::atomic<bool> maxFinished{false};
    bool isInitialed = false;
    BannerSize preferedBannerSize = BannerSize::Banner_Adaptive;
    std::function<void()> initializeCallback;

    ConfigUtilityClient();
    ~ConfigUtilityClient() override;

    // ---- Operations ----------------------------------------------------------------------------
    void initialize(eng::Component* host, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int targetOri) override;
    int getSuggestBannerAdHeight() override;
    void ShowBanner(int placeid, BannerPosition pos) override;
    void SetBannerVisibility(bool show) override;
    void SetBannerVisibility(bool show, bool autopause) override;
    void SetPreferedBannerSize(BannerSize size) override;
    void ForceUpdateBannerPosition(BannerPosition pos) override;
    bool IsBannerLoaded() override;
    eng::Task<void> IsBannerLoadedCo(BoolCallback callback) override;
    int getCurrentSuggestBannerAdHeight() override;
    void LoadInterstitial() override;
    bool IsInterstitialLoaded(int placeid) override;
    eng::Task<void> IsInterstitialLoadedCo(int placeid, BoolCallback callback) override;
    bool ShowInterstitial(int plaiceid) override;
    eng::Task<void> ShowInterstitialCo(int plaiceid, BoolCallback callback) override;
    void LoadRewardVideo() override;
    bool IsRewardLoaded() override;
    eng::Task<void> IsRewardLoadedCo(BoolCallback callback) override;
    bool ShowRewardAd() override;
    eng::Task<void> ShowRewardAdCo(BoolCallback callback) override;
    void LoadNativeAd() override;
    bool IsNativeAdLoaded() override;
    void* GetValidNativeAd() override;
    void ReloadNativeAd(void* nativead) override;
    void CleanUp() override;

    // The local ad configuration handed to the library (logged in full).
    static std::string getLocalConfig();

    // The ad objects the creation step made (null until then, and when their kind is off).
    std::shared_ptr<Simulated::InterstitialAd> InterAd() const;
    std::shared_ptr<Simulated::BannerView> AdView() const;
    std::shared_ptr<Simulated::UniNativeAdObject> NativeAd() const;

private:
    struct Answer;
    using LibraryCall = std::function<bool(Simulated::AdLibrary&)>;

    void initialConfigUtility(const Simulated::Activity& activity);
    void initialAdManager(const Simulated::Activity& activity);
    eng::Task<void> initializeProcessWaiting(Simulated::Activity activity, float waitTime);
    void RunInitializeCallback();
    // Posts `call` to the library's user-interface thread; the posted step always answers, false
    // when the call throws (logged).
    std::shared_ptr<Answer> Post(const char* what, LibraryCall call);
    // Posts and waits at most QueryTimeoutSeconds; false (logged) when no answer came.
    bool Block(const char* what, LibraryCall call);
    eng::Task<void> Poll(std::shared_ptr<Answer> answer, BoolCallback callback);
    eng::Task<void> FalseAfter(int frames, BoolCallback callback);

    Simulated::AdLibrary* m_Library = nullptr;
    mutable std::mutex m_ObjectsLock; // the creation step writes the objects on another thread
    std::shared_ptr<Simulated::InterstitialAd> m_Interad;
    std::shared_ptr<Simulated::BannerView> m_Adview;
    std::shared_ptr<Simulated::UniNativeAdObject> m_Nativead;
    std::shared_ptr<InterstitialAdListener> m_InterProxy;
    std::shared_ptr<BannerAdListener> m_BannerProxy;
    std::shared_ptr<RewardVideoAdListener> m_RewardProxy;
    std::shared_ptr<MediationInitializeListener> m_MediationProxy;
    std::shared_ptr<ConfigCenterUpdateListener> m_ConfigProxy;
    bool m_CallbackRun = false;
};

} // namespace ConfigUtility
