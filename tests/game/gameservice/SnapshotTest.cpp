// The unfinished-level snapshot: what it keeps, when it restores, what clears it, and the
// modes that have none.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>

#include "game/Handler/SnapshotMarks.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// Puts unfinished-level records into the save handler or the save folder, then starts or loads a
// level and checks whether board, moves and flags come back. A record's level field is its key: it
// must match the player's current level or day, and -1 means there is no record. Some tests go
// through a second world on the same folder, as a relaunch would. Reread opens that folder with a
// new DataManager, so its callers see what was stored and not what is still in memory.
DataManager Reread(const std::filesystem::path& folder, std::shared_ptr<ILevelTextSource> levels) {
    DataManagerSettings settings;
    settings.SaveFolder = folder;
    return DataManager(settings, std::move(levels));
}

TEST(Snapshot, GameFinishedIsTrueWhenEveryGroupHoldsOneValue) {
    struct Case {
        std::vector<int> ids;
        bool sorted;
    };
    // Groups are four slots long and 0, an empty slot, counts as a value like any other, so a
    // half-filled tube fails. An empty board passes, and a short last group is judged by what it
    // has: 3, 3 passes and 3, 4 does not.
    for (const Case& c : {Case{{}, true}, Case{{1, 1, 1, 1, 0, 0, 0, 0}, true}, Case{{1, 1, 1, 2}, false},
                          Case{{0, 0, 1, 1}, false}, Case{{2, 2, 2, 2, 3, 3}, true}, Case{{2, 2, 2, 2, 3, 4}, false}}) {
        EXPECT_EQ(SaveHandler::GameFinished(c.ids, 4), c.sorted) << ::testing::PrintToString(c.ids);
    }
}

