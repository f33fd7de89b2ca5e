#pragma once
// Recording stand-ins for the services that later builds provide: each writes what happened to
// it into a shared journal ("init IADService", "start IADService", ...) and answers like the
// real one from the caller's side. Header-only, so the utility tests use them too.
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/task/Scheduler.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Service/IADService.h"
#include "game/Service/IAchievementService.h"
#include "game/Service/IDogService.h"
#include "game/Service/IExperimentService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Service/IServiceLocator.h"

namespace standin {

using Journal = std::vector<std::string>;

// The service life cycle of every stand-in: one frame of initialisation, an optional check that
// runs at initialisation (to make lookups), and the start step.
template <class TInterface>
class Recording : public TInterface {
public:
    // The journal must live longer than the service, because only a reference to it is kept. The
    // name ends every entry, so the derived classes pass their interface name and not their class
    // name.
    Recording(Journal& journal, std::string name) : m_Journal(journal), m_Name(std::move(name)) {}

    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    // Needs an earlier SetLocator: the pointer starts as null and is dereferenced here without a
    // check.
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Writes the same entry as InitAsync, so the journal does not tell which of the two ran, and
    // running both leaves two entries.
    void Init() override { Note("init"); }
    void DeInit() override {}
    void Start() override { Note("start"); }
    // The frame wait comes first, so the hook and the entry happen in a later frame and a caller
    // that does not await the task would go on too early. The coroutine uses members after it
    // resumes, so the service must stay alive until the task ends.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress*) override {
        co_await eng::Scheduler::NextFrame();
        // An empty hook is skipped, since calling an empty std::function throws. With a hook
        // installed, the locator must have been set by now.
        if (AtInit)
            AtInit(*m_Locator);
        // Comes after the hook on purpose: when the hook throws, the exception leaves through the
        // task and no "init" entry is written, so the entry stands for an initialisation that
        // succeeded.
        Note("init");
    }

    // Set it before InitAsync gets past its frame wait; it is read once, at that point. An
    // exception thrown here is the way to make this service's initialisation fail.
    std::function<void(Vortan::VFramework::IServiceLocator&)> AtInit;

protected:
    void Note(const std::string& what) { m_Journal.push_back(what + " " + m_Name); }

    Journal& m_Journal;
    std::string m_Name;
    // Not owned, and null until SetLocator is called.
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    // Changed only through SetIsInitialized. A finished InitAsync does not set it, so whoever runs
    // the start-up has to.
    bool m_IsInitialized = false;
};

class AdService : public Recording<IADService> {
public:
    explicit AdService(Journal& journal) : Recording(journal, "IADService") {}
    bool IsRewardLoaded() override { return RewardLoaded; }
    // The success action runs inside this call, before it returns. With no reward loaded it is
    // dropped, not kept for later, and nothing is written to the journal in either case.
    void ShowRewardAd(std::function<void()> onSuccess, RewardADType) override {
        if (RewardLoaded && onSuccess)
            onSuccess();
    }
    bool IsInterLoaded() override { return false; }
    // Reports that nothing was shown and never calls the action it is given.
    bool ShowInterstitialAd(std::function<void()>) override { return false; }
    void ResetADFree() override { Note("cool-down"); }
    int GetSuggestBannerHeight() override { return 0; }
    // Leaves the same "cool-down" entry as ResetADFree, but only this method raises the counter
    // and calls the hook. The counter goes up first, so the hook already sees the new count; the
    // value is passed on and not stored.
    void SetADFreeCountDown(int value) override {
        Note("cool-down");
        ++CoolDownRestarts;
        if (OnCoolDown)
            OnCoolDown(value);
    }

    // False by default, so a test that expects a reward has to switch it on first.
    bool RewardLoaded = false;
    int CoolDownRestarts = 0;
    std::function<void(int)> OnCoolDown;
};

