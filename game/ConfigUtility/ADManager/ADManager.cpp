#include "game/ConfigUtility/ADManager/ADManager.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "engine/core/Time.h"
#include "engine/platform/Application.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/task/Scheduler.h"
#include "game/ConfigUtility/Common/DummyConfigUtilityClient.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"
#include "game/ConfigUtility/Platforms/Android/ConfigUtilityClient.h"
#include "game/Service/IFirebaseService.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/MainServiceLocator.h"

namespace Vortan::Talvo::AD {

namespace {

eng::Handle<ADManager>& Held() {
    static eng::Handle<ADManager> held;
    return held;
}

} // namespace

ADManager* ADManager::InstanceOrNull() { return Held().Get(); }

ADManager& ADManager::Instance() {
    if (ADManager* manager = Held().Get())
        return *manager;
    eng::Scene& scene = eng::Engine::Current().GetScene();
    eng::SceneObject* object = scene.CreateObject<eng::Transform>("ADManager");
    scene.DontDestroyOnLoad(object);
    object->AddComponent<ConfigUtility::AdHandler>();
    ADManager* manager = object->AddComponent<ADManager>();
    Held() = manager;
    return *manager;
}

void ADManager::Init(AdConfig config) {
    using ConfigUtility::ConfigUtilityClient;
    adTimer = config.adCoolDown;
    adCoolDown = config.adCoolDown;
    // The manager and its client live for the process; the library still holds the client's
    // listeners, so a second start-up in the same run keeps them and only restarts the cool-down.
    if (configClient) {
        eng::Log::Warning("ADManager: already initialised; the ad client is kept");
        return;
    }
    m_Config = config;
    testMode = config.testMode;
    ConfigUtilityClient::testMode = config.testMode;
    ConfigUtilityClient::useInter = config.inter;
    ConfigUtilityClient::useBanner = config.banner;
    ConfigUtilityClient::useReward = config.reward;
    ConfigUtilityClient::useNative = config.native;
    ConfigUtilityClient::useFirebase = config.firebase;
    ConfigUtilityClient::adjustOn = config.adjustOn;
    if (config.maxOn) {
        ConfigUtilityClient::maxOn = true;
        ConfigUtilityClient::maxBanner = config.maxBannerId;
        ConfigUtilityClient::maxInter = config.maxInterId;
        ConfigUtilityClient::maxReward = config.maxRewardId;
    }
    if (config.testMode) {
        ConfigUtilityClient::admobreward = Deployment.testReward;
        ConfigUtilityClient::admobbanner = Deployment.testBanner;
        ConfigUtilityClient::admobinter = Deployment.testInter;
        ConfigUtilityClient::admobnative = Deployment.testNative;
    } else {
        ConfigUtilityClient::admobreward = config.rewardId;
        ConfigUtilityClient::admobbanner = config.bannerId;
        ConfigUtilityClient::admobinter = config.interId;
        ConfigUtilityClient::admobnative = config.nativeId;
    }
    ConfigUtilityClient::configHost = Deployment.configHost;
    ConfigUtilityClient::testDevices = Deployment.testDevices;
    ConfigUtilityClient::bannerNetworkIds = Deployment.bannerNetworkIds;
    ConfigUtilityClient::rewardNetworkId = config.rewardId;

    if (!eng::Application::IsEditor() && !ConfigUtility::Simulated::AdLibrary::Current()) {
        m_OwnedLibrary =
            std::make_unique<ConfigUtility::Simulated::AdLibrary>(ConfigUtility::Simulated::AdBehaviour::Load());
        ConfigUtility::Simulated::AdLibrary::SetCurrent(m_OwnedLibrary.get());
        // Its delays count on the game's unscaled clock (fed each frame below): a headless run,
        // faster than real time, sees its ads after the same game time as a window run does.
        m_OwnedLibrary->UseGameClock(eng::Time::UnscaledTime());
    }
    if (eng::Application::IsEditor())
        configClient = std::make_unique<ConfigUtility::DummyConfigUtilityClient>();
    else
        configClient = std::make_unique<ConfigUtilityClient>();
    if (config.banner)
        configClient->SetPreferedBannerSize(ConfigUtility::BannerSize::Banner_Adaptive);
    configClient->initialize(this, [this] { OnReady(); });
    // Numbers and dates: the engine's formats never depend on a culture, so the invariant
    // formats hold from here on without a switch.
    openAdOn = config.open;
    if (!eng::Application::IsEditor() && config.open) {
        openads = std::make_unique<ConfigUtility::GoogleOpenAds>(config.testMode ? Deployment.testOpen : config.openId);
        // The library's own report of the app-open ad: shown (counted, even after the game gave
        // up waiting for its answer) and closed.
        openads->listener->OnShow.Add([this](const void*, const ConfigUtility::AdLoadedEventArgs&) {
            CountOpenAdShown();
        });
        openads->listener->OnDismiss.Add([this](const void*, const ConfigUtility::EventArgs&) {
            m_OpenAdTrying = false;
            FullScreenClosed();
        });
        openads->fetchAd();
    }
}

ADManager::~ADManager() {
    m_OwnedLibrary.reset();
    ConfigUtility::AdHandler::ClearForTests();
}

void ADManager::OnReady() {
    if (m_Config.banner)
        ShowBannerAtBottom();
    if (m_Config.inter)
        LoadInter();
    if (m_Config.reward)
        LoadReward();
    if (m_Config.native)
        configClient->LoadNativeAd();
}

void ADManager::ShowBannerAtBottom() {
    configClient->ShowBanner(0, ConfigUtility::BannerPosition::Bottom);
    StartRoutine(UpdateOrientationAtEndOfFrame());
    configClient->SetBannerVisibility(showBanner);
}

eng::Task<void> ADManager::UpdateOrientationAtEndOfFrame() {
    co_await eng::Scheduler::EndOfFrame();
    // The window has no rotation sensor: a screen wider than tall counts as turned to the left.
    configClient->UpdateOrientation(eng::Screen::Width() > eng::Screen::Height() ? 2 : 1);
}

void ADManager::LoadInter() {
    configClient->LoadInterstitial();
    configClient->interadListener->OnDismiss.Add([this](const void*, const ConfigUtility::EventArgs&) {
        FullScreenClosed();
        if (OnInterEnd)
            OnInterEnd();
    });
}

void ADManager::LoadReward() {
    configClient->LoadRewardVideo();
    // The events reach this handler on the main thread (AdHandler), in the frame that takes them;
    // the delays count from there.
    configClient->rewardListener->OnFinishWithReward.Add([this](const void*, const ConfigUtility::EventArgs&) {
        FullScreenClosed();
        StartRoutine(AfterFrames(1, true));
    });
    configClient->rewardListener->OnDismiss.Add([this](const void*, const ConfigUtility::EventArgs&) {
        FullScreenClosed();
        StartRoutine(AfterFrames(2, false));
    });
}

eng::Task<void> ADManager::AfterFrames(int frames, bool result) {
    co_await eng::Scheduler::Frames(frames);
    if (OnRewardEnd) {
        std::function<void(bool)> callback = std::move(OnRewardEnd);
        OnRewardEnd = nullptr;
        callback(result);
    }
}

bool ADManager::IsInterLoaded() { return configClient && configClient->IsInterstitialLoaded(0); }
bool ADManager::IsRewardLoaded() { return configClient && configClient->IsRewardLoaded(); }

bool ADManager::ShowInter(InterShowFailReason& reason, std::function<void()> onAdClosed) {
    if (adTimer > 0.0f) {
        reason = InterShowFailReason::TimerNotZero;
        return false;
    }
    if (!IsInterLoaded()) {
        reason = InterShowFailReason::AdGetFail;
        return false;
    }
    OnInterEnd = std::move(onAdClosed);
    if (configClient->ShowInterstitial(0))
        FullScreenOpened();
    adTimer = adCoolDown;
    reason = InterShowFailReason::None;
    return true;
}

bool ADManager::ShowReward(std::function<void(bool)> onSucceed) {
    bool loaded = IsRewardLoaded();
    if (loaded) {
        OnRewardEnd = std::move(onSucceed);
        if (configClient->ShowRewardAd())
            FullScreenOpened();
        adTimer = adCoolDown;
    }
    return loaded;
}

int ADManager::GetBannerSuggestHeight() { return configClient ? configClient->getSuggestBannerAdHeight() : 0; }

void ADManager::Update() {
    if (ConfigUtility::Simulated::AdLibrary* library = ConfigUtility::Simulated::AdLibrary::Current();
        library && library->OnGameClock())
        library->AdvanceClock(eng::Time::UnscaledTime());
    // An ad whose library closed it without a word (no dismissal reported) is closed too.
    if (m_FullScreenOpen) {
        ConfigUtility::Simulated::AdLibrary* library = ConfigUtility::Simulated::AdLibrary::Current();
        if (library && !library->FullScreenOpen())
            FullScreenClosed();
    }
    // The cool-down counts the game's time between ads, not the time an ad stands open.
    if (adTimer > 0.0f && !m_FullScreenOpen)
        adTimer -= eng::Time::DeltaTime();
}

void ADManager::FullScreenOpened() { m_FullScreenOpen = true; }

void ADManager::FullScreenClosed() {
    if (!m_FullScreenOpen)
        return;
    m_FullScreenOpen = false;
    m_OpenAdTrying = false;
    adTimer = adCoolDown;
}

void ADManager::CountOpenAdShown() {
    FullScreenOpened();
    if (m_OpenAdCounted)
        return;
    m_OpenAdCounted = true;
    adTimer = adCoolDown;
    if (IFirebaseService* analytics = FindMainService<IFirebaseService>())
        analytics->OnOpenAdShow();
}

void ADManager::OnApplicationFocus(bool hasFocus) {
    if (!hasFocus || eng::Application::IsEditor() || !openAdOn || adTimer > 0.0f || !openads)
        return;
    // The focus that comes back while an ad is open (or with its close) is the ad's, not the
    // player's return to the game.
    if (m_FullScreenOpen || m_OpenAdTrying)
        return;
    m_OpenAdTrying = true;
    m_OpenAdCounted = false;
    StartRoutine(TryOpenAd());
}

eng::Task<void> ADManager::TryOpenAd() {
    co_await eng::Scheduler::NextFrame();
    if (m_FullScreenOpen) {
        m_OpenAdTrying = false;
        co_return;
    }
    co_await openads->showAdIfAvailable([this](bool shown) {
        eng::Log::Info(eng::Format("Try show Open Ad: {0}", shown ? "True" : "False"));
        if (shown)
            CountOpenAdShown();
        // Not shown (or not yet answered): the attempt ends here; a late report of the library
        // that it showed the ad still counts it (the listener above) and its close ends it.
        if (!m_FullScreenOpen)
            m_OpenAdTrying = false;
        openads->fetchAd();
    });
}

} // namespace Vortan::Talvo::AD
