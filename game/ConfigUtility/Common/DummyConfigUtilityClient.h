/*
 * Implements the whole client interface with fixed answers, so callers need no separate path when
 * there is no ad library. Plain queries and shows return false at once, while their routine forms
 * share FalseNextFrame and report the same false through the callback one frame later. Calls that
 * would load, place or hide an ad do nothing.
 */
#pragma once
// The ad client where the ad library cannot be reached (the editor setting): start-up completes at
// once, nothing ever loads or shows, no listener event is ever raised, and the banner area keeps
// 150 pixels. The ad manager owns it.
#include "game/ConfigUtility/Common/IConfigUtilityClient.h"

namespace ConfigUtility {

// The listeners add nothing to their interfaces; they exist so that handlers can be added and
// removed as on a real client.
class DummyBannerAdListener : public IBannerAdListener {};
class DummyInterstitialAdListener : public IInterstitialAdListener {};
class DummyRewardVideoAdListener : public IRewardVideoAdListener {};

class DummyConfigUtilityClient : public IConfigUtilityClient {
public:
    // Both height queries return this value, so a layout that reserves room for the banner gets
    // the same height before and after a show.
    static constexpr int BannerHeight = 150;

    void initialize(eng::Component* host, std::function<void()> initializeCallback) override;
    void UpdateOrientation(int) override {}
    int getSuggestBannerAdHeight() override { return BannerHeight; }
    void ShowBanner(int, BannerPosition) override {}
    void SetBannerVisibility(bool) override {}
    void SetBannerVisibility(bool, bool) override {}
    void SetPreferedBannerSize(BannerSize) override {}
    void ForceUpdateBannerPosition(BannerPosition) override {}
    bool IsBannerLoaded() override { return false; }
    // The callback is moved into the routine, which has to be run by the caller; until then no
    // answer arrives.
    eng::Task<void> IsBannerLoadedCo(BoolCallback callback) override { return FalseNextFrame(std::move(callback)); }
    int getCurrentSuggestBannerAdHeight() override { return BannerHeight; }
    void LoadInterstitial() override {}
    bool IsInterstitialLoaded(int) override { return false; }
    eng::Task<void> IsInterstitialLoadedCo(int, BoolCallback callback) override {
        return FalseNextFrame(std::move(callback));
    }
    bool ShowInterstitial(int) override { return false; }
    eng::Task<void> ShowInterstitialCo(int, BoolCallback callback) override { return FalseNextFrame(std::move(callback)); }
    void LoadRewardVideo() override {}
    bool IsRewardLoaded() override { return false; }
    eng::Task<void> IsRewardLoadedCo(BoolCallback callback) override { return FalseNextFrame(std::move(callback)); }
    bool ShowRewardAd() override { return false; }
    eng::Task<void> ShowRewardAdCo(BoolCallback callback) override { return FalseNextFrame(std::move(callback)); }
    void LoadNativeAd() override {}
    bool IsNativeAdLoaded() override { return false; }
    // Null matches IsNativeAdLoaded, which is false here, so callers must check before using the
    // result.
    void* GetValidNativeAd() override { return nullptr; }
    void ReloadNativeAd(void*) override {}
    void CleanUp() override {}

private:
    // Static, with the callback taken by value: the routine holds its own copy and does not touch
    // the client while it waits for the next frame.
    static eng::Task<void> FalseNextFrame(BoolCallback callback);
};

} // namespace ConfigUtility
