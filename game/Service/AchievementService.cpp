/*
 * Keeps all achievements in `working`, a checked copy of the definition asset with the player's
 * saved progress laid over it. Reports arrive as a total (SetAchieveProgress) or as a step
 * (UpdateAchieveProgress); both keep the count from going below zero, call Finish at the target
 * and then write the copy back to the data service's record. The two resets change the same copy
 * and write it back too. Saved progress has to be laid over before the first write-back, because
 * UpdateAllAchieveSaveData overwrites each matching record with what `working` holds.
 */
#include "game/Service/AchievementService.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/task/Scheduler.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserAchieveSaveData.h"
#include "game/Data/UserData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/IDataService.h"
#include "game/Service/IUIService.h"
#include "game/Splash/Splash.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

namespace {

// Every achievement of every set, in display order.
template <class Sets, class Visit>
void ForEach(Sets& sets, Visit visit) {
    // The visitor gets references into `sets`, so what it writes stays there; a `return` inside it
    // skips just the one achievement.
    for (auto& set : sets.achieveSetList)
        for (auto& achievement : set.achieveDataList)
            visit(set, achievement);
}

void SubTitle() {
    if (Splash* splash = Splash::I())
        splash->SetSubTitle();
}

} // namespace

// ---- start-up ---------------------------------------------------------------------------------

AchieveSetList_SO AchievementService::CheckedCopy(const AchieveSetList_SO& asset) {
    AchieveSetList_SO copy;
    for (size_t s = 0; s < asset.achieveSetList.size(); ++s) {
        const AchieveSet& set = asset.achieveSetList[s];
        // The id is compared with the position in the asset, not in the copy. Ids 0, 7, 2 keep
        // sets 0 and 2, and set 2 then sits at index 1 of the copy, so code that searches the copy
        // must go by id and not by index.
        if (set.setID != static_cast<int>(s)) {
            eng::Log::Error("Achievements: set " + std::to_string(set.setID) + " stands at position " +
                            std::to_string(s) + "; it is left out");
            continue;
        }
        // Copied whole to keep the set's other fields, then refilled with the achievements that
        // pass. A set in which none pass is kept with an empty list.
        AchieveSet kept = set;
        kept.achieveDataList.clear();
        for (size_t a = 0; a < set.achieveDataList.size(); ++a) {
            const AchievementData& achievement = set.achieveDataList[a];
            const std::string where = "achievement " + std::to_string(achievement.achieveID) + " of set " +
                                      std::to_string(set.setID);
            if (achievement.achieveID != static_cast<int>(a)) {
                eng::Log::Error("Achievements: " + where + " stands at position " + std::to_string(a) +
                                "; it is left out");
                continue;
            }
            // A target of 0 would already be met by a count of 0, so the first report of its type
            // would finish the achievement.
            if (achievement.achieveRequest.requestAmount < 1) {
                eng::Log::Error("Achievements: " + where + " has the target " +
                                std::to_string(achievement.achieveRequest.requestAmount) + "; it is left out");
                continue;
            }
            kept.achieveDataList.push_back(achievement);
        }
        copy.achieveSetList.push_back(std::move(kept));
    }
    return copy;
}

void AchievementService::ApplySaved(AchieveSetList_SO& sets, const UserAchieveSaveData& saved) {
    // If two records carry the same pair of ids, the later one wins. Negative counts are read as
    // 0.
    for (const UserAchieveData& entry : saved.userAchieveDatas) {
        ForEach(sets, [&](AchieveSet& set, AchievementData& a) {
            if (set.setID != entry.setID || a.achieveID != entry.achieveID)
                return;
            a.isFinished = entry.isFinished;
            a.achieveRequest.finishAmount = entry.finishAmount < 0 ? 0 : entry.finishAmount;
            a.isCollected = entry.isCollected;
            a.finishDate = entry.finishDate;
            a.finishCount = entry.finishCount < 0 ? 0 : entry.finishCount;
            a.isDoneToday = entry.isDoneToday;
        });
    }
}

void AchievementService::LoadDefinitions() {
    std::shared_ptr<AchieveSetList_SO> asset;
    // Both Init and InitAsync come through here, so the loader is registered just when there is
    // none yet.
    if (!eng::Resources::HasLoader<AchieveSetList_SO>())
        eng::Resources::RegisterDataAsset<AchieveSetList_SO>("achievement definitions");
    if (eng::Resources::Exists<AchieveSetList_SO>(DefinitionsPath))
        asset = eng::Resources::Load<AchieveSetList_SO>(DefinitionsPath);
    if (!asset) {
        eng::Log::Error(std::string("Achievements: the definitions \"") + DefinitionsPath + "\" cannot be read");
        // With an empty list the reports and resets still run; they find nothing to visit.
        working = {};
    } else {
        working = CheckedCopy(*asset);
    }
    // The data service read its records before this service was registered; the day-change
    // check of the start steps then resets this state, and its resets are saved.
    dataService = FindMainService<IDataService>();
    if (dataService) {
        ApplySaved(working, dataService->AchieveSaveData());
        // Tells Start that the saved progress is already in place. If the data service was not
        // found here, Start does this step itself.
        savedApplied = true;
    }
}

