// The special-level map: which levels its opening unlocks, its 351 rows, the lock hints, the
// challenge tab's gate, the gift's percent and its look across openings, and what a cell press
// starts (at once, after a rewarded ad, or nothing), once per opening.
#include "game/UI/LocalizedText.h"
#include "tests/game/special/SpecialWorld.h"

namespace {

// Scrolls first because the list is asked for an active cell view, which a row out of view need
// not have. Returns null when there is none, so callers that dereference the result rely on the
// row existing.
SpecialLevelItemRow* Row(SpecialLevelProgressUIForm* map, int index) {
    map->specialScroller->ScrollToIndex(index);
    eng::SceneObject* row = map->specialScroller->ActiveCellView(index);
    return row ? row->GetComponent<SpecialLevelItemRow>() : nullptr;
}

// Reads the object's own active flag, not its parents', and counts a null component as not shown.
// An EXPECT_FALSE on it therefore also passes when the component is missing.
bool Shown(eng::Component* c) { return c && c->GetSceneObject()->ActiveSelf(); }

} // namespace

// The count is the normal level divided by five, rounded down: 4 gives 0, 5 and 7 give 1, 12 gives
// 2, and 7000 gives 1400, which fills the table. Opening the map does the unlocking, so the
// progress is read after OpenMap.
TEST(SpecialMap, OpeningUnlocksOneSpecialLevelPerFiveNormalLevels) {
    struct Case {
        int level;
        int unlocked;
    };
    for (const Case& c : {Case{1, 0}, Case{4, 0}, Case{5, 1}, Case{7, 1}, Case{12, 2}, Case{7000, 1400}}) {
        SCOPED_TRACE(c.level);
        SpecialWorld world({1080, 1920}, c.level);
        ASSERT_NE(world.OpenMap(), nullptr);
        int unlocked = 0;
        for (const auto& p : world.Special().specialLevelProgresses)
            unlocked += p.isUnlocked ? 1 : 0;
        EXPECT_EQ(unlocked, c.unlocked);
        EXPECT_EQ(world.Special().specialLevelProgresses[0].isUnlocked, c.level >= 5);
    }
}

// 1400 levels at four to a row fill 350 rows, and the end line takes one more, so the last row has
// index 350.
TEST(SpecialMap, TheListHas351RowsOfFourAndTheLastHoldsOnlyItsEndLine) {
    // Normal level 30 unlocks 30 / 5 = 6 special levels. With 1 and 2 finished, the first two rows
    // hold all three looks of a cell: finished, open and locked.
    SpecialWorld world({1080, 1920}, 30);
    world.FinishSpecial(1, 2);
    SpecialLevelProgressUIForm* map = world.OpenMap();
    ASSERT_NE(map, nullptr);
    eng::RecyclingListView& list = *map->specialScroller.Get();
    ASSERT_EQ(list.NumberOfCells(), 351);
    EXPECT_FLOAT_EQ(list.CellSize(0), 330.0f);
    EXPECT_FLOAT_EQ(list.CellSize(350), 330.0f);

    SpecialLevelItemRow* first = Row(map, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(Shown(first->hintText.Get()));
    // Level 1 finished, level 6 open, level 7 locked until normal level 35.
    SpecialLevelItem* one = first->itemRow[0].Get();
    EXPECT_EQ(one->levelId, 1);
    EXPECT_TRUE(Shown(one->finishedImage.Get()));
    EXPECT_TRUE(Shown(one->adHintImage.Get()));
    EXPECT_EQ(one->playBtnText->Key, "playAgain");
    // Row r starts at level 4 * r + 1, so row 1 holds levels 5 to 8 and its cells 1 and 2 are
    // levels 6 and 7.
    SpecialLevelItemRow* second = Row(map, 1);
    SpecialLevelItem* six = second->itemRow[1].Get();
    SpecialLevelItem* seven = second->itemRow[2].Get();
    EXPECT_EQ(six->levelId, 6);
    EXPECT_TRUE(Shown(six->playButton.Get()));
    EXPECT_FALSE(Shown(six->adHintImage.Get()));
    EXPECT_EQ(six->playBtnText->Key, "play");
    EXPECT_EQ(seven->levelId, 7);
    EXPECT_FALSE(Shown(seven->playButton.Get()));
    EXPECT_TRUE(Shown(seven->lockImage.Get()));
    // The ad mark goes with the button: it would cover the locked cell's line.
    EXPECT_FALSE(seven->adHintImage->GetSceneObject()->ActiveInHierarchy());
    EXPECT_EQ(seven->hintText->Key, "specialLevelUnlockHint");
    // The hint names the normal level that unlocks the cell: 7 * 5 = 35.
    EXPECT_EQ(seven->hintText->args, std::vector<std::string>{"35"});

    // Row 349 starts at 4 * 349 + 1 = 1397 and is the last one with cells.
    SpecialLevelItemRow* last = Row(map, 349);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->itemRow[0]->levelId, 1397);
    EXPECT_EQ(last->itemRow[3]->levelId, 1400);
    SpecialLevelItemRow* end = Row(map, 350);
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE(Shown(end->hintText.Get()));
    for (const auto& item : end->itemRow)
        EXPECT_FALSE(Shown(item.Get())) << "the end row shows no cell";
}

