// The pet service in the started game: the day's position, the state and view each record and
// mode give, taps by state, waking, the day change and the pet-time achievements.
#include "game/Experiment/RemoveDogExperiment.h"
#include "game/Handler/SaveHandler.h"
#include "game/PopMsg/PopMsgSystem.h"
#include "game/Service/ILocalizationService.h"
#include "game/Service/IGameService.h"
#include "tests/game/dog/pet/PetGame.h"

namespace {

using pettest::PetGame;
using pettest::PetUser;

// The rows fit groups of three pet levels a day: the position is (dogLevel - 1) % 3 + 1, and a new
// day moves to the first level of the next group. For dogLevel 5 that is position 2, then 7 after
// the reset, whose position is 1 again. How far the pet got in the old group does not matter: 4, 5
// and 6 lead to 7 alike.
TEST(PetDay, PositionOfTheDayAndTheNewDayStep) {
    PetGame pet(PetUser());
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    ASSERT_NE(dog, nullptr);
    // dogLevel, position of the next pet level, dogLevel after a new day.
    const struct {
        int dogLevel, position, nextDay;
    } cases[] = {{1, 1, 4}, {2, 2, 4}, {3, 3, 4}, {4, 1, 7}, {5, 2, 7}, {6, 3, 7}, {7, 1, 10}};
    for (const auto& c : cases) {
        pet.game.User().dogLevel = c.dogLevel;
        // Set again for each row, because the reset in the row before left it false and the last
        // check would then prove nothing.
        pet.game.User().dogFinished = true;
        EXPECT_EQ(dog->CurrentDogLevel(), c.position) << "dogLevel " << c.dogLevel;
        // The two calls together stand for the day change, and the record is read only after both
        // have run.
        dog->RefreshDailyDogState();
        dog->ResetDogLevelProgress();
        EXPECT_EQ(pet.game.User().dogLevel, c.nextDay) << "dogLevel " << c.dogLevel;
        EXPECT_EQ(dog->CurrentDogLevel(), 1);
        EXPECT_FALSE(pet.game.User().dogFinished);
    }
}

TEST(PetDay, ANewDayDropsYesterdaysUnfinishedPetLevelAndWakesThePet) {
    PetGame pet(PetUser({{"dogFinished", true}, {"dogIsSleep", true}, {"dogLevel", 2}}));
    ASSERT_TRUE(pet.Start());
    // A level that differs from a fresh save, so that the comparison below can tell a dropped save
    // from one left alone.
    pet.game.Game()->SaveHandler().DogLevelSave().level = 2;
    pet.Dog()->RefreshDailyDogState();
    pet.Dog()->ResetDogLevelProgress();
    EXPECT_EQ(pet.game.Game()->SaveHandler().DogLevelSave().level, DogLevelSave{}.level);
    EXPECT_FALSE(pet.game.User().dogIsSleep);
    EXPECT_FALSE(pet.game.User().dogGuideDaily);
    EXPECT_TRUE(pet.game.User().dogGuide) << "the first guide stays passed";
    // The state is chosen anew from the changed record: dogFinished is now false, so the pet comes
    // out hungry, not content, although it was fed and asleep yesterday.
    pet.Dog()->UpdateDogState();
    EXPECT_EQ(pet.Dog()->dogState(), DogState::Sad);
}

// The rows also fix which condition wins. Group A hides the pet on the normal board but not in a
// pet level, the two other modes show no view whatever the record says, and the asleep flag counts
// only together with dogFinished.
TEST(PetState, EachRecordAndModeChoosesItsViewAndState) {
    PetGame pet(PetUser());
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    IExperimentService* experiments = FindMainService<IExperimentService>();
    ASSERT_NE(experiments, nullptr);
    // An empty view name means that no view is made. "DogNone" and "DogShadow" are views without a
    // control, so they cannot be tapped.
    const struct Row {
        const char* name;
        bool groupA;
        GameMode mode;
        int level, dogLevel;
        bool unlocked, finished, asleep;
        const char* view;
        DogState state;
    } rows[] = {
        {"group A on the normal board", true, GameMode::Normal, 12, 1, true, false, false, "DogNone", DogState::Locked},
        {"group A in a pet level", true, GameMode::DogLevel, 12, 1, true, false, false, "DogSad2", DogState::Sad},
        {"first pet level", false, GameMode::DogLevel, 12, 4, true, false, false, "DogSad2", DogState::Sad},
        {"second pet level", false, GameMode::DogLevel, 12, 5, true, false, false, "DogHappy", DogState::Happy},
        {"third pet level", false, GameMode::DogLevel, 12, 6, true, false, false, "DogHappy", DogState::Happy},
        {"daily challenge", false, GameMode::DailyChallenge, 12, 1, true, true, false, "", DogState::Locked},
        {"special level", false, GameMode::SpecialLevel, 12, 1, true, true, false, "", DogState::Locked},
        {"locked from level 5", false, GameMode::Normal, 5, 1, false, false, false, "DogShadow", DogState::Locked},
        {"locked below level 5", false, GameMode::Normal, 4, 1, false, false, false, "DogNone", DogState::Locked},
        {"fed and asleep", false, GameMode::Normal, 12, 4, true, true, true, "DogSleep", DogState::Sleep},
        {"fed", false, GameMode::Normal, 12, 4, true, true, false, "DogNormal", DogState::Normal},
        {"hungry", false, GameMode::Normal, 12, 2, true, false, false, "DogSad1", DogState::Sad},
        {"hungry, asleep flag left over", false, GameMode::Normal, 12, 1, true, false, true, "DogSad1", DogState::Sad},
    };
    for (const Row& r : rows) {
        experiments->ChangeGroup<RemoveDogExperiment>(r.groupA ? ExperimentGroup::A : ExperimentGroup::S);
        // The mode is written straight through the returned reference, without starting a level,
        // so the result comes from UpdateDogState alone.
        pet.game.Game()->GameMode() = r.mode;
        // The five fields are written in each row, so nothing carries over from the row before.
        UserData& user = pet.game.User();
        user.Level = r.level;
        user.dogLevel = r.dogLevel;
        user.dogUnlocked = r.unlocked;
        user.dogFinished = r.finished;
        user.dogIsSleep = r.asleep;
        dog->UpdateDogState();
        EXPECT_EQ(dog->dogState(), r.state) << r.name;
        const std::string view = r.view;
        const bool tappable = !view.empty() && view != "DogNone" && view != "DogShadow";
        EXPECT_EQ(dog->dogControl() != nullptr, tappable) << r.name << ": the view registers itself while it is made";
        // The awake states start with a full sleep timer. No frame runs between the update and
        // this check, so the values can be compared exactly.
        if (r.state == DogState::Normal || r.state == DogState::Sad || r.state == DogState::Happy)
            EXPECT_EQ(dog->dogSleepCounter(), DogService::dogSleepInterval) << r.name;
        EXPECT_EQ(pet.ViewName(), r.view) << r.name;
    }
    pet.game.Game()->GameMode() = GameMode::Normal;
}

// A bare service must get through these calls on its own. DogFadeIn matters most: in a started
// game it leaves the pet interacting until a tween ends, and with no view there is no tween to end
// it, so the flag has to stay false.
TEST(PetState, WithoutAGameScreenTheStateIsStillChosenAndNoViewIsMade) {
    DogService dog; // no locator, no screens: as before the game screen is loaded
    dog.UpdateDogState();
    dog.DogFadeIn();
    dog.SpeakStart2();
    dog.Update();
    EXPECT_EQ(dog.dogState(), DogState::Locked);
    EXPECT_EQ(dog.dogControl(), nullptr);
    EXPECT_FALSE(dog.isInteracting());
}

TEST(PetTap, ByState) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    ASSERT_EQ(dog->dogState(), DogState::Normal);