void AchievementService::CreateToast() {
    IUIService* ui = FindMainService<IUIService>();
    Vortan::UI::IUIManager* manager = Vortan::UI::UIManager::I();
    // Without the UI service or the manager there is no layer and so no toast; Popup() then gives
    // null and Finish records the achievement without showing anything.
    eng::Canvas* layer = (ui && manager) ? manager->GetCustomLayerCanvas(LayerName, LayerSortOrder, "UI") : nullptr;
    if (!layer)
        return;
    root = dynamic_cast<eng::RectTransform*>(layer->GetTransform());
    if (!eng::Resources::HasTemplate(ToastPath)) {
        eng::Log::Error(std::string("Achievements: the toast \"") + ToastPath + "\" is missing");
        return;
    }
    if (eng::SceneObject* toast = eng::Resources::Instantiate(ToastPath, layer->GetSceneObject()))
        UsePopup(toast->GetComponent<AchieveFinishHintPopup>());
}

void AchievementService::UsePopup(AchieveFinishHintPopup* toast) { popupObject = eng::Handle<AchieveFinishHintPopup>(toast); }

void AchievementService::Init() {
    LoadDefinitions();
    CreateToast();
}

// The same two steps as Init in the same order, with a frame's wait after each splash call.
eng::Task<void> AchievementService::InitAsync(Vortan::VFramework::IProgress*) {
    SubTitle(); // loading the achievements
    co_await eng::Scheduler::NextFrame();
    LoadDefinitions();
    SubTitle(); // the finish toast's layer
    co_await eng::Scheduler::NextFrame();
    SubTitle(); // the finish toast
    co_await eng::Scheduler::NextFrame();
    CreateToast();
}

void AchievementService::Start() {
    dataService = FindMainService<IDataService>();
    if (!dataService)
        return;
    if (!savedApplied) {
        ApplySaved(working, dataService->AchieveSaveData());
        savedApplied = true;
    }
    const ShopData& shop = dataService->ShopData();
    // These are totals, not steps, so setting them at every start does not add up. One is taken
    // off each: Level 12 gives a progress of 11, and a single unlocked skin gives 0.
    SetAchieveProgress(AchieveRequestType::HighestLevel, dataService->UserData().Level - 1);
    SetAchieveProgress(AchieveRequestType::UnlockPipeSkin, shop.GetUnlockedSkinCount() - 1);
    SetAchieveProgress(AchieveRequestType::UnlockBackground, shop.GetUnlockedBackgroundCount() - 1);
}

AchieveFinishHintPopup* AchievementService::Popup() const { return popupObject.Get(); }

// ---- reports ----------------------------------------------------------------------------------

void AchievementService::Finish(AchievementData& a) {
    // An overshoot is cut back to the target, so 7 of 5 is kept as 5. A repeatable achievement
    // keeps the surplus, which can count towards its next round.
    if (a.achieveRefreshType != AchieveRefreshType::Repeatable)
        a.achieveRequest.finishAmount = a.achieveRequest.requestAmount;
    // UpdateAchieveProgress can bring a repeatable achievement here again while it is still
    // finished; it then gets no second toast and keeps its first date.
    if (a.isFinished)
        return;
    a.isFinished = true;
    a.finishDate = eng::Clock::Now().ToString("yyyy-MM-dd");
    if (AchieveFinishHintPopup* popup = Popup()) {
        // The popup is given the address of the entry inside `working`. Replacing `working`, as
        // LoadDefinitions does, ends the life of that entry.
        popup->EnqueueData(&a);
        popup->Show(true);
    }
    V::RedDot::RedDotSystem::I().NotifyAll(RedDotType::Achievement);
}

void AchievementService::SetAchieveProgress(AchieveRequestType type, int amount) {
    ForEach(working, [&](AchieveSet&, AchievementData& a) {
        // Finished achievements are passed over here, repeatable ones included;
        // UpdateAchieveProgress does go on counting those.
        if (a.isFinished || a.achieveRequest.requestType != type)
            return;
        // For a repeatable achievement the rounds already counted are taken off the total: with a
        // target of 10 and a finishCount of 2, a total of 25 leaves 5, and a total of 18 gives -2,
        // which becomes 0. The wide type keeps the product from overflowing an int.
        long long value = amount;
        if (a.achieveRefreshType == AchieveRefreshType::Repeatable)
            value -= static_cast<long long>(a.achieveRequest.requestAmount) * a.finishCount;
        a.achieveRequest.finishAmount = value < 0 ? 0 : static_cast<int>(value);
        if (a.achieveRequest.finishAmount >= a.achieveRequest.requestAmount)
            Finish(a);
    });
    UpdateAllAchieveSaveData();
}

