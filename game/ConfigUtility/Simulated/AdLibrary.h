#pragma once
// Our stand-in for the phone's advertising and remote-configuration library, with its call
// surface: the configuration centre, the static ad manager calls, interstitial, rewarded, banner,
// native and app-open objects, and the listener interfaces it calls back. Like the real one it
// keeps a user-interface thread of its own (a real thread with a queue) and reports to its
// listeners from another thread of its own; what fills, how long it takes and what fails comes
// from an AdBehaviour. Every call is recorded with its arguments and thread, for tests.
// The game (or a test) owns the one instance and installs it with SetCurrent; the destructor
// stops both threads.
//
// Contents: listener interfaces - ad objects - the library - recording and test controls.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/Random.h"
#include "game/ConfigUtility/Simulated/AdBehaviour.h"

namespace ConfigUtility::Simulated {

// ---- Listener interfaces the library calls (on its callback thread) ---------------------------
class JObject {
public:
    virtual ~JObject() = default;
};

class JInterstitialAdListener {
public:
    virtual ~JInterstitialAdListener() = default;
    virtual void onSuccess(JObject* ad) = 0;
    virtual void onFailure(JObject* ad) = 0;
    virtual void onShow(JObject* ad, const std::string& source, const std::string& id) = 0;
    virtual void onClick(JObject* ad) = 0;
    virtual void onDismiss(JObject* ad) = 0;
};

class JRewardedAdListener {
public:
    virtual ~JRewardedAdListener() = default;
    virtual void onSuccess(JObject* ad) = 0;
    virtual void onFailure(JObject* ad) = 0;
    virtual void onShow(JObject* ad, const std::string& source, const std::string& id) = 0;
    virtual void onFinishWithReward(JObject* ad) = 0;
    virtual void onClick(JObject* ad) = 0;
    virtual void onDismiss(JObject* ad) = 0;
};

class JAdViewListener {
public:
    virtual ~JAdViewListener() = default;
    virtual void onSuccess(JObject* ad) = 0;
    virtual void onFailure(JObject* ad) = 0;
    virtual void onClick(JObject* ad) = 0;
};

class JMediationInitializeListener {
public:
    virtual ~JMediationInitializeListener() = default;
    virtual void onMediationInitialized() = 0;
};

class JConfigCenterUpdateListener {
public:
    virtual ~JConfigCenterUpdateListener() = default;
    virtual void onConfigCenterUpdated() = 0;
};

class JUniNativeAdListener {
public:
    virtual ~JUniNativeAdListener() = default;
    virtual void onSuccess(JObject* ad) = 0;
    virtual void onFailure(JObject* ad, const std::string& message) = 0;
    virtual void onClick(JObject* ad) = 0;
    virtual void onShow(JObject* ad) = 0;
    virtual void onMediaDownloaded(JObject* ad) = 0;
};

// The current activity, as the bridge hands it to the library.
struct Activity {
    std::string Name = "MainActivity";
};

class AdLibrary;

// ---- Ad objects -----------------------------------------------------------------------------
class InterstitialAd : public JObject {
public:
    explicit InterstitialAd(AdLibrary& library) : m_Library(library) {}
    void load(std::shared_ptr<JInterstitialAdListener> listener);
    bool isLoaded();

private:
    AdLibrary& m_Library;
};

class BannerView : public JObject {
public:
    explicit BannerView(AdLibrary& library) : m_Library(library) {}
    void setPosition(int position);
    void load(std::shared_ptr<JAdViewListener> listener);
    void setVisibility(bool show);
    void setVisibility(bool show, bool autoPause);
    bool isLoaded();
    int getSuggestHeight();
    void destroy();

private:
    AdLibrary& m_Library;
};

// One native ad's data as the library hands it out.
struct NativeAdData {
    std::string AdvertiserName, Headline, LinkDescription, SponsoredTranslation, AdTranslation, PromotedTranslation,
        Body, CallToAction, SocialContext, AdChoicesImageUrl, AdChoicesText, AdChoicesLinkUrl;
    bool HasIcon = false;
};

class UniNativeAdObject : public JObject {
public:
    explicit UniNativeAdObject(AdLibrary& library) : m_Library(library) {}
    void load(std::shared_ptr<JUniNativeAdListener> listener);
    bool isLoaded();
    // This object when an ad is loaded, else null.
    UniNativeAdObject* getFirstValidAd();
    void reload();
    void destroy();
    // Null when nothing is loaded.
    std::shared_ptr<const NativeAdData> getNativeAdData();
    bool hasIcon();

private:
    AdLibrary& m_Library;
};

class AppOpenAd : public JObject {
public:
    AppOpenAd(AdLibrary& library, std::string unitId, std::shared_ptr<JInterstitialAdListener> listener)
        : m_Library(library), m_UnitId(std::move(unitId)), m_Listener(std::move(listener)) {}
    void fetchAd();
    bool showAdIfAvailable(const Activity& activity);
    bool isAdAvailable();

private:
    friend class AdLibrary;
    AdLibrary& m_Library;
    std::string m_UnitId;
    std::shared_ptr<JInterstitialAdListener> m_Listener;
    bool m_Fetched = false; // guarded by the library's lock
};

// A full-screen ad the game is asked to present (interstitial, rewarded or app-open).
struct FullScreenShow {
    uint64_t Id = 0;
    std::string Kind; // "inter", "reward" or "open"
    float WatchSeconds = 0;
};

enum class CallThread : int { Creator = 0, Ui = 1, Callback = 2, Other = 3 };

struct LibraryCall {
    std::string Name;
    std::string Args;
    CallThread Thread;
};

// ---- The library ------------------------------------------------------------------------------
class AdLibrary {
public:
    explicit AdLibrary(AdBehaviour behaviour = {});
    ~AdLibrary();
    AdLibrary(const AdLibrary&) = delete;
    AdLibrary& operator=(const AdLibrary&) = delete;

