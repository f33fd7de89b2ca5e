#include <gtest/gtest.h>

#include <cmath>

#include "engine/ui/ScrollRectMotion.h"

using namespace eng;

namespace {

// A 100x100 view over a 100x400 column whose content rect moves with its position: content
// position y = 0 shows the top, y = 300 shows the bottom (content moves up as one scrolls down).
struct Column {
    Rect view{0, 0, 100, 100};
    Rect ContentAt(Vector2 pos) const { return Rect(0, 100 - 400 + pos.y, 100, 400); }
};

} // namespace

TEST(ScrollRectMotion, InertiaDecaysToRestInsideTheBounds) {
    Column c;
    ScrollRectMotion m;
    m.horizontal = false;
    m.velocity = {0, 500};
    Vector2 pos{0, 50};
    int frames = 0;
    float lastSpeed = 500;
    while (m.velocity.y != 0.0f && frames < 1000) {
        pos = m.Step(c.view, c.ContentAt(pos), pos, 1.0f / 60.0f);
        EXPECT_LE(std::fabs(m.velocity.y), lastSpeed) << "speed never grows while gliding";
        lastSpeed = std::fabs(m.velocity.y);
        ++frames;
    }
    EXPECT_LT(frames, 1000) << "the glide ends";
    EXPECT_EQ(m.velocity.y, 0.0f);
    // 500 px/s decaying by 0.135 per second travels about 500 / ln(1/0.135) = 250 px.
    EXPECT_NEAR(pos.y, 50 + 250, 15);
    Vector2 rest = m.Step(c.view, c.ContentAt(pos), pos, 1.0f / 60.0f);
    EXPECT_EQ(rest, pos) << "at rest nothing moves";
}

TEST(ScrollRectMotion, ElasticReturnsPastTheEndToTheBound) {
    Column c;
    ScrollRectMotion m;
    m.horizontal = false;
    m.velocity = {0, 800};
    Vector2 pos{0, 290};
    float furthest = pos.y;
    for (int i = 0; i < 600; ++i) {
        pos = m.Step(c.view, c.ContentAt(pos), pos, 1.0f / 60.0f);
        furthest = std::max(furthest, pos.y);
    }
    EXPECT_GT(furthest, 300.0f) << "the glide overshoots the end";
    EXPECT_NEAR(pos.y, 300.0f, 0.5f) << "and springs back to it";
    EXPECT_EQ(m.velocity.y, 0.0f);
}

TEST(ScrollRectMotion, ClampedNeverLeavesTheBounds) {
    Column c;
    ScrollRectMotion m;
    m.movementType = MovementType::Clamped;
    m.horizontal = false;
    m.velocity = {0, -3000};
    Vector2 pos{0, 20};
    for (int i = 0; i < 120; ++i) {
        pos = m.Step(c.view, c.ContentAt(pos), pos, 1.0f / 60.0f);
        EXPECT_GE(pos.y, -0.001f);
    }
    EXPECT_NEAR(pos.y, 0.0f, 0.001f);
    // Dragging past an end under Clamped stops at it; Elastic gives a damped stretch.
    EXPECT_NEAR(m.DragPosition(c.view, c.ContentAt(pos), pos, {0, -80}).y, 0.0f, 0.001f);
    m.movementType = MovementType::Elastic;
    float stretched = m.DragPosition(c.view, c.ContentAt(pos), pos, {0, -80}).y;
    EXPECT_LT(stretched, 0.0f);
    EXPECT_GT(stretched, -80.0f);
    EXPECT_FLOAT_EQ(stretched, -ScrollRectMotion::RubberDelta(80, 100));
}

TEST(ScrollRectMotion, NormalizedPositionRunsFromBottomToTop) {
    Column c;
    EXPECT_NEAR(ScrollRectMotion::NormalizedPosition(c.view, c.ContentAt({0, 0}), 1), 1.0f, 1e-5f);
    EXPECT_NEAR(ScrollRectMotion::NormalizedPosition(c.view, c.ContentAt({0, 300}), 1), 0.0f, 1e-5f);
    EXPECT_NEAR(ScrollRectMotion::NormalizedPosition(c.view, c.ContentAt({0, 150}), 1), 0.5f, 1e-5f);
    float shift = ScrollRectMotion::NormalizedShift(c.view, c.ContentAt({0, 0}), 1, 0.25f);
    EXPECT_NEAR(shift, 225.0f, 1e-4f);
    // Content smaller than the view counts as view-sized around its pivot, so it is "in bounds".
    Rect small = ScrollRectMotion::AdjustBounds(c.view, Rect(0, 60, 100, 40), {0.5f, 1.0f});
    EXPECT_FLOAT_EQ(small.YMax(), 100.0f);
    EXPECT_FLOAT_EQ(small.height, 100.0f);
}
