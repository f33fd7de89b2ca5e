/*
 * Checks how DrawList turns rectangles and triangles into vertices, indices and draw commands.
 * Geometry is appended to shared buffers, and a new command starts when the texture, blend mode or
 * effective clip differs from the last command. Clip rectangles form a stack whose entries are
 * intersected with those below, so pushes and pops must balance.
 */
#include <gtest/gtest.h>

#include "engine/core/Assert.h"
#include "engine/render/DrawList.h"

using namespace eng;

namespace {
const Rect Box(0, 0, 10, 10);
}

TEST(DrawList, CommandsSplitOnlyWhenTextureClipOrBlendChanges) {
    DrawList list;
    list.AddRect(Box, Color::White(), 1);
    list.AddRect(Box, Color::Red(), 1);  // same state: merges
    list.AddRect(Box, Color::White(), 2);  // texture
    list.AddRect(Box, Color::White(), 2, {0, 0}, {1, 1}, BlendMode::Additive);  // blend
    list.PushClipRect(Rect(2, 2, 4, 4));
    list.AddRect(Box, Color::White(), 2, {0, 0}, {1, 1}, BlendMode::Additive);  // clip
    // Intersecting a clip with an equal one changes nothing, so the next rectangle can join the
    // open command.
    list.PushClipRect(Rect(2, 2, 4, 4));
    list.AddRect(Box, Color::White(), 2, {0, 0}, {1, 1}, BlendMode::Additive);  // same clip again: merges
    list.PopClipRect();
    list.PopClipRect();
    // The state equals that of the third command, but merging looks only at the latest one, so a
    // fifth command starts.
    list.AddRect(Box, Color::White(), 2, {0, 0}, {1, 1}, BlendMode::Additive);  // clip gone

    ASSERT_EQ(list.Commands.size(), 5u);
    // A rectangle takes 6 indices, so the two merged pairs give 12. Offsets must then run 0, 12,
    // 18, 24, 36 without gaps.
    const uint32_t expectedCounts[] = {12, 6, 6, 12, 6};
    uint32_t offset = 0;
    for (size_t i = 0; i < list.Commands.size(); ++i) {
        EXPECT_EQ(list.Commands[i].IndexCount, expectedCounts[i]) << i;
        EXPECT_EQ(list.Commands[i].IndexOffset, offset) << i;
        offset += list.Commands[i].IndexCount;
    }
    EXPECT_FALSE(list.Commands[2].HasClip);
    EXPECT_TRUE(list.Commands[3].HasClip);
    EXPECT_FALSE(list.Commands[4].HasClip);
    EXPECT_EQ(list.Vertices.size(), 7u * 4);
    EXPECT_EQ(list.TriangleCount(), 14u);
}

TEST(DrawList, NestedClipsIntersectAndAnEmptyClipDropsGeometry) {
    DrawList list;
    list.PushClipRect(Rect(10, 10, 100, 50));
    list.PushClipRect(Rect(80, 0, 100, 100));
    // Horizontally 80 to min(110, 180) gives width 30; vertically 10 to min(60, 100) gives height
    // 50.
    EXPECT_EQ(list.CurrentClip(), (ClipRect{80, 10, 30, 50}));
    list.PushClipRect(Rect(0, 0, 5, 5));  // outside the others
    // Rectangles that do not meet give width 0, never a negative width.
    EXPECT_EQ(list.CurrentClip().Width, 0);
    list.AddRect(Box, Color::White());
    EXPECT_TRUE(list.Vertices.empty());
    // Popping brings back the earlier intersection, so geometry is accepted again.
    list.PopClipRect();
    list.AddRect(Box, Color::White());
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Clip, (ClipRect{80, 10, 30, 50}));
}

TEST(DrawList, TrianglesKeepTheirOwnIndicesOffsetByWhatCameBefore) {
    DrawList list;
    list.AddRect(Box, Color::White());
    const DrawVertex tri[3] = {{{0, 0}, {0, 0}, DrawVertex::Pack(Color::Blue())},
                               {{5, 0}, {1, 0}, DrawVertex::Pack(Color::Blue())},
                               {{0, 5}, {0, 1}, DrawVertex::Pack(Color::Blue())}};
    const uint32_t idx[3] = {2, 1, 0};
    list.AddTriangles(tri, idx);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].IndexCount, 9u);
    // The caller's indices count from its own first vertex. The rectangle already holds vertices 0
    // to 3, so 2, 1, 0 are stored as 6, 5, 4.
    EXPECT_EQ((std::vector<uint32_t>(list.Indices.end() - 3, list.Indices.end())), (std::vector<uint32_t>{6, 5, 4}));
    EXPECT_EQ(DrawVertex::Unpack(list.Vertices[4].Rgba), Color::Blue());
}

TEST(DrawList, MisuseIsAnAssertion) {
    DrawList list;
    EXPECT_THROW(list.PopClipRect(), AssertionError);
    const DrawVertex v[2] = {};
    // Two indices do not make a whole triangle.
    const uint32_t two[2] = {0, 1};
    EXPECT_THROW(list.AddTriangles(v, two), AssertionError);
    // Index 2 is out of range for two vertices.
    const uint32_t outside[3] = {0, 1, 2};
    EXPECT_THROW(list.AddTriangles(v, outside), AssertionError);
}