    // The installed library (null when none).
    static AdLibrary* Current();
    static void SetCurrent(AdLibrary* library);

    // The phone's runOnUiThread: runs `work` on the library's user-interface thread, in order.
    void RunOnUiThread(std::function<void()> work);
    bool OnUiThread() const;
    Activity CurrentActivity() const { return {}; }

    // Configuration centre.
    void setDebug(bool on);
    void initialize(const Activity& activity, const std::string& host, const std::string& localConfig);
    void setOnConfigCenterUpdateListener(std::shared_ptr<JConfigCenterUpdateListener> listener);
    bool checkConfigUD(const Activity& activity);

    // The static ad manager calls.
    void addTestDevices(const std::string& id);
    void setAdjustEnabled(bool on);
    void setFirebaseEnabled(const std::string& reporter);
    void setPreferedBannerSize(int size);
    void setMediationInitListener(std::shared_ptr<JMediationInitializeListener> listener);
    void onCreate(const Activity& activity);
    void onStart(const Activity& activity);
    void onResume(const Activity& activity);
    void onPause(const Activity& activity);
    void onStop(const Activity& activity);
    void onDestroy(const Activity& activity);
    std::shared_ptr<InterstitialAd> getInterstitialAd(const std::string& name);
    bool showInterAd(const std::string& name, int placeId);
    void loadRewardAd(std::shared_ptr<JRewardedAdListener> listener);
    bool isRewardAdLoaded();
    bool showReward();
    std::shared_ptr<UniNativeAdObject> getUniNativeAd(const std::string& name);
    int getSuggestBannerAdHeight();
    void onOritationChange(int orientation);
    // The library's banner and app-open classes.
    std::shared_ptr<BannerView> NewBannerView(const std::string& name, const Activity& activity, int kind);
    std::shared_ptr<AppOpenAd> NewAppOpenAd(const Activity& activity, const std::string& unitId,
                                            std::shared_ptr<JInterstitialAdListener> listener);

    // ---- The game's side of a full-screen show ----------------------------------------------
    // Called on the library's user-interface thread when a full-screen ad starts; the game shows
    // it and answers with FinishFullScreen. Without a presenter the ad ends by itself, watched,
    // after its watch time.
    void SetPresenter(std::function<void(const FullScreenShow&)> presenter);
    // The player closed the ad (`watched`: after its watch time). Any thread; a second call for
    // the same show does nothing.
    void FinishFullScreen(uint64_t showId, bool watched);
    // A full-screen ad has started and not yet been closed. Like the phone's library, this one
    // shows one at a time: a show asked for meanwhile answers false.
    bool FullScreenOpen() const;

