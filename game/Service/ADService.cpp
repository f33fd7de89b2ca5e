/*
 * Passes the game's ad calls on to ADManager and reports how they went. Init gives the manager its
 * deployment and configuration and attaches the screens that draw the ads; Start then looks up the
 * other services and sets the cool-down. Until Start has run those service pointers are null, and
 * afterwards each may still be null, so every report checks for the one it needs. An ad can be
 * shown and its reward paid without them; just the reports are dropped.
 */
#include "game/Service/ADService.h"

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/ConfigUtility/ADManager/ADManager.h"
#include "game/Experiment/ExperimentAnalytics.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Service/GameMode.h"
#include "game/Service/IDataService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IGameService.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"
#include "game/GamePlay/BoardServices.h"
#include "game/UI/UIForms/ADShowUIForm.h"

using Vortan::Talvo::AD::ADManager;

namespace {

// A row of this build's start-up that is not built yet leaves its service missing; the ad
// service then works without it (and says so) rather than stopping the start-up.
template <class T>
T* Fetch(const char* name) {
    T* service = FindMainService<T>();
    if (!service)
        eng::Log::Warning(std::string("ADService: ") + name + " is not in this build");
    return service;
}

} // namespace

ADService::ADService() : ADService(Vortan::Talvo::AD::ADSettings::Load()) {}

ADService::ADService(Vortan::Talvo::AD::ADSettings settings) : m_Settings(std::move(settings)) {}

// Ends in the same Init as the synchronous path; the difference is the log line and one frame's
// wait before it.
eng::Task<void> ADService::InitAsync(Vortan::VFramework::IProgress*) {
    eng::Log::Info("初始化广告库");
    co_await eng::Scheduler::NextFrame();
    Init();
}

void ADService::Init() {
    // Deployment is a static member, so it can be written before this method asks for the instance
    // and hands it the configuration.
    ADManager::Deployment = m_Settings.Deployment;
    ADManager& manager = ADManager::Instance();
    manager.Init(m_Settings.Config);
    // The full-screen ads and the banner are drawn by the game's own screens.
    if (auto* library = ConfigUtility::Simulated::AdLibrary::Current()) {
        // Without a current library neither the presenter nor the banner listener is attached.
        ADShowUIForm::InstallPresenter(*library);
        if (manager.configClient && manager.configClient->bannerListener)
            manager.configClient->bannerListener->OnSuccess.Add([](const void*, const ConfigUtility::EventArgs&) {
                // The manager is looked up when the banner arrives instead of being captured; if
                // there is none by then, no strip is shown.
                if (ADManager* ads = ADManager::InstanceOrNull())
                    ADBannerUIForm::ShowStrip(ads->configClient->getCurrentSuggestBannerAdHeight());
            });
    }
}

void ADService::Start() {
    firebaseService = Fetch<IFirebaseService>("IFirebaseService");
    experimentService = Fetch<IExperimentService>("IExperimentService");
    gameService = Fetch<IGameService>("IGameService");
    dataService = Fetch<IDataService>("IDataService");
    // The running timer keeps its value; only the length changes.
    bool groupA = ExperimentAnalytics::GroupOf<LessAdExperiment>(experimentService) == ExperimentGroup::A;
    // Any group other than A gets the shorter value of 30.
    ADManager::Instance().SetAdCoolDown(groupA ? 60 : 30);
}

bool ADService::IsRewardLoaded() { return ADManager::Instance().IsRewardLoaded(); }
bool ADService::IsInterLoaded() { return ADManager::Instance().IsInterLoaded(); }
void ADService::ResetADFree() { ADManager::Instance().ResetTimer(); }
// The number is ignored: this does exactly what ResetADFree does.
void ADService::SetADFreeCountDown(int) { ADManager::Instance().ResetTimer(); }
int ADService::GetSuggestBannerHeight() { return ADManager::Instance().GetBannerSuggestHeight(); }

void ADService::ShowRewardAd(std::function<void()> onSuccess, RewardADType rewardADType) {
    eng::Log::Info("Try Show RewardAD");
    eng::Log::Info(std::string("RewardAD Type: ") + RewardADTypeName(rewardADType));
    // The callback keeps a raw `this`, so the service has to live until the manager has answered.
    // An answer of false ends here, with neither reward nor report.
    ADManager::Instance().ShowReward([this, onSuccess = std::move(onSuccess), rewardADType](bool earned) {
        if (!earned)
            return;
        // The player is paid before anything is reported, so a missing report service cannot cost
        // the reward.
        if (onSuccess)
            onSuccess();
        OnRewardEarned(rewardADType);
    });
}

void ADService::OnRewardEarned(RewardADType type) {
    if (!firebaseService)
        return;
    if (experimentService)
        ExperimentAnalytics::RewardGranted(*firebaseService, *experimentService);
    firebaseService->OnRewardAdShow(type);
    // With no game service the mode counts as Normal, so an undo reward is then reported as "undo"
    // and not "daily_undo".
    int mode = gameService ? static_cast<int>(gameService->GameMode()) : static_cast<int>(GameMode::Normal);
    // An empty word means the placement has no report in this mode; OnRewardAdShow above has been
    // sent all the same.
    if (const char* where = RewardShowWhere(type, mode); where && *where)
        firebaseService->OnRewardShow(where);
}

// The item placements depend on the mode: GetTapItem gives "tap" in Normal, "daily_tap" in
// DailyChallenge and an empty string in any other. GetShowAnswerItem and DailyChallengeRevive have
// a word just for DailyChallenge, while the gift, calendar and shop placements ignore the mode.
// The result is never null, and it points to a literal, so the caller must not free it.
const char* ADService::RewardShowWhere(RewardADType type, int gameMode) {
    const bool daily = gameMode == static_cast<int>(GameMode::DailyChallenge);
    const bool normal = gameMode == static_cast<int>(GameMode::Normal);
    switch (type) {
    case RewardADType::GetAddPipeItem:
        return daily ? "daily_bottle" : normal ? "bottle" : "";
    case RewardADType::GetTapItem:
        return daily ? "daily_tap" : normal ? "tap" : "";
    case RewardADType::GetUndoItem:
        return daily ? "daily_undo" : normal ? "undo" : "";
    case RewardADType::GetShowAnswerItem:
        return daily ? "daily_hint" : "";
    case RewardADType::NormalLevelEndGetGift:
        return "free_gift";
    case RewardADType::DailyChallengeCalendarUnlock:
        return "unlock_challenge";
    case RewardADType::DailyChallengeRevive:
        return daily ? "daily_revive" : "";
    case RewardADType::ShopGetCoin:
        return "shop_coins";
    default:
        return "";
    }
}

bool ADService::ShowInterstitialAd(std::function<void()> onAdClosed) {
    eng::Log::Info("Try Show InterAD");
    InterShowFailReason reason = InterShowFailReason::None;
    // The manager takes over onAdClosed and fills in `reason`. This method does not run the
    // callback itself, so a caller that gets false back must carry on from the return value.
    bool shown = ADManager::Instance().ShowInter(reason, std::move(onAdClosed));
    if (!firebaseService)
        return shown;
    if (!shown) {
        firebaseService->OnInterShowFail(reason);
        if (experimentService)
            ExperimentAnalytics::InterstitialRefused(*firebaseService, *experimentService, reason);
        return false;
    }
    if (experimentService)
        ExperimentAnalytics::InterstitialShown(*firebaseService, *experimentService);
    // The level is sent as 0 when there is no data service.
    firebaseService->OnInterShow(" ", dataService ? dataService->UserData().Level : 0);
    firebaseService->OnInterShowSuccess();
    return true;
}