class FirebaseService : public Recording<IFirebaseService> {
public:
    explicit FirebaseService(Journal& journal) : Recording(journal, "IFirebaseService") {}
    // Answers from the public field, which is true from construction, and not from whether
    // InitAsync has run. A test clears the field to play a service that is not ready.
    bool InitDone() const override { return Ready; }
    void SetDebug(bool) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    void LogEvent(Vortan::Firebase::NameProvider, std::vector<Vortan::Firebase::FirebaseParameter>) override {}
    bool Ready = true;

// Makes an override that ignores its arguments and notes its own name: the OnLevelEnd row writes
// "OnLevelEnd IFirebaseService". The parameter types are variadic because a row may have none or
// several, and `override` turns a signature that differs from the interface into a compile error.
#define STANDIN_EVENT(name, ...) \
    void name(__VA_ARGS__) override { Note(#name); }
    STANDIN_EVENT(OnNormalLevelStart, int)
    STANDIN_EVENT(OnNormalLevelWin, int)
    STANDIN_EVENT(OnNormalLevelReset, int)
    STANDIN_EVENT(OnNormalLevelUseTap, int)
    STANDIN_EVENT(OnNormalLevelAddPipe, int)
    STANDIN_EVENT(OnDailyChallengeWin5, int)
    STANDIN_EVENT(OnDailyChallengeWin15, int)
    STANDIN_EVENT(OnDailyChallengeWin30, int)
    STANDIN_EVENT(OnDogLevelWin1, int)
    STANDIN_EVENT(OnDogLevelWin2, int)
    STANDIN_EVENT(OnDogLevelWin3, int)
    STANDIN_EVENT(OnNewUserA)
    STANDIN_EVENT(OnNewUserB)
    STANDIN_EVENT(OnRewardAdShowA, int)
    STANDIN_EVENT(OnRewardAdShowB, int)
    STANDIN_EVENT(OnInterAdShowA)
    STANDIN_EVENT(OnInterAdShowB)
    STANDIN_EVENT(OnNormalWinA, int)
    STANDIN_EVENT(OnNormalWinB, int)
    STANDIN_EVENT(OnHardLevelResetA, int)
    STANDIN_EVENT(OnHardLevelResetB, int)
    STANDIN_EVENT(OnHardLevelAddPipeA, int)
    STANDIN_EVENT(OnHardLevelAddPipeB, int)
    STANDIN_EVENT(OnHardLevelUseTapA, int)
    STANDIN_EVENT(OnHardLevelUseTapB, int)
    STANDIN_EVENT(OnHardLevelUserHintB, int)
    STANDIN_EVENT(OnHardLevelSkipB, int)
    STANDIN_EVENT(OnFirstGetOfferWallAttribution, const std::string&)
    STANDIN_EVENT(OnOfferWallAttributionChanged, const std::string&)
    STANDIN_EVENT(OnGetAttributionPlatform, const std::string&)
    STANDIN_EVENT(OnLevelStart, int)
    STANDIN_EVENT(OnLevelEnd, int, int, int, int)
    STANDIN_EVENT(OnFreeGift, const std::string&, int)
    STANDIN_EVENT(OnRewardShow, const std::string&)
    STANDIN_EVENT(OnOpenAdShow)
    STANDIN_EVENT(OnInterShow, const std::string&, int)
    STANDIN_EVENT(OnLevelRestart, int, int)
    STANDIN_EVENT(OnPropsUse, const std::string&, int)
    STANDIN_EVENT(OnClickSetting)
    STANDIN_EVENT(OnClickShop)
    STANDIN_EVENT(OnChangeBottle, int)
    STANDIN_EVENT(OnBuyBottle, int)
    STANDIN_EVENT(OnChangeBackground, int)
    STANDIN_EVENT(OnBuyBackground, int)
    STANDIN_EVENT(OnClickDailyChallenge, int)
    STANDIN_EVENT(OnDailyStart, const std::string&)
    STANDIN_EVENT(OnClickTrophies)
    STANDIN_EVENT(OnDailyRestart, const std::string&)
    STANDIN_EVENT(OnDailyPropsUse, const std::string&, const std::string&)
    STANDIN_EVENT(OnDailyEnd, const std::string&, const std::string&, const std::string&, int)
    STANDIN_EVENT(OnGetDailyTrophy, const std::string&)
    STANDIN_EVENT(OnDailyRevive, const std::string&, const std::string&)
    STANDIN_EVENT(OnNewLevelTypeSWin, int)
    STANDIN_EVENT(OnNewLevelTypeAWin, int)
    STANDIN_EVENT(OnNewLevelTypeBWin, int)
    STANDIN_EVENT(OnNewLevelTypeSStart, int)
    STANDIN_EVENT(OnNewLevelTypeAStart, int)
    STANDIN_EVENT(OnNewLevelTypeBStart, int)
    STANDIN_EVENT(OnNewLevelTypeSInterShow)
    STANDIN_EVENT(OnNewLevelTypeAInterShow)
    STANDIN_EVENT(OnNewLevelTypeBInterShow)
    STANDIN_EVENT(OnNewLevelTypeSRewardShow)
    STANDIN_EVENT(OnNewLevelTypeARewardShow)
    STANDIN_EVENT(OnNewLevelTypeBRewardShow)
    STANDIN_EVENT(OnLessAdGroupSInterShow)
    STANDIN_EVENT(OnLessAdGroupAInterShow)
    STANDIN_EVENT(OnLessAdGroupSInterFail, InterShowFailReason)
    STANDIN_EVENT(OnLessAdGroupAInterFail, InterShowFailReason)
    STANDIN_EVENT(OnLessAdGroupSRewardShow)
    STANDIN_EVENT(OnLessAdGroupARewardShow)
    STANDIN_EVENT(OnLessAdGroupSNormalWin, int)
    STANDIN_EVENT(OnLessAdGroupANormalWin, int)
    STANDIN_EVENT(OnLessAdGroupSNormalStart, int)
    STANDIN_EVENT(OnLessAdGroupANormalStart, int)
    STANDIN_EVENT(OnPropBuy, PropItemType)
    STANDIN_EVENT(OnPropUse, PropItemType)
    STANDIN_EVENT(OnRewardAdShow, RewardADType)
    STANDIN_EVENT(OnAnyLevelWin)
    STANDIN_EVENT(OnInterShowSuccess)
    STANDIN_EVENT(OnInterShowFail, InterShowFailReason)
    STANDIN_EVENT(OnNewUserNormalLevelWin, int)
    STANDIN_EVENT(OnNewUserNormalLevelStart, int)
    STANDIN_EVENT(OnNoDogGroupSNormalWin, int)
    STANDIN_EVENT(OnNoDogGroupANormalWin, int)
    STANDIN_EVENT(OnNoDogGroupSNormalStart, int)
    STANDIN_EVENT(OnNoDogGroupANormalStart, int)
    STANDIN_EVENT(OnNoDogGroupSInterShow)
    STANDIN_EVENT(OnNoDogGroupAInterShow)
    STANDIN_EVENT(OnNoDogGroupSRewardShow)
    STANDIN_EVENT(OnNoDogGroupARewardShow)
#undef STANDIN_EVENT
};

class ExperimentService : public Recording<IExperimentService> {
public:
    explicit ExperimentService(Journal& journal) : Recording(journal, "IExperimentService") {}

protected:
    // The return type is a reference, so there is no null to hand back for "not found"; a caller
    // that gets here receives an exception instead.
    BaseExperiment& FindExperiment(std::string_view) override { throw std::out_of_range("no experiments here"); }
};

class AchievementService : public Recording<IAchievementService> {
public:
    explicit AchievementService(Journal& journal) : Recording(journal, "IAchievementService") {}
    // Hands out the same member each time, so a change made through the reference is seen by the
    // next caller.
    AchieveSetList_SO& AchieveSetListSO() override { return m_Sets; }
    void GetCupNumber(std::array<int, 3>& cupNums) override { cupNums = {0, 0, 0}; }
    void UpdateAllAchieveSaveData() override {}
    // The type and the amount are dropped: the journal shows that progress was reported and when,
    // not for what or how much.
    void UpdateAchieveProgress(AchieveRequestType, int) override { Note("UpdateAchieveProgress"); }
    void SetAchieveProgress(AchieveRequestType, int) override { Note("SetAchieveProgress"); }
    int ReadyToCollectedNum() override { return 0; }
    void RefreshAllLevelAchieve() override {}
    void RefreshAllDailyAchieve() override {}

private:
    AchieveSetList_SO m_Sets;
};

class DogService : public Recording<IDogService> {
public:
    explicit DogService(Journal& journal) : Recording(journal, "IDogService") {}
    void Update() override {}
    // State and level are constants, so none of the update or speak calls below can unlock the
    // dog.
    DogState dogState() const override { return DogState::Locked; }
    int CurrentDogLevel() const override { return 1; }
    void UpdateDogState() override {}
    void DogFadeIn() override {}
    void DogFadeOut() override {}
    // Returned by reference so that callers can write the flag as well as read it; a written value
    // stays until the next write.
    bool& canPlayPowerlessSE() override { return m_CanPlayPowerlessSE; }
    bool& canWang() override { return m_CanWang; }
    void ResetStarSpeak4Count() override {}
    void ResetLevelSpeak() override {}
    void SpeakPraise1() override {}
    void SpeakPraise2() override {}
    void SpeakEncourage1() override {}
    void SpeakEncourage2() override {}
    void SpeakEncourage3() override {}
    void SpeakStart2() override {}
    void LoadFirstSpeak() override {}
    void InteractWithDog() override {}
    void RegisterDogController(DogControl*) override {}
    void ClearSpeak() override {}
    void RefreshDailyDogState() override {}
    void ResetDogLevelProgress() override {}
    void UpdateDogTextDisplay() override { Note("UpdateDogTextDisplay"); }

private:
    bool m_CanPlayPowerlessSE = false;
    bool m_CanWang = false;
};

} // namespace standin
