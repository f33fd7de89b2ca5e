#pragma once
// The achievement service (IAchievementService): keeps every achievement with its progress in
// a working copy of the definitions, takes the progress reports, finishes achievements (a toast
// and the badge for each new finish) and mirrors the progress into the save record after every
// change. Saved progress is applied when the service initialises, before the day-change check
// of the start steps, so a new day found at start-up resets the saved state. Created once at
// start-up; the locator owns it.
#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Achievement/AchieveSetList_SO.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IAchievementService.h"

class IDataService;
class UserAchieveSaveData;
namespace eng {
class RectTransform;
}

class AchievementService : public Vortan::VFramework::AbstractService, public IAchievementService {
public:
    static constexpr const char* DefinitionsPath = "ScriptableObject/AchieveSetListData";
    static constexpr const char* ToastPath = "Prefab/AchieveFinishHintPopup";
    static constexpr const char* LayerName = "achieve";
    static constexpr int LayerSortOrder = 101;

    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void Init() override;
    void Start() override;

    AchieveSetList_SO& AchieveSetListSO() override { return working; }
    void UpdateAchieveProgress(AchieveRequestType achieveRequestType, int changeAmount) override;
    void SetAchieveProgress(AchieveRequestType achieveRequestType, int amount) override;
    void GetCupNumber(std::array<int, 3>& cupNums) override;
    void UpdateAllAchieveSaveData() override;
    int ReadyToCollectedNum() override;
    void RefreshAllDailyAchieve() override;
    void RefreshAllLevelAchieve() override;

    // The definitions as the service keeps them: those with an id other than their position or
    // a target below 1 are dropped (and logged), so nothing lands on the wrong achievement.
    static AchieveSetList_SO CheckedCopy(const AchieveSetList_SO& asset);
    // The saved progress copied onto the working copy, entries found by their ids; entries of
    // sets or achievements that do not exist are left alone.
    static void ApplySaved(AchieveSetList_SO& sets, const UserAchieveSaveData& saved);

    AchieveFinishHintPopup* Popup() const;
    // The toast the finishes go to (the one made from its template at initialisation).
    void UsePopup(AchieveFinishHintPopup* toast);

private:
    void LoadDefinitions();
    void CreateToast();
    void Finish(AchievementData& achievement);

    AchieveSetList_SO working;
    eng::RectTransform* root = nullptr;
    eng::Handle<AchieveFinishHintPopup> popupObject;
    IDataService* dataService = nullptr;
    bool savedApplied = false;
};
