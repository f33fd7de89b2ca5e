#pragma once
// The advertising service until the advertising library is wired in: no rewarded advertisement
// is ever loaded (so the screens show "hint_noad"), no interstitial shows, and every call is
// kept in order for tests and logs. Registered on the advertising row; the locator owns it.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/task/Scheduler.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IADService.h"

class RecordingADService : public Vortan::VFramework::AbstractService, public IADService {
public:
    // What a test may change: a loaded rewarded advertisement that grants its reward, and an
    // interstitial that shows.
    bool RewardLoaded = false;
    bool GrantReward = true;
    bool InterstitialShows = false;
    std::vector<std::string> Calls;
    std::vector<RewardADType> Placements;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override { co_return; }

    bool IsRewardLoaded() override {
        Calls.push_back("IsRewardLoaded");
        return RewardLoaded;
    }
    // A granted reward runs `onSuccess` one frame later, as the advertising library's does.
    void ShowRewardAd(std::function<void()> onSuccess, RewardADType rewardADType) override {
        eng::Log::Info("Try Show RewardAD");
        eng::Log::Info("RewardAD Type: " + std::to_string(static_cast<int>(rewardADType)));
        Calls.push_back("ShowRewardAd");
        Placements.push_back(rewardADType);
        if (!RewardLoaded || !GrantReward || !onSuccess)
            return;
        eng::Scheduler::Current().Start(RunNextFrame(std::move(onSuccess)));
    }
    bool ShowInterstitialAd(std::function<void()> onAdClosed) override {
        eng::Log::Info("Try Show InterAD");
        Calls.push_back("ShowInterstitialAd");
        if (!InterstitialShows)
            return false;
        if (onAdClosed)
            onAdClosed();
        return true;
    }
    int GetSuggestBannerHeight() override { return 0; }
    void SetADFreeCountDown(int) override { Calls.push_back("SetADFreeCountDown"); }

private:
    static eng::Task<void> RunNextFrame(std::function<void()> action) {
        co_await eng::Scheduler::NextFrame();
        action();
    }
};
