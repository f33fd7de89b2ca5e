/*
 * Drives the ad library for the game: starts it with a locally built configuration, has it create
 * the ad objects, then loads, queries and shows ads. Initialisation goes from initialize through
 * initialConfigUtility to initialAdManager, which the configuration event or the wait routine may
 * reach first. The ad objects are stored on the library's thread under m_ObjectsLock and read
 * through InterAd, AdView and NativeAd, which give null until then. Queries go through Post, whose
 * answer Block waits for and Poll checks once a frame. The settings must be in place before
 * initialize, which builds the configuration from them.
 */
#include "game/ConfigUtility/Platforms/Android/ConfigUtilityClient.h"

#include <chrono>
#include <condition_variable>
#include <exception>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"

namespace ConfigUtility {

// One query's answer: written by the posted step on the library's thread (answer before the
// finished mark), read on the main thread (the mark first). Each query has its own, so a late
// answer to a query that gave up can never be taken for the answer to the next one.
struct ConfigUtilityClient::Answer {
    std::mutex Lock;
    std::condition_variable Done;
    std::atomic<bool> Value{false};
    std::atomic<bool> Finished{false};

    // The relaxed store of the value is published by the release store of the mark. The mark is
    // set under the lock so that it cannot fall between a waiter's check and its sleep, where the
    // notification would be lost and the waiter would sleep until its time-out.
    void Set(bool value) {
        Value.store(value, std::memory_order_relaxed);
        {
            std::lock_guard lock(Lock);
            Finished.store(true, std::memory_order_release);
        }
        Done.notify_all();
    }
    // False means the time ran out. An answer set before the wait starts returns at once, and the
    // predicate filters out spurious wake-ups.
    bool WaitFor(float seconds) {
        std::unique_lock lock(Lock);
        return Done.wait_for(lock, std::chrono::duration<float>(seconds),
                             [this] { return Finished.load(std::memory_order_acquire); });
    }
};

void ConfigUtilityClient::ResetSettingsForTests() {
    testMode = adjustOn = useBanner = useInter = useReward = useNative = useFirebase = maxOn = false;
    admobbanner = "vt-unit-test/banner";
    admobinter = "vt-unit-test/inter";
    admobreward = "vt-unit-test/reward";
    admobnative = "vt-unit-test/native";
    maxBanner.clear();
    maxInter.clear();
    maxReward.clear();
    configHost.clear();
    testDevices.clear();
    bannerNetworkIds.clear();
    rewardNetworkId.clear();
}

ConfigUtilityClient::ConfigUtilityClient() : m_Library(Simulated::AdLibrary::Current()) {}

ConfigUtilityClient::~ConfigUtilityClient() = default;

// Returns a copy of the pointer, so the object stays alive for the caller and for any posted call
// that captures it, without the lock being held while it is used. Null until initialAdManager's
// posted step has stored it, and for good when useInter was off or its creation threw.
std::shared_ptr<Simulated::InterstitialAd> ConfigUtilityClient::InterAd() const {
    std::lock_guard lock(m_ObjectsLock);
    return m_Interad;
}
std::shared_ptr<Simulated::BannerView> ConfigUtilityClient::AdView() const {
    std::lock_guard lock(m_ObjectsLock);
    return m_Adview;
}
std::shared_ptr<Simulated::UniNativeAdObject> ConfigUtilityClient::NativeAd() const {
    std::lock_guard lock(m_ObjectsLock);
    return m_Nativead;
}

// ---- Posting to the library's user-interface thread -----------------------------------------------

std::shared_ptr<ConfigUtilityClient::Answer> ConfigUtilityClient::Post(const char* what, LibraryCall call) {
    // Shared by the caller and the posted step, so a step that finishes after the caller gave up
    // still writes into live memory.
    auto answer = std::make_shared<Answer>();
    if (!m_Library) {
        // With no library the answer is finished before it is returned: Block gets false without
        // waiting and Poll skips its loop.
        answer->Set(false);
        return answer;
    }
    Simulated::AdLibrary* library = m_Library;
    // CallLogged turns an exception into false, so Set is reached even when the call throws;
    // without that, Poll would wait forever. The name is captured as a bare pointer and must
    // outlive the step, which the string literals passed here do.
    library->RunOnUiThread([answer, library, what, call = std::move(call)] {
        answer->Set(AdHandler::CallLogged(what, [&] { return call(*library); }));
    });
    return answer;
}

// Stalls the calling thread until the step has run or QueryTimeoutSeconds have passed. A time-out
// does not withdraw the step: a show request answered with false may still be carried out later.
bool ConfigUtilityClient::Block(const char* what, LibraryCall call) {
    std::shared_ptr<Answer> answer = Post(what, std::move(call));
    if (!answer->WaitFor(QueryTimeoutSeconds)) {
        // The 2 s in this text is a literal, to be kept in step with QueryTimeoutSeconds.
        eng::Log::Error(std::string(what) + ": the ad library did not answer within 2 s; answering false");
        return false;
    }
    return answer->Value.load(std::memory_order_relaxed);
}

// Has no time-out of its own: it goes on checking once a frame until the step has set its answer.
// The parameters are taken by value because the coroutine outlives the call that started it.
eng::Task<void> ConfigUtilityClient::Poll(std::shared_ptr<Answer> answer, BoolCallback callback) {
    while (!answer->Finished.load(std::memory_order_acquire))
        co_await eng::Scheduler::NextFrame();
    if (callback)
        callback(answer->Value.load(std::memory_order_relaxed));
}

// Gives the coroutine queries their negative answer through the callback as well, so a caller need
// not treat a missing ad object as a separate case.
eng::Task<void> ConfigUtilityClient::FalseAfter(int frames, BoolCallback callback) {
    co_await eng::Scheduler::Frames(frames);
    if (callback)
        callback(false);
}

// ---- Initialisation ----------------------------------------------------------------------------------

void ConfigUtilityClient::initialize(eng::Component* host, std::function<void()> callback) {
    m_Host = host;
    initializeCallback = std::move(callback);
    isInitialed = true;
    if (!m_Library) {
        // The callback still runs without a library, so a game that waits for it goes on without
        // ads.
        eng::Log::Error("ConfigUtilityClient: no ad library on this device; no ads");
        RunInitializeCallback();
        return;
    }
    initialConfigUtility(m_Library->CurrentActivity());
}

// Hands the settings to the library, makes the listener proxies and arranges for initialAdManager
// to run. Debug mode, test devices and the adjust switch are passed before library.initialize, and
// the proxies exist before initialAdManager can lead to a load that uses them.
void ConfigUtilityClient::initialConfigUtility(const Simulated::Activity& activity) {
    Simulated::AdLibrary& library = *m_Library;
    if (testMode)
        library.setDebug(true);
    for (const std::string& device : testDevices)
        library.addTestDevices(device);
    if (adjustOn)
        library.setAdjustEnabled(true);
    library.initialize(activity, configHost, getLocalConfig());

    m_InterProxy = std::make_shared<InterstitialAdListener>();
    m_BannerProxy = std::make_shared<BannerAdListener>();
    m_RewardProxy = std::make_shared<RewardVideoAdListener>();
    auto native = std::make_shared<UniNativeAdListener>();
    // The same object is held twice: as the interface whose events the game subscribes to, and as
    // the concrete proxy that is handed to the library. The native proxy is kept only as the
    // interface, and LoadNativeAd casts it back.
    interadListener = m_InterProxy;
    bannerListener = m_BannerProxy;
    rewardListener = m_RewardProxy;
    nativeListener = native;

    m_ConfigProxy = std::make_shared<ConfigCenterUpdateListener>();
    // Raised through AdHandler, so this runs on the main thread, like the wait routine that may
    // call initialAdManager too. The activity is captured by copy because the reference ends with
    // this call.
    m_ConfigProxy->OnConfigCenterUpdated.Add([this, activity](const void*, const EventArgs&) {
        eng::Log::Info("call initial Admanager in callback");
        initialAdManager(activity);
    });
    library.setOnConfigCenterUpdateListener(m_ConfigProxy);

    // When checkConfigUD answers true, the ad objects wait up to 3 s for a configuration update;
    // otherwise their creation starts at the first frame that adds time.
    const float waitTime = library.checkConfigUD(activity) ? 3.0f : 0.0f;
    if (eng::Component* host = m_Host.Get()) {
        host->StartRoutine(initializeProcessWaiting(activity, waitTime));
        return;
    }
    // Without a live host there is nothing to run the wait routine, so creation starts now and the
    // callback runs without waiting for it to finish.
    initialAdManager(activity);
    RunInitializeCallback();
}

// Several paths end here, and the callback runs once at most. The flag is set before the call, so
// a callback that leads back here does not run again.
void ConfigUtilityClient::RunInitializeCallback() {
    if (m_CallbackRun)
        return;
    m_CallbackRun = true;
    if (initializeCallback)
        initializeCallback();
}

// Waits for ad creation and mediation, starting the creation itself if no configuration update has
// done so. With a waitTime of 3, initialAdManager is called once more than 3 s have passed, and
// the callback runs at the latest at the first frame past 6 s; with 0 the limits are 0 s and 3 s.
// Both flags becoming true ends the wait earlier.
eng::Task<void> ConfigUtilityClient::initializeProcessWaiting(Simulated::Activity activity, float waitTime) {
    float elapsed = 0.0f;
    bool called = false;
    const float finalTimeout = waitTime + 3.0f;
    // The first flag is set on the library's thread at the end of the creation step, the second on
    // the main thread by the mediation event.
    auto ready = [this] {
        return adCreatingFinished.load(std::memory_order_acquire) && maxFinished.load(std::memory_order_acquire);
    };
    if (ready()) {
        RunInitializeCallback();
        co_return;
    }
    for (;;) {
        co_await eng::Scheduler::NextFrame();
        elapsed += eng::Time::DeltaTime();
        if (!called && elapsed > waitTime) {
            // This call is made even if a configuration update came first; initialAdManager then
            // returns without creating anything.
            called = true;
            eng::Log::Info("timeout for wait config update");
            initialAdManager(activity);
        }
        if (elapsed > finalTimeout) {
            eng::Log::Info("final timeout for wait initialAdManager");
            // Forcing the flags stops the wait for good. It also opens the rewarded methods, which
            // test adCreatingFinished, although the creation step may still be running.
            adCreatingFinished.store(true, std::memory_order_release);
            maxFinished.store(true, std::memory_order_release);
            RunInitializeCallback();
            co_return;
        }
        if (ready()) {
            RunInitializeCallback();
            co_return;
        }
    }
}

// Posts the creation of the ad objects to the library's thread. It returns before they exist;
// adCreatingFinished tells when the step is over.
void ConfigUtilityClient::initialAdManager(const Simulated::Activity& activity) {
    eng::Log::Info("Enter initialAdManager");
    // The configuration centre's answer and the wait routine's time-out may both come here; only
    // the first gets through.
    if (adCreating.exchange(true, std::memory_order_acq_rel))
        return;
    Simulated::AdLibrary& library = *m_Library;
    if (useFirebase)
        library.setFirebaseEnabled("com.utility.firebase.report.FirebaseReporter");
    library.setPreferedBannerSize(static_cast<int>(preferedBannerSize));
    m_MediationProxy = std::make_shared<MediationInitializeListener>();
    m_MediationProxy->OnMediationInitialized.Add([this](const void*, const EventArgs&) {
        eng::Log::Info("max finished");
        maxFinished.store(true, std::memory_order_release);
    });
    // The proxy and the switches are copied on the main thread, so the posted step does not read
    // those members from the library's thread.
    auto mediation = m_MediationProxy;
    const bool inter = useInter, banner = useBanner, native = useNative;
    library.RunOnUiThread([this, &library, activity, mediation, inter, banner, native] {
        // Names the call in progress, so the handlers below can log which one threw. A throw skips
        // the rest: one at the banner step leaves the interstitial in place, but no banner view or
        // native ad, and neither onStart nor onResume is called.
        const char* step = "setMediationInitListener";
        try {
            // Registered before onCreate, so a mediation result reported during that call already
            // has its listener.
            library.setMediationInitListener(mediation);
            step = "onCreate";
            library.onCreate(activity);
            if (inter) {
                step = "getInterstitialAd";
                auto made = library.getInterstitialAd("inter");
                // The object is made before the lock is taken, so a getter on the main thread
                // waits only for the pointer to be assigned and not for the library's work.
                std::lock_guard lock(m_ObjectsLock);
                m_Interad = made;
            }
            if (banner) {
                step = "banner";
                auto made = library.NewBannerView("banner", activity, 2);
                std::lock_guard lock(m_ObjectsLock);
                m_Adview = made;
            }
            if (native) {
                step = "getUniNativeAd";
                auto made = library.getUniNativeAd("native");
                std::lock_guard lock(m_ObjectsLock);
                m_Nativead = made;
            }
            step = "onStart";
            library.onStart(activity);
            step = "onResume";
            library.onResume(activity);
        } catch (const std::exception& error) {
            AdHandler::LogOnMainThread(eng::LogLevel::Error, error.what());
            AdHandler::LogOnMainThread(eng::LogLevel::Error, std::string("  at the ad creation step ") + step);
        } catch (...) {
            AdHandler::LogOnMainThread(eng::LogLevel::Error, "unknown exception");
            AdHandler::LogOnMainThread(eng::LogLevel::Error, std::string("  at the ad creation step ") + step);
        }
        // Set after a failure too; otherwise the wait routine could end only by its final time-out
        // and the rewarded methods would stay closed until then.
        adCreatingFinished.store(true, std::memory_order_release);
    });
}

// Builds the JSON text given to library.initialize, with one entry for each kind of ad switched
// on. With only useInter on and maxInter being X, it is
// {"ad":{"inter":{"type":"priority","ad":[{"type":"max","id":"X"}]}}}; with everything off it is
// {"ad":{}}. The ordered type keeps the keys in the order they are added here.
std::string ConfigUtilityClient::getLocalConfig() {
    using nlohmann::ordered_json;
    ordered_json ad = ordered_json::object();
    if (useBanner) {
        ordered_json list = ordered_json::array();
        list.push_back({{"type", "maxwrap"}, {"id", maxBanner}, {"valid", 30}});
        // The google entries stay in the list even without an id. With a single element in
        // bannerNetworkIds, the entry with bid 0.6 gets it and the one with bid 0.3 gets an empty
        // string.
        list.push_back({{"type", "google"},
                        {"id", bannerNetworkIds.size() > 0 ? bannerNetworkIds[0] : std::string()},
                        {"valid", 30},
                        {"bid", 0.6}});
        list.push_back({{"type", "google"},
                        {"id", bannerNetworkIds.size() > 1 ? bannerNetworkIds[1] : std::string()},
                        {"valid", 30},
                        {"bid", 0.3}});
        ad["banner"] = {{"type", "priority"}, {"ad", list}};
    }
    // A nested list whose elements are all pairs starting with a string becomes a JSON object, so
    // the explicit array call is what keeps this one-entry list an array.
    if (useInter)
        ad["inter"] = {{"type", "priority"}, {"ad", ordered_json::array({{{"type", "max"}, {"id", maxInter}}})}};
    if (useReward)
        ad["_rewarded"] = {{"type", "priority"},
                           {"ad", ordered_json::array({{{"type", "max"}, {"id", maxReward}},
                                                       {{"type", "google"}, {"id", rewardNetworkId}}})}};
    if (useNative)
        ad["native"] = {{"type", "priority"}, {"ad", ordered_json::array({{{"type", "google"}, {"id", admobnative}}})}};
    ordered_json root = ordered_json::object();
    root["ad"] = ad;
    std::string text = root.dump();
    eng::Log::Info(text);
    return text;
}

// ---- Banner ------------------------------------------------------------------------------------------

void ConfigUtilityClient::UpdateOrientation(int targetOri) {
    if (!m_Library)
        return;
    // Fetched here and captured, so the view stays alive until the step runs. It may be null, in
    // which case the library is still told of the orientation.
    auto view = AdView();
    Post("UpdateOrientation", [targetOri, view](Simulated::AdLibrary& library) {
        library.onOritationChange(targetOri);
        if (view)
            view->setPosition(2);
        return true;
    });
}

int ConfigUtilityClient::getSuggestBannerAdHeight() { return m_Library ? m_Library->getSuggestBannerAdHeight() : 0; }

// Does nothing until the banner view exists. The position is set before the load, and the view is
// called directly instead of through Post; placeid is ignored.
void ConfigUtilityClient::ShowBanner(int /*placeid*/, BannerPosition pos) {
    if (auto view = AdView()) {
        view->setPosition(static_cast<int>(pos));
        view->load(m_BannerProxy);
    }
}

void ConfigUtilityClient::SetBannerVisibility(bool show) {
    if (auto view = AdView())
        view->setVisibility(show);
}

void ConfigUtilityClient::SetBannerVisibility(bool show, bool autopause) {
    if (auto view = AdView())
        view->setVisibility(show, autopause);
}

void ConfigUtilityClient::SetPreferedBannerSize(BannerSize size) {
    // The size is stored even when the error is logged, but it is handed to the library only in
    // initialAdManager; a call after that changes nothing in the library.
    preferedBannerSize = size;
    if (isInitialed)
        eng::Log::Error("SetPreferedBannerSize should called before ConfigUtilityClient.initialize()");
}

void ConfigUtilityClient::ForceUpdateBannerPosition(BannerPosition pos) {
    if (auto view = AdView())
        view->setPosition(static_cast<int>(pos));
}

// Blocks the caller until the library's thread answers; IsBannerLoadedCo asks the same question
// without stalling the frame.
bool ConfigUtilityClient::IsBannerLoaded() {
    auto view = AdView();
    if (!view)
        return false;
    return Block("IsBannerLoaded", [view](Simulated::AdLibrary&) { return view->isLoaded(); });
}

eng::Task<void> ConfigUtilityClient::IsBannerLoadedCo(BoolCallback callback) {
    auto view = AdView();
    // A missing view is reported after one frame here, while the interstitial and rewarded queries
    // pass 0 frames.
    if (!view)
        return FalseAfter(1, std::move(callback));
    return Poll(Post("IsBannerLoaded", [view](Simulated::AdLibrary&) { return view->isLoaded(); }), std::move(callback));
}

int ConfigUtilityClient::getCurrentSuggestBannerAdHeight() {
    auto view = AdView();
    return view ? view->getSuggestHeight() : 0;
}

// ---- Interstitial ------------------------------------------------------------------------------------

void ConfigUtilityClient::LoadInterstitial() {
    auto inter = InterAd();
    if (!inter)
        return;
    // The step captures its own reference to the proxy, so it does not read the member from the
    // library's thread.
    auto listener = m_InterProxy;
    Post("LoadInterstitial", [inter, listener](Simulated::AdLibrary&) {
        inter->load(listener);
        return true;
    });
}

bool ConfigUtilityClient::IsInterstitialLoaded(int /*placeid*/) {
    auto inter = InterAd();
    // The interstitial is missing until the creation step has stored it, so this message also
    // appears when the query merely comes too early.
    if (!inter) {
        eng::Log::Info("initial error");
        return false;
    }
    return Block("IsInterstitialLoaded", [inter](Simulated::AdLibrary&) { return inter->isLoaded(); });
}

eng::Task<void> ConfigUtilityClient::IsInterstitialLoadedCo(int /*placeid*/, BoolCallback callback) {
    auto inter = InterAd();
    if (!inter) {
        eng::Log::Info("initial error");
        return FalseAfter(0, std::move(callback));
    }
    return Poll(Post("IsInterstitialLoaded", [inter](Simulated::AdLibrary&) { return inter->isLoaded(); }),
                std::move(callback));
}

// InterAd serves only as a check that the interstitial was created; the show request goes to the
// library by name, which must be the same "inter" that initialAdManager passes to
// getInterstitialAd.
bool ConfigUtilityClient::ShowInterstitial(int plaiceid) {
    if (!InterAd()) {
        eng::Log::Info("initial error");
        return false;
    }
    return Block("ShowInterstitial",
                 [plaiceid](Simulated::AdLibrary& library) { return library.showInterAd("inter", plaiceid); });
}

// The same request as ShowInterstitial, but the result comes through the callback and the frame is
// not held up.
eng::Task<void> ConfigUtilityClient::ShowInterstitialCo(int plaiceid, BoolCallback callback) {
    if (!InterAd()) {
        eng::Log::Info("initial error");
        return FalseAfter(0, std::move(callback));
    }
    return Poll(Post("ShowInterstitial",
                     [plaiceid](Simulated::AdLibrary& library) { return library.showInterAd("inter", plaiceid); }),
                std::move(callback));
}

// ---- Rewarded ----------------------------------------------------------------------------------------

void ConfigUtilityClient::LoadRewardVideo() {
    // Rewarded ads have no object in this class to test for null, so the end of the creation step
    // is the gate. It opens after a failed creation as well, and never opens without a library,
    // because initialize then returns early.
    if (!adCreatingFinished.load(std::memory_order_acquire))
        return;
    auto listener = m_RewardProxy;
    Post("LoadRewardVideo", [listener](Simulated::AdLibrary& library) {
        library.loadRewardAd(listener);
        return true;
    });
}

bool ConfigUtilityClient::IsRewardLoaded() {
    if (!adCreatingFinished.load(std::memory_order_acquire))
        return false;
    return Block("IsRewardLoaded", [](Simulated::AdLibrary& library) { return library.isRewardAdLoaded(); });
}

eng::Task<void> ConfigUtilityClient::IsRewardLoadedCo(BoolCallback callback) {
    if (!adCreatingFinished.load(std::memory_order_acquire))
        return FalseAfter(0, std::move(callback));
    return Poll(Post("IsRewardLoaded", [](Simulated::AdLibrary& library) { return library.isRewardAdLoaded(); }),
                std::move(callback));
}

// False can mean that creation is not finished, that the library refused or threw, or that it did
// not answer in time.
bool ConfigUtilityClient::ShowRewardAd() {
    if (!adCreatingFinished.load(std::memory_order_acquire))
        return false;
    return Block("ShowRewardAd", [](Simulated::AdLibrary& library) { return library.showReward(); });
}

eng::Task<void> ConfigUtilityClient::ShowRewardAdCo(BoolCallback callback) {
    if (!adCreatingFinished.load(std::memory_order_acquire))
        return FalseAfter(0, std::move(callback));
    return Poll(Post("ShowRewardAd", [](Simulated::AdLibrary& library) { return library.showReward(); }),
                std::move(callback));
}

// ---- Native ------------------------------------------------------------------------------------------

void ConfigUtilityClient::LoadNativeAd() {
    auto native = NativeAd();
    // The listener is held as the interface, and load is given the concrete proxy. The cast yields
    // null if nativeListener has been set to some other implementation.
    auto listener = std::dynamic_pointer_cast<UniNativeAdListener>(nativeListener);
    if (native)
        native->load(listener);
}

// Asks the native object directly on the calling thread, so unlike the banner and interstitial
// queries it neither waits for a posted step nor times out.
bool ConfigUtilityClient::IsNativeAdLoaded() {
    auto native = NativeAd();
    return native && native->isLoaded();
}

// Returns a bare pointer that carries no ownership, or null when there is no native object.
void* ConfigUtilityClient::GetValidNativeAd() {
    auto native = NativeAd();
    return native ? native->getFirstValidAd() : nullptr;
}

void ConfigUtilityClient::ReloadNativeAd(void* nativead) {
    auto native = NativeAd();
    // Only the library's own native-ad object is reloaded; anything else is not one of its objects.
    if (!nativead || !native || nativead != native.get())
        return;
    // The captured reference keeps the object alive until the reload has run; the answer is not
    // waited for.
    Post("ReloadNativeAd", [native](Simulated::AdLibrary&) {
        native->reload();
        return true;
    });
}

// Destroys the banner view first, then takes the library through onPause, onStop and onDestroy,
// the reverse of the onCreate, onStart and onResume made at creation. Block holds the caller until
// this is done or the time-out passes. If one of the calls throws, the later ones are skipped and
// the error is logged.
void ConfigUtilityClient::CleanUp() {
    if (auto view = AdView())
        view->destroy();
    if (!m_Library)
        return;
    Block("CleanUp", [](Simulated::AdLibrary& library) {
        Simulated::Activity activity = library.CurrentActivity();
        library.onPause(activity);
        library.onStop(activity);
        library.onDestroy(activity);
        return true;
    });
}

} // namespace ConfigUtility
