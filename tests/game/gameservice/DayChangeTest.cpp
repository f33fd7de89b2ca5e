// The day change: any other day of year is a new day, and so is the same day a year later.
#include <gtest/gtest.h>

#include "game/Service/IDailyService.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// Each case writes a last-refresh record, moves the clock to its present and asks the daily
// service once. Counters either all reset or all keep their values.
TEST(DayChange, ResetsTheDaysCountersOnAnotherDayOrYear) {
    struct Case {
        const char* what;
        eng::DateTime last;
        // A value of -1 means no record at all: both stored fields become 0 and the date in last
        // is ignored.
        int lastYear; // 0: a record from before the year was kept
        eng::DateTime now;
        bool change;
    };
    // Day of year and year are compared for difference, not order. 12 March is day 71 in both 2025
    // and 2026, so only the year tells those apart; a clock set back to day 70 also counts as a
    // new day.
    const Case cases[] = {
        {"first opening", eng::DateTime(2026, 1, 1), -1, eng::DateTime(2026, 3, 12, 9), true},
        {"later the same day", eng::DateTime(2026, 3, 12), 2026, eng::DateTime(2026, 3, 12, 23, 59), false},
        {"after midnight", eng::DateTime(2026, 3, 12), 2026, eng::DateTime(2026, 3, 13, 0, 1), true},
        {"31 December to 1 January", eng::DateTime(2025, 12, 31), 2025, eng::DateTime(2026, 1, 1, 8), true},
        {"clock set back a day", eng::DateTime(2026, 3, 12), 2026, eng::DateTime(2026, 3, 11, 8), true},
        {"same day a year later", eng::DateTime(2025, 3, 12), 2025, eng::DateTime(2026, 3, 12, 8), true},
        {"old record, same day", eng::DateTime(2026, 3, 12), 0, eng::DateTime(2026, 3, 12, 8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The folder is declared before the world so that it is removed after the world has shut
        // down.
        vw::test::TempDir save;
        GameWorld world(save.Path());
        ::DailyRefreshData& record = world.Data->DailyRefreshData();
        record.lastRefreshDayOfYear = c.lastYear < 0 ? 0 : c.last.DayOfYear();
        record.lastRefreshYear = c.lastYear < 0 ? 0 : c.lastYear;
        // The starting values differ from the reset values, so a reset is visible; levelSkip goes
        // back to 5, not to 0.
        world.User().todayFinishLevel = 7;
        world.User().todayReviewShowCount = 3;
        world.User().todayDCFinishCount = 2;
        world.User().todayBonusLevelFinisCount = 1;
        world.User().levelSkip = 1;
        world.Clock.Set(c.now);
        MainServiceLocator::I().GetService<IDailyService>()->CheckRefresh();
        EXPECT_EQ(world.User().todayFinishLevel, c.change ? 0 : 7);
        EXPECT_EQ(world.User().todayReviewShowCount, c.change ? 0 : 3);
        EXPECT_EQ(world.User().todayDCFinishCount, c.change ? 0 : 2);
        EXPECT_EQ(world.User().todayBonusLevelFinisCount, c.change ? 0 : 1);
        EXPECT_EQ(world.User().levelSkip, c.change ? 5 : 1);
        EXPECT_EQ(world.Count("ResetDogLevelProgress IDogService"), c.change ? 1 : 0);
        // The record ends at the present day even without a change, which also fills in the year
        // of an old record holding 0.
        EXPECT_EQ(record.lastRefreshDayOfYear, c.now.DayOfYear());
        EXPECT_EQ(record.lastRefreshYear, 2026);
    }
}

TEST(DayChange, TakesEffectAtTheNextNormalLevelStartNotAtMidnight) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    world.Clock.Set(eng::DateTime(2026, 3, 12, 23, 59));
    world.Game->StartLevel(GameMode::Normal);
    // Set after the first start, since that start may itself refresh the day and wipe the counter.
    world.User().todayFinishLevel = 4;
    world.Clock.Set(eng::DateTime(2026, 3, 13, 0, 1));
    world.Run(1.0f);
    EXPECT_EQ(world.User().todayFinishLevel, 4) << "nothing happens at midnight itself";
    world.Game->StartLevel(GameMode::Normal);
    EXPECT_EQ(world.User().todayFinishLevel, 0);
}

} // namespace
