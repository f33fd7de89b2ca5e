// The packer's line check and its replay under the board's pour rule.
#include <gtest/gtest.h>

#include "tools/levelpack/LevelCheck.h"

TEST(LevelCheck, AcceptsOnlyLinesThatPlayToAWin) {
    // Top first: tube 1 holds 2 over 1 (two each), tube 2 holds 1,1 and tube 3 holds 2,2.
    const std::vector<int> ids = {2, 2, 1, 1, 0, 0, 1, 1, 0, 0, 2, 2};
    struct Case {
        const char* name;
        std::vector<int> ids;
        int minSteps;
        std::vector<int> hint;
        bool ok;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a winning path", ids, 2, {1, 3, 2, 1}, true, ""},
        {"a path that stops short", ids, 1, {1, 3}, false, "does not end in a win"},
        {"tube 0 does not exist", ids, 2, {0, 1, 1, 3}, false, "does not have"},
        {"tube 4 does not exist", ids, 2, {1, 4, 2, 1}, false, "does not have"},
        {"a tube into itself", ids, 2, {1, 1, 1, 3}, false, "itself"},
        {"onto another colour", ids, 2, {1, 2, 1, 3}, false, "another colour"},
        {"unsolved", ids, -1, {}, false, "minSteps -1"},
        {"solved already", {1, 1, 1, 1}, 0, {}, false, "minSteps 0"},
        {"length does not match", ids, 3, {1, 3, 2, 1}, false, "does not match"},
        {"colour outside the palette", {13, 13, 13, 13, 0, 0, 0, 0}, 1, {1, 2}, false, "outside the palette"},
        {"three units of a colour", {0, 1, 1, 1, 0, 0, 0, 0}, 1, {1, 2}, false, "has 3 units"},
        {"a gap below a unit", {1, 0, 1, 1, 0, 0, 0, 1}, 1, {2, 1}, false, "gap"},
        {"ids of a broken tube", {1, 1, 1}, 1, {1, 2}, false, "whole tubes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelCheck::Result r = LevelCheck::Check(c.ids, c.minSteps, c.hint);
        EXPECT_EQ(r.Ok, c.ok) << r.Reason;
        EXPECT_NE(r.Reason.find(c.reason), std::string::npos) << r.Reason;
    }
}

TEST(LevelCheck, ReplayMovesWhatFitsAndNeverLiftsACompletedTube) {
    // Tube 1: three 2s; tube 2: a 2 over a 1; tube 3: three 1s; tube 4 empty. The first pour
    // offers three 2s to a tube with room for two: a board pour moves what fits.
    const std::vector<int> ids = {0, 2, 2, 2, 0, 0, 2, 1, 0, 1, 1, 1, 0, 0, 0, 0};
    EXPECT_TRUE(LevelCheck::Replay(ids, {1, 2, 1, 4, 2, 4, 2, 3}).Ok);
    EXPECT_NE(LevelCheck::Replay(ids, {1}).Reason.find("odd"), std::string::npos);
    // Tube 1 is complete from the start and may not be lifted.
    LevelCheck::Result r = LevelCheck::Replay({1, 1, 1, 1, 0, 0, 0, 0}, {1, 2});
    EXPECT_FALSE(r.Ok);
    EXPECT_NE(r.Reason.find("completed"), std::string::npos);
    EXPECT_NE(LevelCheck::Replay(ids, {4, 3, 4, 3}).Reason.find("empty"), std::string::npos);
}