// A resumed new-level board keeps the marks it had: a hidden unit that has stood on top since
// the level began stays seen, one never uncovered stays hidden. The file marks slots of its
// starting board, which the moves have changed.
TEST(Snapshot, ANewLevelBoardResumesWithTheMarksItHad) {
    // Two tubes: [R over B(hidden) over G(hidden)] and [Y]; an empty third.
    const std::vector<int> file = {0, 1, 2, 3, 0, 0, 0, 4, 0, 0, 0, 0};
    // A tube is four slots from top to bottom, so the marks at 2 and 3 are those of B and G.
    const std::vector<int> fileMarks = {0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
    struct Case {
        const char* name;
        std::vector<Move> moves; // oldest first
        std::vector<int> saved;
        // Empty when the moves cannot be replayed to the saved board; then there are no marks to
        // give.
        std::optional<std::vector<int>> marks;
    };
    // In the second case R leaves tube 0 for tube 2, which puts B on top and clears its mark, so
    // only slot 3 (G) stays marked. In the tap case G leaves from the bottom and the rest sinks
    // one slot, so the mark now at slot 3 is B's. The extra tube makes the result 16 slots long,
    // the last four unmarked.
    const Case cases[] = {
        {"no move: the file's marks", {}, file, fileMarks},
        {"R away: B seen, G still hidden", {{0, 2, 1, false}}, {0, 0, 2, 3, 0, 0, 0, 4, 0, 0, 0, 1},
         std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"R away and back: B was seen and stays seen under it",
         {{0, 2, 1, false}, {2, 0, 1, false}}, file, std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a tap takes G from the bottom: B keeps its mark, G lands seen",
         {{0, 2, 1, true}}, {0, 0, 1, 2, 0, 0, 0, 4, 0, 0, 0, 3}, std::vector<int>{0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"the extra tube joins with nothing hidden", {{1, 3, 1, false}},
         {0, 1, 2, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}, std::vector<int>{0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"moves that do not lead to the saved board", {{0, 2, 1, false}}, file, std::nullopt},
        {"a move out of range", {{0, 7, 1, false}}, file, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replay takes the moves oldest first, while a snapshot lists them most recent first, so
        // the order has to be turned round between the two.
        EXPECT_EQ(SnapshotMarks::Replay(file, fileMarks, c.moves, c.saved), c.marks);
    }
}

TEST(Snapshot, ANormalLevelRoundTripsItsBoardMovesFlagsAndKeepsTheLiveUndoStock) {
    vw::test::TempDir save;
    // Two equal lines, because the test plays level 2 and needs a second line. Both worlds are
    // given the same levels, so the snapshot meets the level it was taken on.
    auto give = [](GameWorld& w) {
        w.Levels->Give("LevelData/NormalLevelData/NormalLevelData",
                       {LevelLine(kTwoPours, 2, kTwoPoursHint), LevelLine(kTwoPours, 2, kTwoPoursHint)}, true);
    };
    std::vector<int> board;
    {
        // This world ends with the block, before the second one opens the same folder.
        GameWorld world(save.Path(), give);
        world.User().Level = 2;
        world.User().Undo = 4;
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(1);
        world.Pour(0, 1);
        // The board is read only once the pour has come to rest, so the array compared later is a
        // settled position.
        ASSERT_TRUE(world.Settle());
        // Set by hand so that the flag differs from a fresh level's and its return proves it was
        // stored.
        world.Game->IsToolUsed() = true;
        board = world.Board->PipesToIntArr();
        ASSERT_TRUE(world.Data->SaveOnFocusData());
        const NormalSave stored = Reread(save.Path(), world.Levels).ReadData<NormalSave>();
        EXPECT_EQ(stored.level, 2);
        EXPECT_EQ(stored.ids, board);
        // The count is stored with the snapshot, yet the second world must not take it back: it
        // holds 9 and has to keep 9.
        EXPECT_EQ(stored.undoCount, 4);
        EXPECT_TRUE(stored.useToolOrNot);
        ASSERT_EQ(stored.moves.size(), 1u);
    }
    GameWorld again(save.Path(), [&](GameWorld& w) {
        give(w);
        w.User().Undo = 9; // bought since the snapshot was taken
    });
    again.Game->StartLevel(GameMode::Normal);
    again.Frames(1);
    EXPECT_EQ(again.Board->PipesToIntArr(), board);
    EXPECT_EQ(again.Game->MoveStackCount(), 1);
    EXPECT_TRUE(again.Game->IsToolUsed());
    EXPECT_EQ(again.User().Undo, 9) << "the live stock is the player's, not the snapshot's";
}

TEST(Snapshot, TheMovesComeBackInTheirOrder) {
    vw::test::TempDir save;
    GameWorld world(save.Path(), [](GameWorld& w) {
        w.Levels->Give("LevelData/NormalLevelData/NormalLevelData", {LevelLine(kTwoPours, 2, kTwoPoursHint)}, true);
    });
    NormalSave snapshot;
    snapshot.level = world.User().Level;
    // This is the level's own starting board, which the two moves below do not lead to. The level
    // still resumes, so restoring does not depend on the moves explaining the board.
    snapshot.ids = kTwoPours;
    snapshot.moves = {Move(2, 1, 1, false), Move(0, 2, 3, true)}; // most recent first
    // The record goes straight into the handler, before StartLevel, which is where it is looked
    // at.
    world.Game->SaveHandler().NormalSave() = snapshot;
    world.Game->StartLevel(GameMode::Normal);
    ASSERT_EQ(world.Game->MoveStackCount(), 2);
    EXPECT_EQ(world.Game->moveStack().back().from, 2) << "the top of the stack is the most recent move";
    // The older move, the one with count 3, lies at the bottom, so undo reaches it last.
    EXPECT_EQ(world.Game->moveStack().front().count, 3);
}

TEST(Snapshot, RestoresByModeKeyAndBoard) {
    struct Case {
        GameMode mode;
        // Compared with the current level of its mode, set below: 5 for normal, day 71 for the
        // daily challenge, 2 for the dog level and 3 for the special level.
        int recordKey;
        bool sorted;
        bool restored;
        int keyAfter; // the record's key once the start has looked at it
    };
    const std::vector<int> sorted = {1, 1, 1, 1, 0, 0, 0, 0};
    // For three modes a key that does not match clears the record to -1. The special level differs
    // twice: a wrong key stays as it is, and a sorted board is still restored. A sorted normal
    // board is not restored, but its key is kept.
    const Case cases[] = {
        {GameMode::Normal, 5, false, true, 5},   {GameMode::Normal, 5, true, false, 5},
        {GameMode::Normal, 4, false, false, -1}, {GameMode::DailyChallenge, 71, false, true, 71},
        {GameMode::DailyChallenge, 70, false, false, -1}, {GameMode::DogLevel, 2, false, true, 2},
        {GameMode::DogLevel, 1, false, false, -1}, {GameMode::SpecialLevel, 3, true, true, 3},
        {GameMode::SpecialLevel, 2, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("mode " + std::to_string(static_cast<int>(c.mode)) + " key " + std::to_string(c.recordKey));
        vw::test::TempDir save;
        // A new world for each case, since a load may clear the record it looks at.
        GameWorld world(save.Path());
        world.User().Level = 5;
        world.User().dogLevel = 2;
        world.User().specialLevel = 3;
        world.Data->DailyChallengeData().DayOfYear = 71;
        world.Game->GameMode() = c.mode;
        NormalSave record;
        record.level = c.recordKey;
        record.ids = c.sorted ? sorted : kTwoPours;
        record.moves = {Move(0, 1, 1, false)};
        ::SaveHandler& handler = world.Game->SaveHandler();
        // The level the record was taken on, as its file gives it.
        world.Data->LevelData().ids = record.ids;
        world.Data->LevelData().Init();
        switch (c.mode) {
        // The cast lets one NormalSave fill any of the four records: only the part they share is
        // assigned, and fields a record type adds keep their values.
        case GameMode::Normal: static_cast<NormalSave&>(handler.NormalSave()) = record; break;
        case GameMode::DailyChallenge: static_cast<NormalSave&>(handler.DailyChallengeSave()) = record; break;
        case GameMode::DogLevel: static_cast<NormalSave&>(handler.DogLevelSave()) = record; break;
        default: static_cast<NormalSave&>(handler.specialLevelSave()) = record; break;
        }
        // Load is called directly, without StartLevel, so the key read next is what Load itself
        // left.
        EXPECT_EQ(handler.Load(), c.restored);
        const int key = c.mode == GameMode::Normal            ? handler.NormalSave().level
                        : c.mode == GameMode::DailyChallenge ? handler.DailyChallengeSave().level
                        : c.mode == GameMode::DogLevel       ? handler.DogLevelSave().level
                                                             : handler.specialLevelSave().level;
        EXPECT_EQ(key, c.keyAfter);
        if (c.restored) {
            EXPECT_EQ(world.Data->LevelData().ids, record.ids);
        }
    }
}

TEST(Snapshot, BonusTestNewLevelAndChallengeWriteNothingAndAWonLevelIsNotSaved) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Game->StartLevel(GameMode::Normal);
    world.Frames(1);
    for (GameMode mode : {GameMode::BonusLevel, GameMode::TestLevel, GameMode::NewLevel, GameMode::ChallengeLevel}) {
        // The mode is switched by hand over a board that is already in play, so a save that writes
        // nothing does so because of the mode and not for want of a board.
        world.Game->GameMode() = mode;
        world.Game->SaveHandler().Save();
    }
    EXPECT_FALSE(std::filesystem::exists(save.Path() / "NormalSave.es3"));
    EXPECT_EQ(Reread(save.Path(), world.Levels).ReadData<NormalSave>().level, -1);
    // Normal mode does keep a snapshot, so from here it is the win that has to stop the save.
    world.Game->GameMode() = GameMode::Normal;
    world.Game->LevelWin();
    world.Game->SaveHandler().Save();
    EXPECT_EQ(Reread(save.Path(), world.Levels).ReadData<NormalSave>().level, -1) << "nothing after a win";
}

TEST(Snapshot, PetAndSpecialWinsWriteTheirClearedRecords) {
    for (GameMode mode : {GameMode::DogLevel, GameMode::SpecialLevel}) {
        SCOPED_TRACE(static_cast<int>(mode));
        vw::test::TempDir save;
        GameWorld world(save.Path());
        world.User().specialLevel = 1;
        world.User().dogLevel = 1;
        world.Game->GameMode() = mode;
        ::SaveHandler& handler = world.Game->SaveHandler();
        // Both records are filled and stored whichever mode is tested, so the one under test is
        // sure to have something to lose.
        handler.DogLevelSave().level = 1;
        handler.specialLevelSave().level = 1;
        ASSERT_TRUE(world.Data->SaveData(&handler.DogLevelSave()));
        ASSERT_TRUE(world.Data->SaveData(&handler.specialLevelSave()));
        DataManager before = Reread(save.Path(), world.Levels);
        // Makes sure the record really reached the disk; otherwise the -1 after the win would
        // prove nothing.
        ASSERT_NE(mode == GameMode::DogLevel ? before.ReadData<DogLevelSave>().level
                                             : before.ReadData<SpecialLevelSave>().level,
                  -1);
        world.Game->LevelWin();
        // A second new manager, because the first one read the folder before the win.
        DataManager after = Reread(save.Path(), world.Levels);
        EXPECT_EQ(mode == GameMode::DogLevel ? after.ReadData<DogLevelSave>().level
                                             : after.ReadData<SpecialLevelSave>().level,
                  -1)
            << "a relaunch cannot resume the won board";
    }
}

} // namespace

namespace {

// A snapshot that does not fit its level (from a file changed by hand, or a level file shipped
// anew since) is dropped with a log line and the level starts from its file; one that fits
// restores. Each case is the level-2 snapshot of the two-pour board with one thing changed.
TEST(Snapshot, ASnapshotThatDoesNotFitItsLevelIsDroppedAndTheLevelStartsFromItsFile) {
    struct Case {
        const char* name;
        std::function<void(NormalSave&)> change;
        bool restored;
    };
    // Each refused case breaks one rule. Setting ids[4] to 1 makes five units of colour 1,
    // resizing to 8 leaves two tubes of three, and 80 more slots make 92, or 23 tubes. The two bad
    // moves sit on a board that fits, so the moves are checked for themselves.
    const Case cases[] = {
        {"as it was taken", [](NormalSave&) {}, true},
        {"a colour outside the palette", [](NormalSave& s) { s.ids[0] = 99; }, false},
        {"a negative colour", [](NormalSave& s) { s.ids[0] = -2; }, false},
        {"a unit more of one colour", [](NormalSave& s) { s.ids[4] = 1; }, false},
        {"a tube missing", [](NormalSave& s) { s.ids.resize(8); }, false},
        {"twenty tubes", [](NormalSave& s) { s.ids.insert(s.ids.end(), 80, 0); }, false},
        {"a pour from a tube that is not there", [](NormalSave& s) { s.moves = {Move(40, 1, 1, false)}; }, false},
        {"a pour of a billion units", [](NormalSave& s) { s.moves = {Move(0, 1, 1000000000, false)}; }, false},
        {"an extra tube it grew", [](NormalSave& s) {
             // The three changes belong together: a 13th slot fits only because the record also
             // says that a tube was added and counts one.
             s.addPipeOrNot = true;
             s.addPipeCount = 1;
             s.ids.push_back(0);
         }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        vw::test::TempDir save;
        GameWorld world(save.Path(), [](GameWorld& w) {
            w.Levels->Give("LevelData/NormalLevelData/NormalLevelData",
                           {LevelLine(kTwoPours, 2, kTwoPoursHint), LevelLine(kTwoPours, 2, kTwoPoursHint)}, true);
        });
        world.User().Level = 2;
        NormalSave snapshot;
        snapshot.level = 2;
        // Each colour still has four units (colour 1 has 3 + 1, colour 2 has 1 + 2 + 1), so the
        // unchanged snapshot fits.
        snapshot.ids = {2, 1, 1, 1, 0, 0, 2, 2, 0, 0, 2, 1}; // one pour made: 2 -> 3
        // Move counts tubes from 0, so 1 to 2 is the pour 2 -> 3.
        snapshot.moves = {Move(1, 2, 1, false)};
        c.change(snapshot);
        world.Game->SaveHandler().NormalSave() = snapshot;
        // Made anew for each case and before the start, so a warning from an earlier case cannot
        // satisfy the check.
        eng::LogCapture log;
        world.Game->StartLevel(GameMode::Normal);
        world.Frames(1);
        const std::vector<int> board = world.Board->PipesToIntArr();
        if (c.restored) {
            // Only the level's own three tubes are compared; the tube added in the last case is
            // left out.
            EXPECT_EQ(std::vector<int>(board.begin(), board.begin() + 12),
                      std::vector<int>(snapshot.ids.begin(), snapshot.ids.begin() + 12));
            EXPECT_EQ(world.Game->MoveStackCount(), 1);
        } else {
            EXPECT_EQ(board, kTwoPours) << "the level starts from its file";
            EXPECT_EQ(world.Game->MoveStackCount(), 0);
            EXPECT_TRUE(log.Contains("does not fit the level", eng::LogLevel::Warning));
            // Dropped: the record holds nothing of it (a save since may have snapshotted the
            // board the level started with).
            const NormalSave& now = world.Game->SaveHandler().NormalSave();
            EXPECT_TRUE(now.level == -1 || now.ids == board) << "the record is dropped";
        }
    }
}

// Numbers that fit no field make the stored snapshot unreadable (set aside), never a cast.
TEST(Snapshot, AStoredSnapshotWithANumberOutOfRangeIsSetAsideAndTheLevelStartsFromItsFile) {
    // 1e300 is a valid JSON number but fits no int. It stands in turn in the board, the key and a
    // move, and in each case the whole record has to go, even where the key itself, 2, could be
    // read.
    for (const char* text : {R"({"NormalSave": {"level": 2, "ids": [1e300]}})",
                             R"({"NormalSave": {"level": 1e300, "ids": [1, 1, 1, 1]}})",
                             R"({"NormalSave": {"level": 2, "ids": [1], "moves": [{"from": 1e300}]}})"}) {
        SCOPED_TRACE(text);
        vw::test::TempDir save;
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the world is built and reads it.
        std::ofstream(save.Path() / "NormalSave.es3") << text;
        GameWorld world(save.Path());
        EXPECT_EQ(world.Game->SaveHandler().NormalSave().level, -1);
        EXPECT_TRUE(world.Game->SaveHandler().NormalSave().ids.empty());
    }
}

} // namespace
