// The pet's speech in the started game: the sad and sleep timetables, the one-key and keyless
// lists, the undo that replaces a pending line, the tap cool-down walk and which fade-in line
// wins.
#include "game/UI/UIForms/SettingsUIForm.h"
#include "game/UI/UndoBtn.h"
#include "tests/game/dog/pet/PetGame.h"

namespace {

using pettest::PetGame;
using pettest::PetUser;

// The game-time moments (from now) at which the pet says a line, for `seconds`.
std::vector<float> LinesShown(PetGame& pet, float seconds, const std::function<void(float)>& at = nullptr) {
    std::vector<float> shown;
    bool pending = !pet.Dog()->Pending().dogHasSpoken;
    const int frames = static_cast<int>(seconds * 60);
    for (int f = 1; f <= frames; ++f) {
        if (at)
            at(static_cast<float>(f) / 60.0f);
        pet.game.Engine->RunFrames(1);
        const bool now = !pet.Dog()->Pending().dogHasSpoken;
        if (pending && !now)
            shown.push_back(static_cast<float>(f) / 60.0f);
        // A line scheduled and shown in the same frame never happens: each waits its delay.
        pending = now;
    }
    return shown;
}

void ExpectTimes(const std::vector<float>& shown, const std::vector<float>& expected, const char* what) {
    ASSERT_EQ(shown.size(), expected.size()) << what;
    for (size_t i = 0; i < expected.size(); ++i)
        // A line is scheduled the frame after the last was shown: a frame or two more each.
        EXPECT_NEAR(shown[i], expected[i], 0.05f * static_cast<float>(i + 1)) << what << ", line " << i + 1;
}

TEST(PetSpeech, TheHungryPetSpeaksAfter15Then35_30_70AndEvery200sPausedOffTheGameScreen) {
    PetGame pet(PetUser());
    ASSERT_TRUE(pet.Start());
    pet.Dog()->DogFadeIn();
    // Each line is scheduled the frame after the one before was shown.
    ExpectTimes(LinesShown(pet, 760), {15, 50, 80, 150, 350, 550, 750}, "on the game screen");

    // The same chain with the settings screen open for 20 s during the first gap.
    pet.Dog()->DogFadeIn();
    auto* settings = pet.game.Form()->Setting.Get();
    bool opened = false, closed = false;
    const auto shown = LinesShown(pet, 75, [&](float t) {
        if (t >= 5 && !opened) {
            opened = true;
            pet.game.Touch(settings, 0.0f);
        }
        if (t >= 25 && !closed) {
            closed = true;
            pet.game.UI()->Back();
        }
    });
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(shown[0], 35, 0.6f) << "the 15 s gap waited while the settings were open";
}

TEST(PetSpeech, TheSleepingPetSaysEachOfItsThreeLinesOnceAfter10_40_55sThenIsSilentUntilWoken) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    ASSERT_EQ(pet.Dog()->Resource()->sleepSpeak.size(), 3u);
    pet.Dog()->DogFadeIn();
    ASSERT_GT(pet.TimeUntil([&] { return pet.Dog()->dogState() == DogState::Sleep; }, 130), 0);
    std::vector<std::string> said;
    const auto shown = LinesShown(pet, 200, [&](float) {
        const std::string& key = pet.Dog()->Pending().dogSpeakText;
        if (!pet.Dog()->Pending().dogHasSpoken && (said.empty() || said.back() != key))
            said.push_back(key);
    });
    ExpectTimes(shown, {10, 50, 105}, "asleep");
    std::sort(said.begin(), said.end());
    EXPECT_EQ(said, (std::vector<std::string>{"dog_sleep_1", "dog_sleep_2", "dog_sleep_3"}));
    EXPECT_EQ(pet.Reports(AchieveRequestType::dogSleepSpeak), 3) << "each reported 8 s after it was scheduled";
    // Woken and asleep again, it has all three again.
    pet.Dog()->InteractWithDog();
    pet.Run(1);
    ASSERT_EQ(pet.Dog()->dogState(), DogState::Normal);
    ASSERT_GT(pet.TimeUntil([&] { return pet.Dog()->dogState() == DogState::Sleep; }, 130), 0);
    EXPECT_EQ(LinesShown(pet, 110).size(), 3u);
}

// The pet's resource with one list changed, for the scheduler's own rules.
std::shared_ptr<const DogResource> With(const DogResource& shipped, std::vector<std::string> DogResource::*list,
                                        std::vector<std::string> keys) {
    auto copy = std::make_shared<DogResource>(shipped);
    (*copy).*list = std::move(keys);
    return copy;
}

TEST(PetSpeech, AOneKeyListAlwaysGivesItsKeyAndAKeylessListSchedulesNothing) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    const DogResource shipped = *dog->Resource();
    ASSERT_TRUE(dog->UseResource(With(shipped, &DogResource::praiseSpeak1, {"only"})));
    for (int i = 0; i < 5; ++i) {
        dog->ClearSpeak();
        dog->SpeakPraise1();
        EXPECT_EQ(dog->Pending().dogSpeakText, "only");
        EXPECT_EQ(dog->lastSpeakIndex(), 0);
    }
    ASSERT_TRUE(dog->UseResource(With(shipped, &DogResource::praiseSpeak1, {})));
    dog->ClearSpeak();
    pet.game.Log.Clear();
    dog->SpeakPraise1();
    EXPECT_TRUE(dog->Pending().dogHasSpoken) << "nothing drawn from an empty list";
    bool logged = false;
    for (const eng::LogEntry& e : pet.game.Log.Entries())
        logged = logged || e.Message.find("praiseSpeak1 has no keys") != std::string::npos;
    EXPECT_TRUE(logged);
    // The shipped asset never has an empty list: the check refuses one.
    EXPECT_FALSE(With(shipped, &DogResource::sleepSpeak, {})->Check().empty());
    EXPECT_TRUE(shipped.Check().empty());
}