TEST(SpecialMap, TheChallengeTabOpensAtThe36thFinishedSpecialLevel) {
    SpecialWorld world({1080, 1920}, 400);
    // With the next call this finishes 79 levels in total, yet the gate must show 35, because the
    // run from level 1 breaks at 36.
    world.FinishSpecial(1, 35);
    world.FinishSpecial(37, 80); // later levels do not count
    SpecialLevelProgressUIForm* map = world.OpenMap();
    map->OpenChallengePage();
    world.Engine->RunFor(0.3f);
    EXPECT_FLOAT_EQ(map->challengeLevelHintPage->Alpha, 1.0f);
    EXPECT_EQ(map->hintText->GetText(), "35/36");
    EXPECT_NEAR(map->hintSliderFill->SizeDelta().x, map->hintSliderBottom->GetRect().width * 35 / 36, 0.01f);
    // The challenge cells are not made while the gate is closed; the first opening that passes it
    // makes them.
    EXPECT_TRUE(map->challengeLevelItems.empty());
    world.Close();

    world.FinishSpecial(36, 36);
    // OpenChallengePage is not called again here: opening the map must by itself take up the new
    // progress, hide the hint page and make the cells.
    map = world.OpenMap();
    EXPECT_FLOAT_EQ(map->challengeLevelHintPage->Alpha, 0.0f);
    ASSERT_EQ(map->challengeLevelItems.size(), 16u);
    // Special levels 37 to 80 are finished: every challenge is open.
    ChallengeLevelItem* five = map->challengeLevelItems[4].Get();
    EXPECT_EQ(five->levelId, 5);
    EXPECT_TRUE(Shown(five->playButton.Get()));
    world.Close();

    // Challenge 5 needs special levels 43 and 44.
    world.Special().specialLevelProgresses[42].isFinished = false;
    // Index 42 is special level 43. Level 44 is still finished, so one missing level of the two is
    // enough to lock challenge 5 again.
    map = world.OpenMap();
    ASSERT_EQ(map->challengeLevelItems.size(), 16u) << "the cells are made once";
    // This pointer was taken at the previous opening. It can be used here because the cells are
    // kept and refreshed, not made anew.
    EXPECT_TRUE(Shown(five->lockImage.Get()));
    EXPECT_EQ(five->hintText->Key, "challengeLevelUnlockHint");
    EXPECT_EQ(five->hintText->args, (std::vector<std::string>{"43", "44"}));
}

TEST(SpecialMap, TheGiftShowsItsWholePercentCutAndComesBackToRestAtEachOpening) {
    struct Case {
        float fill;
        const char* text;
    };
    // The percent is cut, not rounded, so 0.999 shows 99 and 100 appears for a full bar. 0.57f is
    // stored slightly below 0.57: multiplied in float it rounds to 57, while the same product in
    // double would be cut to 56.
    for (const Case& c : {Case{0, " 0%"}, Case{0.57f, " 57%"}, Case{0.999f, " 99%"}, Case{1, " 100%"}})
        EXPECT_EQ(SpecialLevelProgressUIForm::GiftPercentText(c.fill), c.text) << c.fill;

    SpecialWorld world({1080, 1920}, 30);
    world.User().specialGiftPercentage = 0.57f;
    SpecialLevelProgressUIForm* map = world.OpenMap();
    EXPECT_EQ(map->giftProgressText->GetText(), " 57%");
    map->OpenChallengePage();
    EXPECT_EQ(map->giftProgressText->GetText(), " 0%") << "the challenge gift is never filled";
    // The rest position is taken before the touch moves the gift, to compare with after the
    // reopening.
    const eng::Vector3 rest = map->gift->LocalPosition();
    world.Touch(map->giftButton.Get(), 1.6f);
    EXPECT_NEAR(map->gift->LocalScale().x, 1.3f, 1e-3f);
    EXPECT_FALSE(map->giftButton->IsInteractable());
    // The map is closed while the gift is enlarged and its button dead, so the next opening has to
    // restore scale, position and button itself.
    world.Close();
    map = world.OpenMap();
    EXPECT_FLOAT_EQ(map->gift->LocalScale().x, 1.0f);
    EXPECT_FLOAT_EQ(map->gift->LocalPosition().x, rest.x);
    EXPECT_FLOAT_EQ(map->gift->LocalPosition().y, rest.y);
    EXPECT_TRUE(map->giftButton->IsInteractable());
}

