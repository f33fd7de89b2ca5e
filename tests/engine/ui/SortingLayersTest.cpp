/*
 * Checks the process-wide layer list in one sequence: default order, insertion, then lookup of an
 * unknown name, with a reset at both ends so that added layers don't reach other tests.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/ui/SortingLayers.h"

using namespace eng;

TEST(SortingLayers, DefaultOrderAddedLayersAndUnknownNames) {
    SortingLayers::Reset();
    EXPECT_LT(SortingLayers::Order("BG"), SortingLayers::Order("UI"));
    EXPECT_LT(SortingLayers::Order("UI"), SortingLayers::Order("Blocker"));

    SortingLayers::Add("Top");
    SortingLayers::Add("Overlay", "BG");
    SortingLayers::Add("UI");  // already there: no change
    EXPECT_EQ(SortingLayers::Names(), (std::vector<std::string>{"BG", "Overlay", "UI", "Blocker", "Top"}));

    // The capture must start before the first unknown lookup, the one that warns.
    LogCapture log;
    EXPECT_EQ(SortingLayers::Order("Nope"), SortingLayers::Order("UI"));
    EXPECT_EQ(SortingLayers::Order("Nope"), SortingLayers::Order("UI"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);  // warned once, not every frame
    SortingLayers::Reset();
}
