/*
 * Tests the layout arithmetic on plain numbers, with no scene or components. Place yields an inset
 * and a size per child along one axis, Totals and GridTotals sum up what a group asks for, and
 * GridCells yields cell positions. Most checks are table driven: a case holds the inputs and the
 * expected placements, and the loop names the case when a check fails.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/LayoutCalculator.h"

using namespace eng;

namespace {

// One call of Place with its result. A child's four numbers are its minimum, preferred and
// flexible size and the size it already has; padding is left, right, top, bottom. An expected pair
// is the inset from the start of the axis and the size.
struct RowCase {
    const char* name;
    std::vector<LayoutChildSize> children;
    float size;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    // When true the group picks the size from the first three numbers; when false the child keeps
    // its own, the fourth.
    bool controlSize;
    std::vector<LayoutPlacement> expected;
};

} // namespace

// A row of children along its main axis: padding, spacing, alignment of the leftover space,
// flexible (force-expanded) children sharing the surplus, and shrinking between min and preferred.
TEST(LayoutCalculator, MainAxisPlacement) {
    // In the first case the second child starts at 10 + 100 + 5 = 115. Below the minimum, children
    // keep 50 each and run past the 60 available, starting at 0 in spite of the centred alignment.
    // In the last case the flexible cell takes all 100, and the child of 40 is centred in it at
    // (100 - 40) / 2 = 30.
    const std::vector<RowCase> cases = {
        {"fixed sizes, left aligned, padding and spacing",
         {{100, 100, 0, 100}, {50, 50, 0, 50}}, 400, {10, 0, 0, 0}, 5, TextAnchor::UpperLeft, false,
         {{10, 100}, {115, 50}}},
        {"controlled preferred sizes centred in the surplus",
         {{0, 100, 0, 0}, {0, 50, 0, 0}}, 400, {10, 10, 0, 0}, 10, TextAnchor::MiddleCenter, true,
         // required 160 + 20 padding = 180; surplus 220; start 10 + 110
         {{120, 100}, {230, 50}}},
        {"right aligned",
         {{0, 100, 0, 0}}, 300, {0, 20, 0, 0}, 0, TextAnchor::UpperRight, true, {{180, 100}}},
        {"force expand shares the surplus evenly",
         {{0, 100, 1, 0}, {0, 50, 1, 0}}, 400, {0, 0, 0, 0}, 10, TextAnchor::UpperLeft, true,
         // surplus 400 - 160 = 240, 120 each
         {{0, 220}, {230, 170}}},
        {"too small: between min and preferred every child shrinks by the same fraction",
         {{50, 100, 0, 0}, {50, 150, 0, 0}}, 150, {0, 0, 0, 0}, 0, TextAnchor::UpperLeft, true,
         // min 100, preferred 250: lerp (150-100)/150 = 1/3
         {{0, 50 + 50.0f / 3}, {50 + 50.0f / 3, 50 + 100.0f / 3}}},
        {"smaller than min keeps min sizes",
         {{50, 100, 0, 0}, {50, 100, 0, 0}}, 60, {0, 0, 0, 0}, 0, TextAnchor::MiddleCenter, true,
         {{0, 50}, {50, 50}}},
        {"uncontrolled child sits inside its flexible cell by alignment",
         {{0, 0, 1, 40}}, 100, {0, 0, 0, 0}, 0, TextAnchor::UpperCenter, false, {{30, 40}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Axis 0 with the cross flag off: children are laid one after another.
        auto got = LayoutCalculator::Place(c.children, c.size, c.padding, c.spacing, c.alignment, 0, false,
                                           c.controlSize);
        // A fatal check, because the loop below indexes both lists by the same number.
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].inset, c.expected[i].inset, 1e-3f) << "child " << i;
            EXPECT_NEAR(got[i].size, c.expected[i].size, 1e-3f) << "child " << i;
        }
    }
}

// The cross axis of a row (heights of a horizontal group, widths of a vertical one): each child
// on its own, aligned by the group's alignment; axis 1 insets count from the top.
TEST(LayoutCalculator, CrossAxisPlacement) {
    // 10 at the top and 10 at the bottom leave 80 of the 100 for each child.
    RectOffset pad{0, 0, 10, 10};
    std::vector<LayoutChildSize> kids = {{0, 30, 0, 0}, {0, 30, 1, 0}, {0, 0, 0, 20}};
    auto top = LayoutCalculator::Place(kids, 100, pad, 0, TextAnchor::UpperLeft, 1, true, true);
    EXPECT_FLOAT_EQ(top[0].inset, 10);
    EXPECT_FLOAT_EQ(top[0].size, 30);
    EXPECT_FLOAT_EQ(top[1].size, 80) << "a flexible child fills the inner height";
    // Size control is off here, so the third child keeps its 20 and ends at the padding: 100 - 10
    // - 20 = 70.
    auto bottom = LayoutCalculator::Place(kids, 100, pad, 0, TextAnchor::LowerLeft, 1, true, false);
    EXPECT_FLOAT_EQ(bottom[2].inset, 70) << "uncontrolled 20-high child at the bottom edge, above the padding";
    EXPECT_FLOAT_EQ(bottom[2].size, 20);
}

TEST(LayoutCalculator, TotalsSumAlongAndTakeMaxAcross) {
    std::vector<LayoutChildSize> kids = {{10, 100, 0, 0}, {20, 50, 2, 0}};
    // 8 is the total padding and 5 the spacing. Along the axis the gap is counted once between the
    // two children, giving a minimum of 43 and a preferred size of 163.
    LayoutTotals along = LayoutCalculator::Totals(kids, 8, 5, false);
    EXPECT_FLOAT_EQ(along.min, 8 + 10 + 5 + 20);
    EXPECT_FLOAT_EQ(along.preferred, 8 + 100 + 5 + 50);
    EXPECT_FLOAT_EQ(along.flexible, 2);
    // Across the axis only the largest child counts and no spacing is added: 8 + 20 and 8 + 100.
    LayoutTotals across = LayoutCalculator::Totals(kids, 8, 5, true);
    EXPECT_FLOAT_EQ(across.min, 28);
    EXPECT_FLOAT_EQ(across.preferred, 108);
    EXPECT_FLOAT_EQ(LayoutCalculator::Totals({}, 8, 5, false).preferred, 8) << "no spacing is taken off an empty row";
}

namespace {

// One call of GridCells with its result; cell size and gap are shared by the whole table.
struct GridCase {
    const char* name;
    int count;
    Vector2 size;
    RectOffset padding;
    GridConstraint constraint;
    // Columns or rows, depending on the constraint; the flexible case passes 0 because the count
    // comes from the width.
    int constraintCount;
    GridAxis startAxis;
    GridCorner corner;
    TextAnchor alignment;
    // Top-left corners of the cells in fill order, measured from the grid's left and top edges, so
    // y grows downwards.
    std::vector<Vector2> expected;
};

} // namespace

TEST(LayoutCalculator, GridCells) {
    const Vector2 cell{100, 50};
    const Vector2 gap{10, 5};
    // Cells repeat every 110 across and 55 down. Three columns need 320 of the 340, four would
    // need 430. With 7 of top padding the second row starts at 62. A right-hand start corner fills
    // the same block from its last column, so the first cell is at 110. In the centred case the
    // vertical start is (100 - 50) / 2 = 25.
    const std::vector<GridCase> cases = {
        {"flexible: as many columns as fit (3 in 340)", 4, {340, 500}, {}, GridConstraint::Flexible, 0,
         GridAxis::Horizontal, GridCorner::UpperLeft, TextAnchor::UpperLeft,
         {{0, 0}, {110, 0}, {220, 0}, {0, 55}}},
        {"fixed 2 columns with padding", 3, {500, 500}, {5, 0, 7, 0}, GridConstraint::FixedColumnCount, 2,
         GridAxis::Horizontal, GridCorner::UpperLeft, TextAnchor::UpperLeft, {{5, 7}, {115, 7}, {5, 62}}},
        {"fixed 2 rows fill columns first when the start axis is vertical", 3, {500, 500}, {},
         GridConstraint::FixedRowCount, 2, GridAxis::Vertical, GridCorner::UpperLeft, TextAnchor::UpperLeft,
         {{0, 0}, {0, 55}, {110, 0}}},
        {"start corner lower right mirrors both axes", 2, {500, 500}, {}, GridConstraint::FixedColumnCount, 2,
         GridAxis::Horizontal, GridCorner::LowerRight, TextAnchor::UpperLeft, {{110, 0}, {0, 0}}},
        {"centred block: 2 columns of 210 in 410 start at 100", 2, {410, 100}, {}, GridConstraint::FixedColumnCount,
         2, GridAxis::Horizontal, GridCorner::UpperLeft, TextAnchor::MiddleCenter, {{100, 25}, {210, 25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto got = LayoutCalculator::GridCells(c.count, c.size, c.padding, cell, gap, c.constraint,
                                               c.constraintCount, c.startAxis, c.corner, c.alignment);
        ASSERT_EQ(got.size(), c.expected.size());
        for (size_t i = 0; i < got.size(); ++i) {
            EXPECT_NEAR(got[i].x, c.expected[i].x, 1e-3f) << "cell " << i;
            EXPECT_NEAR(got[i].y, c.expected[i].y, 1e-3f) << "cell " << i;
        }
    }
}

TEST(LayoutCalculator, GridPreferredHeightFollowsColumnsThatFit) {
    // 7 cells of 100 + 10 gap in a 340-wide grid: 3 columns, 3 rows: 3*50 + 2*5 + padding 4.
    LayoutTotals t = LayoutCalculator::GridTotals(7, 1, 340, {0, 0, 2, 2}, {100, 50}, {10, 5},
                                                  GridConstraint::Flexible, 0);
    EXPECT_FLOAT_EQ(t.preferred, 164);
    // Axis 0 asks for the width. With four fixed columns it is 4 x 100 + 3 x 10 = 430, whatever
    // the available width, here 0.
    LayoutTotals w = LayoutCalculator::GridTotals(7, 0, 0, {}, {100, 50}, {10, 5}, GridConstraint::FixedColumnCount, 4);
    EXPECT_FLOAT_EQ(w.preferred, 430);
}
