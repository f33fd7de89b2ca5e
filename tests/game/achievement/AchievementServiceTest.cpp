// The achievement service: delta and absolute reports by refresh type, finishing (pinned, toast
// and badge once), the day and level resets, the saved progress at start-up (before the day
// change, so a daily paid on the player's behalf is paid once) and definitions it must refuse.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/Engine.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ManualClock.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/LocalizedText.h"
#include "game/Achievement/AchieveCollect.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Data/UserData.h"
#include "game/Manager/DailyManager.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/Service/AchievementService.h"
#include "game/Service/IDataService.h"
#include "game/Service/MainServiceLocator.h"
#include "tests/game/startup/DataOnlySteps.h"
#include "tests/support/StartServices.h"
#include "tests/support/TestSupport.h"

namespace {

using RT = AchieveRequestType;

// Builds one definition and leaves the other fields at their defaults. The id has to equal the
// position in its set, or CheckedCopy drops the definition. The toast tests rely on the name being
// "name" followed by the id.
AchievementData Def(int id, RT type, AchieveRefreshType refresh, int target, int reward = 50,
                    AchieveRarity rarity = AchieveRarity::Bronze) {
    AchievementData a;
    a.achieveID = id;
    a.achieveRefreshType = refresh;
    a.achieveRarity = rarity;
    a.achieveName = "name" + std::to_string(id);
    a.achieveReward.rewardAmount = reward;
    a.achieveRequest.requestType = type;
    a.achieveRequest.requestAmount = target;
    return a;
}

// Runs the real services over a temporary folder and a clock fixed at noon on 14 March 2026. SetUp
// only registers the start steps, so each test has to call Start or StartWith before it touches
// the service or the data.
class Achievements : public ::testing::Test {
protected:
    void SetUp() override {
        // Red dot state outlives a single test, so it is cleared here as well as in TearDown.
        V::RedDot::RedDotSystem::ResetForTests();
        clock.Set(eng::DateTime(2026, 3, 14, 12, 0, 0));
        // The global clock now points at a fixture member, set before the engine and services
        // exist so that they see the fixed date. TearDown takes the pointer back before the member
        // is destroyed.
        eng::Clock::Set(&clock);
        engine = std::make_unique<eng::Engine>();
        startup::DataOnlySteps(temp.Path());
        MainServiceLocator::Provide<IDailyService>(12, "DailyManager", [] { return std::make_shared<DailyManager>(); });
        MainServiceLocator::Provide<IAchievementService>(15, "AchievementService", [this] {
            auto s = std::make_shared<AchievementService>();
            // The service locator shares ownership; the fixture keeps only a raw pointer. The
            // factory runs again on each start, so after a relaunch the pointer refers to the new
            // instance.
            service = s.get();
            return s;
        });
    }
    void TearDown() override {
        // The services go first, while the engine and the clock they were started with still
        // exist.
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        V::RedDot::RedDotSystem::ResetForTests();
        engine.reset();
        eng::Clock::Set(nullptr);
    }
    // The real start-up of the data, day-change and achievement rows.
    void Start() { ASSERT_TRUE(vw::test::StartServices(*engine)); }
    // Started, then working on `sets` in place of the shipped definitions.
    void StartWith(std::vector<AchieveSet> sets) {
        // The start has to come first: the service pointer is null until then, and the start-up
        // brings in the shipped definitions that are replaced below.
        Start();
        AchieveSetList_SO list;
        list.achieveSetList = std::move(sets);
        // The list passes through the same check as the shipped one, so a bad definition in a test
        // is dropped here and shifts what At finds.
        service->AchieveSetListSO() = AchievementService::CheckedCopy(list);
    }
    static AchieveSet Set(int id, std::vector<AchievementData> list) {
        AchieveSet s;
        s.setID = id;
        s.achieveDataList = std::move(list);
        return s;
    }
    // Looks up by position, which equals the id for lists that passed CheckedCopy, and does not
    // check the range. The reference points into the service's list, so it must be fetched again
    // after a restart or a replaced list.
    AchievementData& At(int set, int a) { return service->AchieveSetListSO().achieveSetList[set].achieveDataList[a]; }
    IDataService& Data() { return *MainServiceLocator::I().GetService<IDataService>(); }
    // Finds the save record by its two ids, as records need not be in the order of the
    // definitions. Gives null when there is none; the pointer holds only while the record list
    // does not change.
    const UserAchieveData* Saved(int set, int a) {
        for (const UserAchieveData& e : Data().AchieveSaveData().userAchieveDatas)
            if (e.setID == set && e.achieveID == a)
                return &e;
        return nullptr;
    }
    // A toast under the scene to count what the finishes queue.
    AchieveFinishHintPopup* Toast() {
        // The scene owns this object. Tests that use it run no frames afterwards, so nothing
        // leaves the queue and its length equals the number of finishes announced.
        eng::SceneObject* go = eng::Scene::Current().CreateObject<eng::Transform>("Toast");
        auto* toast = go->AddComponent<AchieveFinishHintPopup>();
        service->UsePopup(toast);
        return toast;
    }

