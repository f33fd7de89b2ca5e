/*
 * Checks the arithmetic that turns anchors, pivot, anchored position and size delta into a rect, a
 * local position and corner offsets, and the setters that go the other way. One table drives both
 * directions, so a getter and its setter are held to the same numbers. The later tests cover
 * setters that must change one quantity while another stays put. RectLayout holds no parent, so
 * the parent's rect is passed to the calls that depend on it.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectLayout.h"

using namespace eng;

namespace {

// A 1000 x 2000 parent whose pivot is its centre.
const Rect kParent(-500, -1000, 1000, 2000);

// Allows for float rounding, and prints the quantity and the case so a failure in a table can be
// traced to its row.
void ExpectVec(Vector2 actual, Vector2 expected, const char* what, const char* name) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << name << ": " << what << ".x";
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << name << ": " << what << ".y";
}

} // namespace

TEST(RectLayout, RelationsForPointAndStretchedAnchors) {
    struct Case {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, anchored, sizeDelta;
        Rect rect;                           // own space, around the pivot
        // The local position runs from the parent's pivot to the rect's own pivot. The offsets run
        // from the anchor corners to the rect's matching corners, so they can be negative on a
        // stretched rect that lies inside its parent.
        Vector2 localPosition, offsetMin, offsetMax;
    };
    // In "stretch with insets" the size is 1000 - 30 = 970 by 2000 - 60 = 1940. The lower offset
    // is the anchored position minus pivot times size delta, 5 + 15 = 20 and -10 + 30 = 20, and
    // adding the size delta gives the upper one, -10 and -40. In "anchors in a quarter" the
    // anchors span 500 x 500, and their middle lies 250 below the parent's centre.
    const Case cases[] = {
        {"centred point", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {0, 0}, {100, 50},
         {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        {"point, moved", {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {30, -40}, {100, 50},
         {-50, -25, 100, 50}, {30, -40}, {-20, -65}, {80, -15}},
        {"top-left corner, pivot top-left", {0, 1}, {0, 1}, {0, 1}, {10, -20}, {200, 100},
         {0, -100, 200, 100}, {-490, 980}, {10, -120}, {210, -20}},
        {"bottom edge, pivot bottom", {.5f, 0}, {.5f, 0}, {.5f, 0}, {0, 0}, {300, 80},
         {-150, 0, 300, 80}, {0, -1000}, {-150, 0}, {150, 80}},
        {"full stretch", {0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0},
         {-500, -1000, 1000, 2000}, {0, 0}, {0, 0}, {0, 0}},
        {"stretch with insets", {0, 0}, {1, 1}, {.5f, .5f}, {5, -10}, {-30, -60},
         {-485, -970, 970, 1940}, {5, -10}, {20, 20}, {-10, -40}},
        {"horizontal stretch at top", {0, 1}, {1, 1}, {.5f, 1}, {0, -50}, {-100, 120},
         {-450, -120, 900, 120}, {0, 950}, {50, -170}, {-50, -50}},
        {"stretch, pivot corner", {0, 0}, {1, 1}, {0, 0}, {0, 0}, {0, 0},
         {0, 0, 1000, 2000}, {-500, -1000}, {0, 0}, {0, 0}},
        {"anchors in a quarter", {.25f, .25f}, {.75f, .5f}, {.5f, .5f}, {0, 0}, {10, 10},
         {-255, -255, 510, 510}, {0, -250}, {-5, -5}, {5, 5}},
    };
    for (const Case& c : cases) {
        RectLayout l{c.anchorMin, c.anchorMax, c.pivot, c.anchored, c.sizeDelta};
        EXPECT_EQ(l.ComputeRect(kParent), c.rect) << c.name;
        ExpectVec(l.LocalPosition(kParent), c.localPosition, "localPosition", c.name);
        ExpectVec(l.OffsetMin(), c.offsetMin, "offsetMin", c.name);
        ExpectVec(l.OffsetMax(), c.offsetMax, "offsetMax", c.name);

        // Writing the offsets back, or the local position, gives the same layout again.
        RectLayout w{c.anchorMin, c.anchorMax, c.pivot, {123, 456}, {7, 8}};
        // The layout starts from unrelated values, so a match shows that the two offsets together
        // fix both the position and the size.
        w.SetOffsetMin(c.offsetMin);
        w.SetOffsetMax(c.offsetMax);
        ExpectVec(w.AnchoredPosition, c.anchored, "anchored from offsets", c.name);
        ExpectVec(w.SizeDelta, c.sizeDelta, "sizeDelta from offsets", c.name);
        RectLayout p = l;
        // Cleared first, so the expected value can only come from the local position written next.
        p.AnchoredPosition = {};
        p.SetLocalPosition(c.localPosition, kParent);
        ExpectVec(p.AnchoredPosition, c.anchored, "anchored from local", c.name);
    }
}

TEST(RectLayout, SettingOneOffsetKeepsTheOtherCorner) {
    // As a wide background moves its lower edge down: the top stays put.
    RectLayout l{{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}};
    l.SetOffsetMax({1, 384});
    // Both the size and the anchored position must change to hold the top. The size delta becomes
    // (0, 640) and the anchored position (1, 64), so the upper offset is 64 + 320 = 384.
    l.SetOffsetMin({1, -256});
    ExpectVec(l.OffsetMin(), {1, -256}, "offsetMin", "bg");
    ExpectVec(l.OffsetMax(), {1, 384}, "offsetMax", "bg");
    EXPECT_EQ(l.ComputeRect({-720, -960, 1440, 1920}).height, 1920 + 640);
    l.SetOffsetMin({1, -512});
    ExpectVec(l.OffsetMax(), {1, 384}, "offsetMax kept", "bg");
}

TEST(RectLayout, SizeWithCurrentAnchorsAndInsetFromEdges) {
    RectLayout stretched{{0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0}};
    stretched.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 600, kParent);
    // Stretched anchors already supply the parent's 1000, so a width of 600 needs 600 - 1000 =
    // -400.
    EXPECT_FLOAT_EQ(stretched.SizeDelta.x, -400);
    EXPECT_FLOAT_EQ(stretched.ComputeRect(kParent).width, 600);
    stretched.SetSizeWithCurrentAnchors(RectAxis::Vertical, 100, kParent);
    EXPECT_FLOAT_EQ(stretched.ComputeRect(kParent).height, 100);

    struct Case {
        RectEdge edge;
        float inset, size;
        Vector2 expectedMin, expectedMax;  // the rect's corners in the parent's space
    };
    const Case cases[] = {
        // The other axis keeps its point anchor and the off-centre pivot (0.3, 0.7).
        {RectEdge::Left, 10, 100, {-490, -70}, {-390, 30}},
        {RectEdge::Right, 10, 100, {390, -70}, {490, 30}},
        {RectEdge::Bottom, 20, 60, {-30, -980}, {70, -920}},
        {RectEdge::Top, 20, 60, {-30, 920}, {70, 980}},
    };
    for (const Case& c : cases) {
        // For the left edge, x runs from -500 + 10 = -490 to -390. On y the pivot 0.7 of a height
        // of 100 puts the bottom at -70 and the top at 30.
        RectLayout l{{.5f, .5f}, {.5f, .5f}, {.3f, .7f}, {0, 0}, {100, 100}};
        l.SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
        Rect r = l.ComputeRect(kParent);
        Vector2 at = l.LocalPosition(kParent);
        // The computed rect is measured around its own pivot; adding the local position moves it
        // into the parent's space.
        ExpectVec(at + r.Min(), c.expectedMin, "min", "edge");
        ExpectVec(at + r.Max(), c.expectedMax, "max", "edge");
    }
}