TEST(PetSpeech, AnUndoTurnsThePendingLineIntoTheToolLineAfter3s) {
    PetGame pet(PetUser({{"dogFinished", true}, {"Undo", 3}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    dog->SpeakPraise1();
    ASSERT_EQ(dog->Pending().dogSpeakText.rfind("dog_praise1_", 0), 0u) << "a line is pending";
    const std::vector<int> path = pet.game.Data()->LevelData().hintPath;
    pet.game.TapPipe(path[0] - 1);
    pet.game.TapPipe(path[1] - 1);
    ASSERT_TRUE(pet.game.Settle());
    pet.game.Touch(pet.game.Form()->UndoBtn.Get(), 0.0f);
    EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_enc1_", 0), 0u);
    const float after = pet.TimeUntil([&] { return dog->Pending().dogHasSpoken; }, 5);
    EXPECT_NEAR(after, 3, 0.1f);
    // Once per level: the next undo says nothing new.
    dog->ClearSpeak();
    dog->SpeakEncourage1();
    EXPECT_TRUE(dog->Pending().dogHasSpoken);
}

TEST(PetSpeech, TapsInTheCoolDownWalkOnceThroughTheSecondListThenRepeatItsLast) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    std::vector<std::string> lines;
    for (int tap = 0; tap < 5; ++tap) {
        dog->InteractWithDog();
        lines.push_back(dog->Pending().dogSpeakText);
        pet.Run(2);
    }
    EXPECT_EQ(lines[0].rfind("dog_tap1_", 0), 0u);
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 1, lines.end()),
              (std::vector<std::string>{"dog_tap2_1", "dog_tap2_2", "dog_tap2_3", "dog_tap2_3"}));
    // After the 60 s cool-down the first list answers again; the walk does not start over.
    pet.Run(61);
    dog->InteractWithDog();
    EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_tap1_", 0), 0u);
    pet.Run(1);
    dog->InteractWithDog();
    EXPECT_EQ(dog->Pending().dogSpeakText, "dog_tap2_3");
}

TEST(PetSpeech, AtAFadeInWithAContentPetStartLine3WinsWhileItIsAllowed) {
    PetGame pet(PetUser({{"dogFinished", true}, {"todayFinishLevel", 3}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    // The start's own fade-in already said start line 3; a fresh run of the scheduler's
    // switches shows the order.
    ASSERT_TRUE(dog->UseResource(std::make_shared<DogResource>(*dog->Resource())));
    dog->DogFadeIn();
    EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_start3_", 0), 0u);
    EXPECT_NEAR(dog->Pending().dogSpeakCounter, 3, 1e-4);
    // Start line 5 is armed only when the pet was hungry at start; praise line 3 comes next.
    dog->DogFadeIn();
    EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_praise3_", 0), 0u);
    EXPECT_NEAR(dog->Pending().dogSpeakCounter, 5, 1e-4);
}

TEST(PetSpeech, StartLine5GreetsThePetFedInThisRun) {
    PetGame pet(PetUser({{"todayFinishLevel", 2}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    // Fed during the run (the third pet level's Next), back on the normal board.
    pet.game.User().dogFinished = true;
    dog->DogFadeIn();
    ASSERT_EQ(dog->dogState(), DogState::Normal);
    const std::string first = dog->Pending().dogSpeakText;
    EXPECT_TRUE(first.rfind("dog_start3_", 0) == 0 || first.rfind("dog_start5_", 0) == 0) << first;
    if (first.rfind("dog_start3_", 0) == 0) {
        dog->DogFadeIn();
        EXPECT_EQ(dog->Pending().dogSpeakText.rfind("dog_start5_", 0), 0u);
        EXPECT_NEAR(dog->Pending().dogSpeakCounter, 1, 1e-4);
    }
    dog->DogFadeIn();
    EXPECT_TRUE(dog->Pending().dogHasSpoken) << "2 wins today: no praise line, nothing else armed";
}

TEST(PetSpeech, TheIdleLineWaitsForTenSecondsWithoutAMove) {
    PetGame pet(PetUser({{"dogFinished", true}}));
    ASSERT_TRUE(pet.Start());
    DogService* dog = pet.Dog();
    dog->DogFadeIn();
    pet.game.Game()->StartLevel(GameMode::Normal);
    pet.Run(6);
    dog->ClearSpeak();
    bool idle = false, untouched = false;
    for (int f = 0; f < 60 * 14 && !(idle && untouched); ++f) {
        pet.game.Engine->RunFrames(1);
        const std::string& key = dog->Pending().dogSpeakText;
        idle = idle || key.rfind("dog_start4_", 0) == 0;
        untouched = untouched || key.rfind("dog_enc4_", 0) == 0;
    }
    EXPECT_TRUE(idle);
    EXPECT_TRUE(untouched);
}

} // namespace