TEST(SpecialMap, AnOpenCellStartsItsLevelOnceAndAReplayWaitsForItsAd) {
    // An open level: entered at the first press, marked chosen; a second press does nothing.
    {
        SpecialWorld world({1080, 1920}, 30);
        SpecialLevelProgressUIForm* map = world.OpenMap();
        SpecialLevelItem* three = Row(map, 0)->itemRow[2].Get();
        // The handler is called directly and twice with no frame between, so the guard against a
        // second start must lie in the handler and cannot depend on the button being disabled.
        map->PlayChosenSpLevel(*three);
        map->PlayChosenSpLevel(*three);
        world.Engine->RunFor(0.8f);
        EXPECT_EQ(world.Game->Mode, GameMode::SpecialLevel);
        EXPECT_EQ(world.User().specialLevel, 3);
        // A level picked on the map is marked Choose, while one entered through the announcement's
        // Continue is marked Normal.
        EXPECT_EQ(world.Game->SpLevelStatus(), SpecialLevelStatus::Choose);
        EXPECT_EQ(world.Count("start"), 2) << "the game screen's own start and this one";
        EXPECT_FALSE(map->IsShow());
    }
    // A finished level: without an ad a toast and nothing else; with one, only after its reward.
    for (bool loaded : {false, true}) {
        SCOPED_TRACE(loaded);
        SpecialWorld world({1080, 1920}, 30);
        world.FinishSpecial(1, 1);
        world.Ads->RewardLoaded = loaded;
        SpecialLevelProgressUIForm* map = world.OpenMap();
        // The first press runs no extra time before the second. With an ad loaded the second must
        // not ask for another ad; without one nothing has begun, so both presses answer.
        world.Touch(Row(map, 0)->itemRow[0]->playButton.Get(), 0.0f);
        world.Touch(Row(map, 0)->itemRow[0]->playButton.Get(), 0.8f);
        if (!loaded) {
            // Two toasts, one for each press: a missing ad must not use up the opening's single
            // start.
            EXPECT_EQ(world.Toasts, std::vector<std::string>(2, "No video available right now. Please try again later."));
            EXPECT_EQ(world.Game->Mode, GameMode::Normal);
            EXPECT_TRUE(map->IsShow());
        } else {
            EXPECT_EQ(world.Ads->Placements, std::vector<RewardADType>{RewardADType::PlaySpecialLevelAgain}) << "one ad";
            EXPECT_EQ(world.Game->Mode, GameMode::SpecialLevel);
            EXPECT_EQ(world.User().specialLevel, 1);
        }
    }
}

TEST(SpecialMap, AChallengeCellStartsItsLevelAndLeavesHowTheLastSpecialLevelWasEntered) {
    SpecialWorld world({1080, 1920}, 400);
    // Finishing 1 to 40 passes the gate at 36 and opens challenge 3, the cell with index 2 pressed
    // below.
    world.FinishSpecial(1, 40);
    SpecialLevelProgressUIForm* map = world.OpenMap();
    map->OpenChallengePage();
    world.Engine->RunFor(0.3f);
    world.Touch(map->challengeLevelItems[2]->playButton.Get(), 0.8f);
    EXPECT_EQ(world.Game->Mode, GameMode::ChallengeLevel);
    EXPECT_EQ(world.User().challengeLevel, 3);
    // The map marks a special level as Choose, but a challenge start must leave this status at the
    // value it had.
    EXPECT_EQ(world.Game->SpLevelStatus(), SpecialLevelStatus::Normal);
}
