/*
 * Checks that SpriteAtlas builds named sprites from a JSON index and refuses a faulty one as a
 * whole, returning null and logging an error. The texture is handed to FromJson separately, so
 * these tests need no picture file. Load is covered only for an index that does not exist.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/TextureRegistry.h"

using namespace eng;

namespace {
// Borders are listed as left, bottom, right, top. "panel" leaves out its pivot and "tube" its
// border, which exercises the defaults.
const char* Index = R"({"texture": "Common.png", "width": 256, "height": 128, "sprites": {
  "panel": {"x": 2, "y": 2, "w": 96, "h": 96, "border": [32, 30, 28, 26]},
  "tube":  {"x": 100, "y": 0, "w": 64, "h": 128, "pivot": [0.5, 0.0]}}})";
}

TEST(SpriteAtlas, ReadsRectsPivotsAndBordersFromItsIndex) {
    auto atlas = SpriteAtlas::FromJson("Common", Index, WhiteTexture);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->Names(), (std::vector<std::string>{"panel", "tube"}));
    const Sprite* panel = atlas->GetSprite("panel");
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->PixelRect, Rect(2, 2, 96, 96));
    EXPECT_EQ(panel->Border.Left, 32);
    EXPECT_EQ(panel->Border.Bottom, 30);
    EXPECT_EQ(panel->Border.Right, 28);
    EXPECT_EQ(panel->Border.Top, 26);
    EXPECT_EQ(panel->Pivot, Vector2(0.5f, 0.5f));  // default
    EXPECT_EQ(panel->PixelsPerUnit, 100.0f);
    const Sprite* tube = atlas->GetSprite("tube");
    EXPECT_EQ(tube->Pivot, Vector2(0.5f, 0.0f));
    EXPECT_TRUE(tube->Border.IsZero());
    // uv y runs down the texture, so the picture's bottom has the larger v.
    EXPECT_EQ(tube->UVBottomLeft(), Vector2(100.0f / 256, 1.0f));
    // The tube spans x 100 to 100 + 64 = 164 of 256 pixels and the full height of 128, so v runs
    // from 1 at the bottom to 0 at the top.
    EXPECT_EQ(tube->UVTopRight(), Vector2(164.0f / 256, 0.0f));
    EXPECT_EQ(atlas->GetSprite("missing"), nullptr);
}

TEST(SpriteAtlas, BadIndexesAreRefusedWithALoggedError) {
    // In order: not JSON, no sprites, a sprite wider than its texture, zero width, a number given
    // as text, no texture size, and two pivots beyond the range of a float, which ends near
    // 3.4e38.
    const char* cases[] = {
        "not json",
        R"({"width": 10, "height": 10})",
        R"({"width": 10, "height": 10, "sprites": {"a": {"x": 0, "y": 0, "w": 11, "h": 5}}})",
        R"({"width": 10, "height": 10, "sprites": {"a": {"x": 0, "y": 0, "w": 0, "h": 5}}})",
        R"({"width": 10, "height": 10, "sprites": {"a": {"x": 0, "y": 0, "w": "4", "h": 5}}})",
        R"({"sprites": {}})",
        // A pivot no float holds.
        R"({"width": 10, "height": 10, "sprites": {"a": {"x": 0, "y": 0, "w": 4, "h": 5, "pivot": [1e74, 0.5]}}})",
        R"({"width": 10, "height": 10, "sprites": {"a": {"x": 0, "y": 0, "w": 4, "h": 5, "pivot": [0.5, -1e39]}}})",
    };
    for (const char* json : cases) {
        // A fresh capture per case, so an error from an earlier case cannot satisfy the check for
        // this one.
        LogCapture log;
        EXPECT_EQ(SpriteAtlas::FromJson("Bad", json, WhiteTexture), nullptr) << json;
        EXPECT_FALSE(log.Entries().empty()) << json;
    }
    LogCapture log;
    // Entry 6 is the 1e74 pivot; inserting a case before it means changing this number. The
    // message must name both the field and the value.
    EXPECT_EQ(SpriteAtlas::FromJson("Bad", cases[6], WhiteTexture), nullptr);
    EXPECT_TRUE(log.Contains("\"pivot x\" is 1e+74", LogLevel::Error));
}

TEST(SpriteAtlas, LoadingAMissingIndexIsNull) {
    LogCapture log;
    EXPECT_EQ(SpriteAtlas::Load("/nonexistent/Atlas"), nullptr);
    EXPECT_FALSE(log.Entries().empty());
}
