#pragma once
// The advertising service behind IADService: starts the ad manager with this build's ad
// configuration, sets the cool-down from the player's group in the fewer-ads experiment, and
// wraps each rewarded and interstitial show with the reports of its placement and of the player's
// experiment groups. Registered sixth at start-up; the locator owns it.
#include "game/ConfigUtility/ADManager/AdConfig.h"
#include "game/Service/IADService.h"
#include "game/Service/InterShowFailReason.h"

class IFirebaseService;
class IExperimentService;
class IGameService;
class IDataService;

class ADService : public IADService {
public:
    ADService();
    explicit ADService(Vortan::Talvo::AD::ADSettings settings);

    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void Init() override;
    void Start() override;
    void DeInit() override {}

    bool IsRewardLoaded() override;
    void ShowRewardAd(std::function<void()> onSuccess, RewardADType rewardADType) override;
    bool IsInterLoaded() override;
    bool ShowInterstitialAd(std::function<void()> onAdClosed) override;
    void ResetADFree() override;
    void SetADFreeCountDown(int unused) override;
    int GetSuggestBannerHeight() override;

    // The placement word of a rewarded report in a game mode ("bottle", "daily_bottle" ...); empty
    // where the placement sends none.
    static const char* RewardShowWhere(RewardADType type, int gameMode);

    const Vortan::Talvo::AD::ADSettings& Settings() const { return m_Settings; }

private:
    void OnRewardEarned(RewardADType type);

    Vortan::Talvo::AD::ADSettings m_Settings;
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
    IFirebaseService* firebaseService = nullptr;
    IExperimentService* experimentService = nullptr;
    IGameService* gameService = nullptr;
    IDataService* dataService = nullptr;
};
