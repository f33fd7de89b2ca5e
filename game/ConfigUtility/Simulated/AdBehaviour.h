#pragma once
// How the simulated advertising library behaves: per format whether an ad fills (a seeded
// probability or a scripted list), how long loads and retries take, what a show answers, how a
// rewarded ad ends, the banner height, app-open availability and the faults to inject. Read from
// a JSON file (the data folder's "AdLibraryBehaviour.json", else the shipped one; the
// VW_AD_BEHAVIOUR variable names another file) or filled in by a test.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ConfigUtility::Simulated {

// How a rewarded ad that was watched to its end reports back.
enum class RewardOutcome : int {
    RewardThenDismiss = 0,
    DismissOnly = 1,
    DismissThenReward = 2,
    RewardWithoutDismiss = 3,
    NoCallbacks = 4,
};

struct FormatBehaviour {
    // Chance that a load fills, drawn from the library's seeded random source.
    float Fill = 1.0f;
    // When not empty, the loads take these answers in turn and then keep the last one.
    std::vector<bool> Script;
    int LoadDelayMs = 0;
    // After a failed load the library tries again on its own after this long (negative: never).
    int RetryDelayMs = -1;
    // What the show call answers when an ad is loaded.
    bool ShowResult = true;
};

struct AdBehaviour {
    uint64_t Seed = 20261229;
    FormatBehaviour Interstitial;
    FormatBehaviour Rewarded;
    FormatBehaviour Banner;
    FormatBehaviour Native;
    RewardOutcome Outcome = RewardOutcome::RewardThenDismiss;
    // How long a full-screen ad runs before it counts as watched.
    float WatchSeconds = 5.0f;
    int BannerHeight = 150;
    bool AppOpenAvailable = true;
    // Whether the configuration centre has an update to wait for, and when it reports it
    // (negative: never). The mediation layer likewise, counted from the creation step.
    bool ConfigUpdatePending = true;
    int ConfigUpdateDelayMs = 300;
    int MediationDelayMs = 200;
    // Faults: a creation step that throws ("setMediationInitListener", "onCreate",
    // "getInterstitialAd", "banner", "getUniNativeAd", "onStart", "onResume"), a query or show
    // call that throws ("isLoaded", "showInterAd", "isRewardAdLoaded", "showReward",
    // "bannerIsLoaded", "showAdIfAvailable", "isAdAvailable").
    std::string ThrowAtCreationStep;
    std::vector<std::string> ThrowInCalls;

    // Parses the JSON text; unknown keys are ignored, bad values keep their defaults and are
    // reported in `error`.
    static AdBehaviour FromJson(const std::string& text, std::string* error = nullptr);
    // The file the game reads: VW_AD_BEHAVIOUR, else the data folder's, else the shipped one.
    static AdBehaviour Load();
    static std::optional<AdBehaviour> ReadFile(const std::filesystem::path& path);
};

} // namespace ConfigUtility::Simulated