void AchievementService::UpdateAchieveProgress(AchieveRequestType type, int changeAmount) {
    ForEach(working, [&](AchieveSet&, AchievementData& a) {
        if ((a.isFinished && a.achieveRefreshType != AchieveRefreshType::Repeatable) ||
            a.achieveRequest.requestType != type)
            return;
        // Added in the wide type, then held between 0 and INT32_MAX, so a large step cannot wrap
        // round and a negative one cannot take the count below zero.
        long long value = static_cast<long long>(a.achieveRequest.finishAmount) + changeAmount;
        if (value > INT32_MAX)
            value = INT32_MAX;
        a.achieveRequest.finishAmount = value < 0 ? 0 : static_cast<int>(value);
        // Set by a report of any size. RefreshAllDailyAchieve reads it for DailyContinue
        // achievements and zeroes finishCount where it is still false.
        a.isDoneToday = true;
        if (a.achieveRequest.finishAmount >= a.achieveRequest.requestAmount)
            Finish(a);
    });
    UpdateAllAchieveSaveData();
}

void AchievementService::UpdateAllAchieveSaveData() {
    if (!dataService)
        dataService = FindMainService<IDataService>();
    if (!dataService)
        return;
    // A reference to the data service's own list, so the writes below change the record itself.
    // Records that match nothing in `working` stay as they are.
    std::vector<UserAchieveData>& saved = dataService->AchieveSaveData().userAchieveDatas;
    ForEach(working, [&](AchieveSet& set, AchievementData& a) {
        UserAchieveData* entry = nullptr;
        for (UserAchieveData& e : saved)
            if (e.setID == set.setID && e.achieveID == a.achieveID) {
                entry = &e;
                break;
            }
        // An achievement without a record gets one at the end of the list. Adding can move the
        // whole vector, so `entry` is searched for afresh for each achievement and must not be
        // kept from one to the next.
        if (!entry)
            entry = &saved.emplace_back(set.setID, a.achieveID);
        entry->finishAmount = a.achieveRequest.finishAmount;
        entry->isFinished = a.isFinished;
        entry->isCollected = a.isCollected;
        entry->finishDate = a.finishDate;
        entry->finishCount = a.finishCount;
        entry->isDoneToday = a.isDoneToday;
    });
}

void AchievementService::GetCupNumber(std::array<int, 3>& cupNums) {
    cupNums = {0, 0, 0};
    ForEach(working, [&](AchieveSet&, AchievementData& a) {
        const int rarity = static_cast<int>(a.achieveRarity);
        // Keeps a rarity outside 0 to 2 from writing past the array. The cups add up finishCount,
        // so an achievement completed three times gives three.
        if (rarity >= 0 && rarity < 3)
            cupNums[rarity] += a.finishCount;
    });
}

int AchievementService::ReadyToCollectedNum() {
    int n = 0;
    ForEach(working, [&](AchieveSet&, AchievementData& a) { n += a.WaitsToBeCollected() ? 1 : 0; });
    return n;
}

// ---- resets -----------------------------------------------------------------------------------

void AchievementService::RefreshAllDailyAchieve() {
    // Fetched before the loop because the loop pays coins straight into the user data; without the
    // service no coins are paid.
    if (!dataService)
        dataService = FindMainService<IDataService>();
    ForEach(working, [&](AchieveSet&, AchievementData& a) {
        if (a.achieveRefreshType == AchieveRefreshType::Daily) {
            // Asked before the flags below are cleared, while they still describe the day that has
            // ended.
            if (a.WaitsToBeCollected()) {
                // Paid on the player's behalf; nothing flies and nothing is counted as earned.
                a.finishCount += 1;
                if (dataService && a.achieveReward.rewardType == AchieveRewardType::Coins)
                    dataService->UserData().Coins += a.achieveReward.rewardAmount;
            }
            a.isFinished = false;
            a.isCollected = false;
            a.achieveRequest.finishAmount = 0;
        } else if (a.achieveRefreshType == AchieveRefreshType::DailyContinue) {
            // A streak with finishCount 4 stays at 4 if something was reported since the last
            // reset, and falls to 0 if not. The flag is then cleared for the new day; the progress
            // count itself is not touched.
            if (!a.isDoneToday)
                a.finishCount = 0;
            a.isDoneToday = false;
        }
    });
    // Kept with the coins it paid: a relaunch before the next report must not pay again.
    UpdateAllAchieveSaveData();
}

void AchievementService::RefreshAllLevelAchieve() {
    ForEach(working, [&](AchieveSet&, AchievementData& a) {
        if (a.achieveRefreshType == AchieveRefreshType::LevelRepeat) {
            // An achievement whose reward is still waiting is left as it stands, so the reward is
            // not lost; a later refresh, once it has been collected, starts it over. The `return`
            // leaves just this visit.
            if (a.WaitsToBeCollected())
                return;
            a.achieveRequest.finishAmount = 0;
            a.isFinished = false;
            a.isCollected = false;
        } else if (a.achieveRefreshType == AchieveRefreshType::LevelOnce && !a.isFinished) {
            // Progress must be made within one level: 3 of 5 goes back to 0 at the refresh, while
            // a finished achievement keeps its state for good.
            a.achieveRequest.finishAmount = 0;
        }
    });
    UpdateAllAchieveSaveData();
}