    // Content: a bark, a line, one interactDog, and the sleep timer starts again.
    pet.Run(30);
    // After 30 s the 120 s timer stands near 90, well below full, so the jump back up after the
    // tap can be seen.
    ASSERT_LT(dog->dogSleepCounter(), 100);
    // Drops a line left from the start, so the one found pending below can only come from the tap.
    dog->ClearSpeak();
    pet.game.Touch(dog->dogControl()->btn.Get(), 0.0f);
    // The timer may already have lost a few frames since the tap, hence the 0.1 s margin.
    EXPECT_GT(dog->dogSleepCounter(), DogService::dogSleepInterval - 0.1f);
    EXPECT_EQ(pet.Reports(AchieveRequestType::interactDog), 1);
    EXPECT_FALSE(dog->Pending().dogHasSpoken);
    // rfind with position 0 looks only at the beginning, so a result of 0 means the key starts
    // with this prefix. The number after it is left open, as the line is picked from a list.
    EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_tap1_", 0), 0u);

    // While the view fades out nothing answers.
    dog->DogFadeOut();
    dog->ClearSpeak();
    // Called directly instead of through the button, so it is the service itself that has to
    // refuse the tap.
    dog->InteractWithDog();
    EXPECT_EQ(pet.Reports(AchieveRequestType::interactDog), 1);
    // dogHasSpoken is true when no line is waiting. It was set by ClearSpeak, so a line scheduled
    // by the refused tap would turn it false.
    EXPECT_TRUE(dog->Pending().dogHasSpoken);
    dog->DogFadeIn();
    EXPECT_TRUE(dog->isInteracting()) << "until the scale tween ends";
    // Long enough for the fade-in's scale tween to end and release the pet.
    pet.Run(0.6f);
    EXPECT_FALSE(dog->isInteracting());

