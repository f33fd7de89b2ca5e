#pragma once
// The advertising service: rewarded and interstitial advertisements, the banner height and the
// advertising cool-down. Registered sixth at start-up; the locator owns it.
#include <functional>

#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"
#include "game/Service/RewardADType.h"

class IADService : public virtual Vortan::VFramework::IService, public virtual Vortan::VFramework::ICanInitAsync {
public:
    // True when a rewarded advertisement is ready (false before the advertising objects exist).
    // Holds the main thread until the ad library answers, at most 2 s.
    virtual bool IsRewardLoaded() = 0;
    // `onSuccess` runs one frame after the reward is granted; a dismissal without it runs nothing.
    virtual void ShowRewardAd(std::function<void()> onSuccess, RewardADType rewardADType) = 0;
    // True when an interstitial is loaded (holds the main thread like IsRewardLoaded).
    virtual bool IsInterLoaded() = 0;
    // False when none is loaded or the cool-down runs; `onAdClosed` (may be empty) runs when it closes.
    virtual bool ShowInterstitialAd(std::function<void()> onAdClosed) = 0;
    // Restarts the cool-down at its full length.
    virtual void ResetADFree() = 0;
    // Restarts the cool-down at its full length, like ResetADFree; the argument is not used.
    virtual void SetADFreeCountDown(int unused) = 0;
    virtual int GetSuggestBannerHeight() = 0;
};