    vw::test::TempDir temp;
    eng::ManualClock clock;
    std::unique_ptr<eng::Engine> engine;
    AchievementService* service = nullptr;
};

TEST_F(Achievements, TheShippedDefinitionsCoverEveryKindAndAreAllKept) {
    Start();
    const AchieveSetList_SO& sets = service->AchieveSetListSO();
    std::set<int> types, refresh, rarity;
    size_t count = 0;
    for (size_t s = 0; s < sets.achieveSetList.size(); ++s) {
        // A set dropped from the middle would pull the later ones forward, and their ids would no
        // longer match their index.
        EXPECT_EQ(sets.achieveSetList[s].setID, static_cast<int>(s)) << "nothing was left out";
        for (const AchievementData& a : sets.achieveSetList[s].achieveDataList) {
            types.insert(static_cast<int>(a.achieveRequest.requestType));
            refresh.insert(static_cast<int>(a.achieveRefreshType));
            rarity.insert(static_cast<int>(a.achieveRarity));
            ++count;
        }
    }
    // Distinct kinds found in the shipped definitions, so these three numbers have to follow when
    // a kind is added there or taken away.
    EXPECT_EQ(types.size(), 35u);
    EXPECT_EQ(refresh.size(), 6u);
    EXPECT_EQ(rarity.size(), 3u);
    // No progress was reported, so the start alone must have made one record for each definition.
    EXPECT_EQ(Data().AchieveSaveData().userAchieveDatas.size(), count) << "the start step saved every one";
}

TEST_F(Achievements, ARepeatableCarriesItsSurplusThroughCollects) {
    StartWith({Set(0, {Def(0, RT::FinishLevel, AchieveRefreshType::Repeatable, 10)})});
    AchieveFinishHintPopup* toast = Toast();
    service->UpdateAchieveProgress(RT::FinishLevel, 8);
    service->UpdateAchieveProgress(RT::FinishLevel, 15);
    AchievementData& a = At(0, 0);
    // A repeatable is not pinned to its target: 8 + 15 = 23 stays, enough for two collects at a
    // target of 10.
    EXPECT_EQ(a.achieveRequest.finishAmount, 23);
    EXPECT_TRUE(a.isFinished);
    EXPECT_EQ(toast->QueueCount(), 1u) << "one finish, one toast";

    // Each collect returns the reward and takes one target off the progress: 23 to 13, which is
    // still finished, then 13 to 3, which is not.
    EXPECT_EQ(AchieveCollect::Collect(a), 50);
    EXPECT_EQ(a.achieveRequest.finishAmount, 13);
    EXPECT_TRUE(a.WaitsToBeCollected());
    AchieveCollect::Collect(a);
    EXPECT_EQ(a.achieveRequest.finishAmount, 3);
    EXPECT_FALSE(a.isFinished);
    EXPECT_EQ(a.finishCount, 2);

    // An absolute report takes the finishes paid off: 12 - 5 x 2 at a target of 5.
    a.achieveRequest.requestAmount = 5;
    service->SetAchieveProgress(RT::FinishLevel, 12);
    EXPECT_EQ(a.achieveRequest.finishAmount, 2);
    EXPECT_EQ(Saved(0, 0)->finishAmount, 2) << "every report saves";
}

TEST_F(Achievements, AFinishPinsTheTargetAndAnnouncesOnce) {
    StartWith({Set(0, {Def(0, RT::UseTools_Tap, AchieveRefreshType::Onetime, 3)})});
    AchieveFinishHintPopup* toast = Toast();
    service->UpdateAchieveProgress(RT::UseTools_Tap, 2);
    // 2 + 4 = 6 passes the target of 3, and a one-time achievement keeps none of the surplus.
    service->UpdateAchieveProgress(RT::UseTools_Tap, 4);
    AchievementData& a = At(0, 0);
    EXPECT_EQ(a.achieveRequest.finishAmount, 3) << "pinned to the target";
    EXPECT_EQ(a.finishDate, "2026-03-14");
    // Once finished, reports in either direction change nothing: no second toast, and no way back
    // below the target.
    service->UpdateAchieveProgress(RT::UseTools_Tap, 1);
    service->UpdateAchieveProgress(RT::UseTools_Tap, -1) /* the tap cancelled after the finish */;
    EXPECT_EQ(a.achieveRequest.finishAmount, 3);
    EXPECT_TRUE(a.isFinished);
    EXPECT_EQ(toast->QueueCount(), 1u);
    EXPECT_EQ(service->ReadyToCollectedNum(), 1);
}

TEST_F(Achievements, DeltaReportsNeverGoBelowZeroAndMarkTheDay) {
    StartWith({Set(0, {Def(0, RT::UseTools_Tap, AchieveRefreshType::DailyContinue, 5)})});
    AchievementData& a = At(0, 0);
    struct Step { int change; int expect; };
    // The steps build on each other: 0 - 1 stays at 0, then up to 1, back to 0, and a change of 0
    // leaves it there.
    for (Step step : {Step{-1, 0}, Step{1, 1}, Step{-1, 0}, Step{0, 0}}) {
        // Cleared on each pass, so that each report has to set the mark itself, even one that
        // leaves the progress unchanged.
        a.isDoneToday = false;
        service->UpdateAchieveProgress(RT::UseTools_Tap, step.change);
        EXPECT_EQ(a.achieveRequest.finishAmount, step.expect) << step.change;
        EXPECT_TRUE(a.isDoneToday) << "every delta report marks the day, " << step.change;
    }
}

TEST_F(Achievements, TheDayResetPaysAnUncollectedDailyAndClearsItsType) {
    StartWith({Set(0, {Def(0, RT::FinishDailyChallenge, AchieveRefreshType::Daily, 1),
                       Def(1, RT::FinishDailyChallenge, AchieveRefreshType::Daily, 1),
                       Def(2, RT::FinishLevel, AchieveRefreshType::DailyContinue, 1),
                       Def(3, RT::UseRestart, AchieveRefreshType::DailyContinue, 1),
                       Def(4, RT::UseRestart, AchieveRefreshType::Onetime, 1)})});
    // One report reaches every definition of its kind, so both dailies finish here; only the
    // second is collected by hand.
    service->UpdateAchieveProgress(RT::FinishDailyChallenge, 1);
    AchieveCollect::Collect(At(0, 1));
    At(0, 2).finishCount = 4; // not reported today: starts over
    // The count stands for a streak of four days. The report on the next line marks this one as
    // done today, while definition 2 gets no report.
    At(0, 3).finishCount = 4;
    service->UpdateAchieveProgress(RT::UseRestart, 1);
    // Read after the collect above, so the difference measured below is what the reset itself
    // pays: one default reward of 50.
    const int coins = Data().UserData().Coins;

    service->RefreshAllDailyAchieve();
    EXPECT_EQ(Data().UserData().Coins, coins + 50) << "only the uncollected one is paid";
    // Whether paid by the reset or collected by hand, a daily ends up the same: counted once and
    // ready to start again from 0.
    for (int i : {0, 1}) {
        EXPECT_EQ(At(0, i).finishCount, 1) << i;
        EXPECT_FALSE(At(0, i).isFinished || At(0, i).isCollected) << i;
        EXPECT_EQ(At(0, i).achieveRequest.finishAmount, 0) << i;
    }
    EXPECT_EQ(At(0, 2).finishCount, 0);
    EXPECT_EQ(At(0, 3).finishCount, 4) << "reported today: kept";
    // The mark is cleared even where the streak is kept, so the next day needs a report of its
    // own.
    EXPECT_FALSE(At(0, 3).isDoneToday);
    EXPECT_TRUE(At(0, 4).isFinished) << "other kinds are left alone";
    EXPECT_EQ(Saved(0, 0)->finishCount, 1) << "the reset is saved with the coins it paid";
}

TEST_F(Achievements, ALevelStartKeepsWhatWaitsToBeCollected) {
    StartWith({Set(0, {Def(0, RT::UseTools_Undo, AchieveRefreshType::LevelRepeat, 2),
                       Def(1, RT::UseTools, AchieveRefreshType::LevelOnce, 5)})});
    // 2 of 2 finishes the first definition, while the 3 of 5 reported next leaves the second one
    // unfinished.
    service->UpdateAchieveProgress(RT::UseTools_Undo, 2);
    service->UpdateAchieveProgress(RT::UseTools, 3);
    service->RefreshAllLevelAchieve();
    EXPECT_TRUE(At(0, 0).WaitsToBeCollected());
    EXPECT_EQ(At(0, 0).achieveRequest.finishAmount, 2);
    EXPECT_EQ(At(0, 1).achieveRequest.finishAmount, 0) << "unfinished progress of one level only";
    // Once collected, the finished state has no reason to stay, and the next level start clears it
    // so it can be earned again.
    AchieveCollect::Collect(At(0, 0));
    service->RefreshAllLevelAchieve();
    EXPECT_FALSE(At(0, 0).isFinished || At(0, 0).isCollected);
    EXPECT_EQ(At(0, 0).achieveRequest.finishAmount, 0);
    EXPECT_EQ(Saved(0, 0)->finishAmount, 0);
}

TEST_F(Achievements, CupsAddUpFinishCountsByRarity) {
    StartWith({Set(0, {Def(0, RT::FinishLevel, AchieveRefreshType::Daily, 1, 10, AchieveRarity::Gold),
                       Def(1, RT::FinishLevel, AchieveRefreshType::Onetime, 1, 10, AchieveRarity::Bronze),
                       Def(2, RT::UseRestart, AchieveRefreshType::Onetime, 1, 10, AchieveRarity::Silver)})});
    for (int day = 0; day < 3; ++day) {
        // The report reaches both the daily and the bronze one-time. The daily is reset each day
        // and finishes three times; the one-time finishes on the first day and stays that way
        // through the resets.
        service->UpdateAchieveProgress(RT::FinishLevel, 1);
        AchieveCollect::Collect(At(0, 0));
        service->RefreshAllDailyAchieve();
    }
    AchieveCollect::Collect(At(0, 1));
    std::array<int, 3> cups{};
    service->GetCupNumber(cups);
    // Order is gold, silver, bronze: three daily finishes, none for the restart that was never
    // reported, and one for the one-time.
    EXPECT_EQ(cups, (std::array<int, 3>{3, 0, 1}));
}

TEST_F(Achievements, BadDefinitionsAreLeftOutNotMisplaced) {
    AchieveSetList_SO asset;
    // Three entries are wrong in one way each: id 5 at index 1, a target of 0 at index 2, and set
    // 3 at index 1. Each is logged once, which gives the 3 errors expected below.
    asset.achieveSetList = {Set(0, {Def(0, RT::FinishLevel, AchieveRefreshType::Onetime, 2),
                                    Def(5, RT::UseRestart, AchieveRefreshType::Onetime, 1),
                                    Def(2, RT::UseRestart, AchieveRefreshType::Onetime, 0)}),
                            Set(3, {Def(0, RT::UseRestart, AchieveRefreshType::Onetime, 1)})};
    // Has to exist before the check runs, as it collects what is logged from here on.
    eng::LogCapture logged;
    AchieveSetList_SO kept = AchievementService::CheckedCopy(asset);
    ASSERT_EQ(kept.achieveSetList.size(), 1u) << "a set at the wrong position";
    ASSERT_EQ(kept.achieveSetList[0].achieveDataList.size(), 1u) << "an id at the wrong position, a target of 0";
    EXPECT_EQ(logged.Count(eng::LogLevel::Error), 3);
    EXPECT_TRUE(logged.Contains("left out"));
    Start();
    service->AchieveSetListSO() = kept;
    service->UpdateAchieveProgress(RT::UseRestart, 5);
    EXPECT_FALSE(kept.achieveSetList[0].achieveDataList[0].isFinished);
    EXPECT_EQ(service->ReadyToCollectedNum(), 0) << "no report of its kind lands on another achievement";
}

TEST_F(Achievements, SavedEntriesOfMissingSetsAreIgnoredAndKept) {
    Start();
    UserAchieveSaveData saved;
    // Set 7 has no definition. Its record comes first, so applying the progress by position
    // instead of by id would give 9 to set 0.
    saved.userAchieveDatas.push_back(UserAchieveData(7, 0));
    saved.userAchieveDatas.back().finishAmount = 9;
    saved.userAchieveDatas.push_back(UserAchieveData(0, 0));
    saved.userAchieveDatas.back().finishAmount = 4;
    AchieveSetList_SO sets;
    sets.achieveSetList = {Set(0, {Def(0, RT::FinishLevel, AchieveRefreshType::Onetime, 10)})};
    AchievementService::ApplySaved(sets, saved);
    EXPECT_EQ(sets.achieveSetList[0].achieveDataList[0].achieveRequest.finishAmount, 4);
    Data().AchieveSaveData() = saved;
    service->AchieveSetListSO() = sets;
    // Updates the record for set 0 in place and adds none, so two records remain and the one for
    // set 7 keeps its spot.
    service->UpdateAllAchieveSaveData();
    ASSERT_EQ(Data().AchieveSaveData().userAchieveDatas.size(), 2u);
    EXPECT_EQ(Data().AchieveSaveData().userAchieveDatas[0].setID, 7) << "left in the save record";
}

// The shipped daily achievement, finished and not collected yesterday: the start-up's day change
// pays it once, and a relaunch the same day pays nothing.
TEST_F(Achievements, ADailyFinishedYesterdayIsPaidOnceAtStartUpAndNotOnARelaunch) {
    Start();
    int set = -1, id = -1, reward = 0;
    // Picks the first daily among the shipped definitions, so the test does not depend on where it
    // stands. The check on set keeps later matches from replacing it.
    for (const AchieveSet& s : service->AchieveSetListSO().achieveSetList)
        for (const AchievementData& a : s.achieveDataList)
            if (set < 0 && a.achieveRefreshType == AchieveRefreshType::Daily) {
                set = s.setID;
                id = a.achieveID;
                reward = a.achieveReward.rewardAmount;
            }
    ASSERT_GE(set, 0);
    // The change goes into the save records and not into the service's list, because the next
    // start builds its progress from what was saved.
    for (UserAchieveData& e : Data().AchieveSaveData().userAchieveDatas)
        if (e.setID == set && e.achieveID == id) {
            e.isFinished = true;
            e.finishAmount = 1;
        }
    // 14 March 2026 is day 73, so this stores 72 in the same year. The fixed clock keeps the
    // subtraction from ever giving day 0, as it would on 1 January.
    Data().DailyRefreshData().lastRefreshDayOfYear = clock.Now().DayOfYear() - 1;
    Data().DailyRefreshData().lastRefreshYear = clock.Now().Year();
    const int coins = Data().UserData().Coins;
    // The relaunch reads its data back from the temporary folder, so the prepared state must be
    // written before the services are dropped.
    ASSERT_TRUE(Data().SaveOnFocusData());

    // Both launches compare with the coins from before the loop: the first has to add the reward,
    // and the second has to leave the total as it is.
    for (int launch = 1; launch <= 2; ++launch) {
        MainServiceLocator::Reset();
        Start();
        EXPECT_EQ(Data().UserData().Coins, coins + reward) << "launch " << launch;
        // Fetched inside the loop, as each launch has a new service with a new list.
        const AchievementData& a = At(set, id);
        EXPECT_FALSE(a.isFinished) << "launch " << launch;
        EXPECT_EQ(a.finishCount, 1) << "launch " << launch;
        EXPECT_EQ(service->ReadyToCollectedNum(), 0) << "nothing comes back collectable, launch " << launch;
        // Stores the paid state and the new refresh day, which is what the second launch starts
        // from.
        ASSERT_TRUE(Data().SaveOnFocusData());
    }
}

} // namespace