    // Locked: the toast, nothing else.
    pet.game.User().dogUnlocked = false;
    dog->UpdateDogState();
    ASSERT_EQ(dog->dogState(), DogState::Locked);
    dog->InteractWithDog();
    ASSERT_NE(PopMsgSystem::I().GetPopMsg(), nullptr);
    EXPECT_EQ(PopMsgSystem::I().GetPopMsg()->text->GetText(), FindMainService<ILocalizationService>()->GetText("dog_locked"));
    // Still the one report from the first tap: a locked pet answers with the toast but earns no
    // progress.
    EXPECT_EQ(pet.Reports(AchieveRequestType::interactDog), 1);
    EXPECT_EQ(pet.game.Game()->GameMode(), GameMode::Normal);
}

// Follows the whole way from the normal board into the pet level. The snapshot has to exist right
// after the tap, before the mode changes, or the half-played normal level would be lost.
TEST(PetTap, TheHungryPetSnapshotsTheNormalLevelThenStartsThePetLevel) {
    PetGame pet(PetUser());
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    ASSERT_EQ(dog->dogState(), DogState::Sad);
    // One pour made, then the tap: the unfinished normal level is kept.
    const std::vector<int> path = pet.game.Data()->LevelData().hintPath;
    ASSERT_GE(path.size(), 2u);
    // hintPath numbers the pipes from 1 while TapPipe counts from 0, hence the - 1. The first two
    // entries are the pipe to pour from and the one to pour into.
    pet.game.TapPipe(path[0] - 1);
    pet.game.TapPipe(path[1] - 1);
    ASSERT_TRUE(pet.game.Settle());
    pet.game.Touch(dog->dogControl()->btn.Get(), 0.0f);
    EXPECT_EQ(pet.game.Game()->SaveHandler().NormalSave().level, 12);
    // The pet stays busy from the tap until the pet level is up, so a second tap in between is
    // ignored.
    EXPECT_TRUE(dog->isInteracting());
    ASSERT_TRUE(pet.game.Engine->RunUntil([&] { return pet.game.Game()->GameMode() == GameMode::DogLevel; }, 120));
    // Gives the new level's fade-in time to end, which is what clears isInteracting.
    pet.Run(1);
    EXPECT_EQ(dog->dogState(), DogState::Sad) << "the day's first pet level";
    // The hungry pet has two views: "DogSad1" on the normal board and "DogSad2" in a pet level.
    EXPECT_EQ(pet.ViewName(), "DogSad2");
    EXPECT_FALSE(dog->isInteracting());
    EXPECT_TRUE(pet.game.Form()->dogLevelUI->ActiveInHierarchy()) << "the day's bones show in pet levels";
}

