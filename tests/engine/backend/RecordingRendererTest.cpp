/*
 * Feeds three frames of two one-quad lists to a renderer that keeps what it is given, then checks
 * the merged lists, the history and that Submit outside a frame throws.
 */
#include <gtest/gtest.h>

#include "engine/backend/headless/RecordingRenderer.h"
#include "engine/core/Assert.h"

using namespace eng;

TEST(RecordingRenderer, KeepsEachFramesSubmissionsMergedAndTheLastFewFrames) {
    RecordingRenderer r(540, 960, 2);
    DrawList a, b;
    a.AddRect(Rect(0, 0, 1, 1), Color::Red(), 3);
    b.AddRect(Rect(0, 0, 1, 1), Color::Blue(), 4);
    for (int frame = 0; frame < 3; ++frame) {
        r.BeginFrame(Color::Gray());
        r.Submit(a);
        r.Submit(b);
        r.EndFrame();
    }
    EXPECT_EQ(r.FrameCount(), 3);
    // The constructor's 2 caps the history, while FrameCount goes on counting.
    EXPECT_EQ(r.Frames().size(), 2u);
    const RecordedFrame& f = r.LastFrame();
    EXPECT_EQ(f.Submissions, 2);
    EXPECT_EQ(f.ClearColor, Color::Gray());
    ASSERT_EQ(f.Draws.Commands.size(), 2u);
    EXPECT_EQ(f.Draws.Commands[1].Texture, 4u);
    // Each quad has 4 vertices and 6 indices, so b starts at index 6 and its index 0 becomes 0 +
    // 4.
    EXPECT_EQ(f.Draws.Commands[1].IndexOffset, 6u);
    EXPECT_EQ(f.Draws.Indices[6], 4u);  // the second list's indices follow its vertices
    EXPECT_THROW(r.Submit(a), AssertionError);
}