namespace {

// The finish toast as the game builds it, under a canvas.
class Toasts : public Achievements {
protected:
    void SetUp() override {
        // The base fixture sets up the clock, the engine and the start steps that the lines below
        // depend on.
        Achievements::SetUp();
        // Must come before the Instantiate call further down, which finds the toast by its path.
        AchieveFinishHintPopup::RegisterTemplate();
        // Three targets of 1 on the same kind: a single report finishes all of them and queues
        // three toasts.
        StartWith({Set(0, {Def(0, RT::FinishLevel, AchieveRefreshType::Onetime, 1),
                           Def(1, RT::FinishLevel, AchieveRefreshType::Onetime, 1),
                           Def(2, RT::FinishLevel, AchieveRefreshType::Onetime, 1)})});
        eng::SceneObject* canvasObject = eng::Scene::Current().CreateObject<eng::RectTransform>("Canvas");
        canvasObject->AddComponent<eng::Canvas>();
        eng::SceneObject* go = eng::Resources::Instantiate(AchievementService::ToastPath, canvasObject);
        toast = go->GetComponent<AchieveFinishHintPopup>();
        // From here on the service sends its finishes to this toast.
        service->UsePopup(toast);
    }
    bool Showing() const { return toast->GetSceneObject()->ActiveSelf(); }
    void Seconds(float s) { engine->RunFor(s, 0.02f); }
    AchieveFinishHintPopup* toast = nullptr;
};

// One toast: 1 s in, 3 s stay, 0.5 s out, cup 0.5 + 0.5 s, punch 0.3 s, fade 0.3 s.
constexpr float OneToast = 1.0f + 3.0f + 0.5f + 0.5f + 0.5f + 0.3f + 0.3f;

TEST_F(Toasts, ThreeFinishesInOneReportShowOneAfterAnother) {
    service->UpdateAchieveProgress(RT::FinishLevel, 1);
    // The entry on screen counts as queued until its whole sequence has ended.
    EXPECT_EQ(toast->QueueCount(), 3u);
    EXPECT_TRUE(Showing());
    for (size_t left = 3; left > 0; --left) {
        EXPECT_EQ(toast->QueueCount(), left);
        // Entries show in the order of their definitions: 3 left is name0, 2 left is name1, 1 left
        // is name2.
        EXPECT_EQ(toast->achieveName->Key, "name" + std::to_string(3 - left));
        // One toast lasts 6.1 s in all. After 5.9 s it must still be up, and the 0.22 s below
        // carries the time to 6.12 s, just past the end. The extra 0.02 s adds up over the rounds
        // but stays well under the 0.2 s margin.
        Seconds(OneToast - 0.2f);
        EXPECT_EQ(toast->QueueCount(), left) << "still on its own toast";
        Seconds(0.22f);
    }
    EXPECT_EQ(toast->QueueCount(), 0u);
    EXPECT_FALSE(Showing());
}

TEST_F(Toasts, ATapInTheStaySendsTheCupAndADoubleTapEndsTheEntryOnce) {
    service->UpdateAchieveProgress(RT::FinishLevel, 1);
    // The toast is in after 1 s and stays until 4 s, so this tap falls within the stay.
    Seconds(2.0f);
    toast->OnClick();
    EXPECT_TRUE(toast->CupFlying());
    // This tap comes while the cup is flying, and another follows half a second later. If each of
    // them ended an entry, fewer than two would be left in the queue.
    toast->OnClick();
    Seconds(0.5f);
    toast->OnClick();
    Seconds(1.2f);
    EXPECT_EQ(toast->QueueCount(), 2u) << "the tapped entry ended, once";
    EXPECT_EQ(toast->achieveName->Key, "name1") << "and the next one follows";
    EXPECT_FALSE(toast->CupFlying());
}

} // namespace