TEST(PetTap, WithTheGuideNotPassedTodayTheTapLeadsThroughTheGuide) {
    PetGame pet(PetUser({{"dogGuideDaily", false}}));
    ASSERT_TRUE(pet.Start());
    pet.game.Touch(pet.Dog()->dogControl()->btn.Get(), 0.0f);
    pet.Run(1);
    EXPECT_EQ(pet.game.Game()->GameMode(), GameMode::Normal) << "the guide's Next starts the pet level";
    // The tap must not leave the pet marked as busy, or it would ignore taps after the guide.
    EXPECT_FALSE(pet.Dog()->isInteracting());
}

TEST(PetTap, GroupAOfTheRemovePetExperimentNeverLeadsIntoAPetLevel) {
    PetGame pet(PetUser());
    ASSERT_TRUE(pet.Start());
    // The group changes after the start, when the hungry pet's view already exists. The fade-in
    // below builds the view again and so picks up the new group.
    FindMainService<IExperimentService>()->ChangeGroup<RemoveDogExperiment>(ExperimentGroup::A);
    pet.Dog()->DogFadeIn();
    pet.Run(1);
    EXPECT_EQ(pet.ViewName(), "DogNone");
    // "DogNone" has no button to touch, so the service is called directly to show that this way in
    // is closed too.
    pet.Dog()->InteractWithDog();
    pet.Run(1);
    EXPECT_EQ(pet.game.Game()->GameMode(), GameMode::Normal);
}

TEST(PetSleep, FallsAsleepAfter120sOnTheGameScreenAndATapWakesItWhenTheClipEnds) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    // The count starts again at every rebuild of the content view (each normal level start).
    dog->DogFadeIn();
    // The limit of 130 s leaves 10 s of room over the expected 120 s.
    const float asleepAfter = pet.TimeUntil([&] { return dog->dogState() == DogState::Sleep; }, 130);
    EXPECT_NEAR(asleepAfter, 120, 0.05f);
    EXPECT_TRUE(pet.game.User().dogIsSleep);
    EXPECT_EQ(pet.ViewName(), "DogSleep");

    // The tap: still asleep while the wake-up clip plays; a second tap counts again.
    pet.game.Touch(dog->dogControl()->btn.Get(), 0.0f);
    // The record changes at the tap, but the state follows only when the clip ends. The two
    // disagree in between on purpose.
    EXPECT_FALSE(pet.game.User().dogIsSleep);
    EXPECT_EQ(dog->dogState(), DogState::Sleep);
    pet.Run(0.3f);
    EXPECT_EQ(dog->dogState(), DogState::Sleep);
    dog->InteractWithDog();
    // Both taps count, for waking and for interacting, because the pet is still in the Sleep state
    // at the second one.
    EXPECT_EQ(pet.Reports(AchieveRequestType::awakeDog), 2);
    EXPECT_EQ(pet.Reports(AchieveRequestType::interactDog), 2);
    const float awake = pet.TimeUntil([&] { return dog->dogState() == DogState::Normal; }, 2);
    // Measured from the second tap, which starts the clip over. Had the first clip run on, only
    // about 0.5 s of its 0.8 s would be left after the 0.3 s above.
    EXPECT_NEAR(awake, 0.8f, 0.05f) << "the end of the restarted clip";
    EXPECT_EQ(pet.ViewName(), "DogNormal");
    EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_start2_", 0), 0u) << "the wake line";
}