    // ---- Recording and test controls --------------------------------------------------------
    std::vector<LibraryCall> Calls() const;
    std::vector<std::string> CallNames() const;
    int CountCalls(const std::string& name) const;
    // Blocks until both of the library's threads have nothing queued or due (delays still run;
    // on the game's clock only what is due by its time counts).
    void WaitIdle();
    // From here on the delays count on the clock the game feeds with AdvanceClock (its unscaled
    // seconds, starting at `now`) instead of the wall clock, so a headless run that runs faster or
    // slower than real time sees every fill, ending and retry at the same frame each time.
    void UseGameClock(double now);
    bool OnGameClock() const;
    // The game's clock has reached `now`: runs what is due by then on the library's threads and
    // returns when that is done (the events it raised are queued for the game by then).
    void AdvanceClock(double now);
    // Holds the user-interface thread at its next task until ReleaseUiThread.
    void StallUiThread();
    void ReleaseUiThread();
    // The configuration centre reports an update now (from its callback thread).
    void FireConfigCenterUpdate();
    const AdBehaviour& Behaviour() const { return m_Behaviour; }
    // For a test that changes the fill or the faults between calls (not while shows run).
    void SetBehaviour(const AdBehaviour& behaviour);

private:
    friend class InterstitialAd;
    friend class BannerView;
    friend class UniNativeAdObject;
    friend class AppOpenAd;

    enum class Format { Interstitial, Rewarded, Banner, Native };
    struct FormatState {
        bool Loaded = false;
        bool Loading = false;
        size_t ScriptIndex = 0;
    };
    struct Timed {
        double Due; // seconds on the library's clock (Now)
        uint64_t Order;
        std::function<void()> Work;
    };

    void Record(std::string name, std::string args = {});
    void ThrowIfAsked(const std::string& call);
    void Schedule(int delayMs, std::function<void()> work);
    // The library's clock in seconds (lock held): the game's fed time, or the wall clock's.
    double Now() const;
    bool NothingDue() const;
    bool DrawFill(Format format);
    const FormatBehaviour& BehaviourOf(Format format) const;
    void StartLoad(Format format);
    void FinishLoad(Format format, bool filled);
    void StartFullScreen(const std::string& kind, std::function<void(bool watched)> end);
    void UiLoop();
    void CallbackLoop();

    AdBehaviour m_Behaviour;
    std::thread::id m_CreatorThread;

    mutable std::mutex m_Lock; // guards everything below but the thread objects
    std::condition_variable m_Wake;
    std::condition_variable m_Idle;
    std::deque<std::function<void()>> m_UiQueue;
    std::vector<Timed> m_Timers;
    uint64_t m_TimerOrder = 0;
    std::chrono::steady_clock::time_point m_Epoch = std::chrono::steady_clock::now();
    bool m_GameClock = false;
    double m_GameNow = 0.0;
    bool m_UiBusy = false;
    bool m_CallbackBusy = false;
    bool m_UiStalled = false;
    bool m_Stopping = false;
    std::vector<LibraryCall> m_Calls;
    eng::Random m_Random;
    FormatState m_States[4];
    std::shared_ptr<JInterstitialAdListener> m_InterListener;
    std::shared_ptr<JRewardedAdListener> m_RewardListener;
    std::shared_ptr<JAdViewListener> m_BannerListener;
    std::shared_ptr<JUniNativeAdListener> m_NativeListener;
    std::shared_ptr<JMediationInitializeListener> m_MediationListener;
    std::shared_ptr<JConfigCenterUpdateListener> m_ConfigListener;
    bool m_ConfigUpdated = false;
    std::shared_ptr<InterstitialAd> m_Interstitial;
    std::shared_ptr<UniNativeAdObject> m_Native;
    JObject m_RewardObject;
    std::weak_ptr<BannerView> m_Banner;
    std::function<void(const FullScreenShow&)> m_Presenter;
    uint64_t m_NextShowId = 1;
    std::map<uint64_t, std::function<void(bool)>> m_OpenShows;

    std::thread m_UiThread;
    std::thread m_CallbackThread;
};

} // namespace ConfigUtility::Simulated