// The pet leaves Sleep on an event at the end of the wake-up clip, so a line that cut the clip
// short would leave it asleep. The line is shown 0.2 s into the 0.8 s clip to land in the middle
// of it.
TEST(PetSleep, ALineDueWhileThePetWakesDoesNotStopItWaking) {
    PetGame pet(PetUser({{"dogFinished", true}, {"dogIsSleep", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    ASSERT_EQ(dog->dogState(), DogState::Sleep);
    dog->InteractWithDog();
    pet.Run(0.2f);
    ASSERT_TRUE(dog->dogControl()->ShowSpeakText("dog_sleep_1"));
    EXPECT_GT(pet.TimeUntil([&] { return dog->dogState() == DogState::Normal; }, 2), 0);
}

TEST(PetSleep, AViewWithoutTheWakeUpEventWakesAtOnce) {
    PetGame pet(PetUser({{"dogFinished", true}, {"dogIsSleep", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    ASSERT_EQ(dog->dogState(), DogState::Sleep);
    // The shipped clip carries the event at its end.
    eng::Animator* animator = dog->dogControl()->animator.Get();
    ASSERT_NE(animator, nullptr);
    bool shipped = false;
    // The event must sit exactly at the clip's length, so the pet wakes when the movement is over
    // and not before.
    for (eng::AnimatorState& state : animator->States)
        if (state.Name == "WakeUp" && state.Clip)
            for (const eng::AnimationEvent& e : state.Clip->Events())
                shipped = shipped || (e.Name == "AwakeEnd" && e.Time == state.Clip->Length);
    EXPECT_TRUE(shipped);
    // Without it (a view drawn without the clip's event), the first tap wakes the pet.
    for (eng::AnimatorState& state : animator->States)
        if (state.Name == "WakeUp")
            state.Clip = nullptr;
    dog->InteractWithDog();
    // No frame runs after the tap, so the waking has to happen inside InteractWithDog itself.
    EXPECT_EQ(dog->dogState(), DogState::Normal);
    EXPECT_EQ(pet.Reports(AchieveRequestType::awakeDog), 1);
}

TEST(PetSleep, TheSleepingPetIsStillAsleepAfterARestart) {
    // Declared outside the block so that the copied saves outlive the first game.
    vw::test::TempDir kept;
    {
        PetGame pet(PetUser({{"dogFinished", true}}));
        ASSERT_TRUE(pet.Start());
        ASSERT_GT(pet.TimeUntil([&] { return pet.Dog()->dogState() == DogState::Sleep; }, 130), 0);
        pet.Run(0.1f);
        std::filesystem::copy(pet.game.Folder / "saves", kept / "saves", std::filesystem::copy_options::recursive);
    }
    // The second run must fall on the same day, because a new day clears dogIsSleep and the pet
    // would be found awake. The clock is set before the game is made.
    pettest::ClockAt clock(PetGame::Today);
    realgame::RealGame next({1080, 1920}, realgame::RealGame::SavedFolder{kept / "saves"});
    ASSERT_TRUE(next.StartAndAgree());
    auto* dog = dynamic_cast<DogService*>(FindMainService<IDogService>());
    ASSERT_NE(dog, nullptr);
    EXPECT_EQ(dog->dogState(), DogState::Sleep);
}

TEST(PetTime, ContentAndSleepingMinutesCountOnEveryScreen) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    // A minute content with the settings screen open over the game screen: the pet stays
    // awake (its sleep timer runs on the game screen only), the minute still counts.
    pet.game.Touch(pet.game.Form()->Setting.Get(), 0.5f);
    // One second over a minute: enough for one report and too short for a second.
    pet.Run(61);
    EXPECT_EQ(pet.Dog()->dogState(), DogState::Normal);
    EXPECT_EQ(pet.Reports(AchieveRequestType::DogNormalTime), 1);
    // The minute goes to the counter of the state the pet is in, not to both.
    EXPECT_EQ(pet.Reports(AchieveRequestType::DogSleepTime), 0);
}

} // namespace
