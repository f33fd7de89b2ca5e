#include "tests/engine/ui/UICanvasTest.h"

#include <set>

#include "engine/ui/UIRenderer.h"

using namespace eng;

using ImageTest = vw::test::UICanvasTest;

namespace {

// A 64 x 32 picture at (128, 64) in a 256 x 256 atlas, with 8-pixel borders.
std::unique_ptr<Sprite> PanelSprite(float pixelsPerUnit = 100) {
    auto s = std::make_unique<Sprite>();
    s->Name = "panel";
    s->Texture = 7;
    s->TextureWidth = 256;
    s->TextureHeight = 256;
    s->PixelRect = eng::Rect(128, 64, 64, 32);
    s->Border = {8, 8, 8, 8};
    s->PixelsPerUnit = pixelsPerUnit;
    return s;
}

} // namespace

TEST_F(ImageTest, NativeSizeFollowsTheSpriteAndPixelsPerUnit) {
    auto sprite = PanelSprite();
    Image* image = ImageAt("img", nullptr, {0, 0}, {10, 10});
    RectTransform* rt = RectOf(image->GetSceneObject());
    rt->SetAnchorMin({0.2f, 0.3f});
    rt->SetAnchorMax({0.8f, 0.9f});
    image->SetNativeSize();  // no sprite: nothing changes
    EXPECT_EQ(rt->AnchorMax(), Vector2(0.8f, 0.9f));

    image->SetSprite(sprite.get());
    image->SetNativeSize();
    EXPECT_EQ(rt->AnchorMax(), rt->AnchorMin());
    EXPECT_EQ(rt->GetRect().Size(), Vector2(64, 32));

    auto dense = PanelSprite(200);
    image->SetSprite(dense.get());
    image->SetNativeSize();
    EXPECT_EQ(rt->GetRect().Size(), Vector2(32, 16));

    // The sprite belongs to its atlas: once it is gone the image draws plain colour.
    sprite.reset();
    dense.reset();
    EXPECT_EQ(image->GetSprite(), nullptr);
    EXPECT_EQ(image->MainTexture(), WhiteTexture);
}

TEST_F(ImageTest, SlicedPanelSamplesTheSpriteInTheAtlas) {
    auto sprite = PanelSprite();
    Image* image = ImageAt("panel", nullptr, {0, 0}, {300, 100});
    image->SetSprite(sprite.get());
    image->Type = ImageType::Sliced;
    DrawList list;
    UIRenderer().Build(Scene, list);
    ASSERT_EQ(list.Vertices.size(), 36u);
    ASSERT_EQ(list.Commands.size(), 1u);
    EXPECT_EQ(list.Commands[0].Texture, 7u);
    // Grid lines in pixels (y down, the rect centred on the 1080 x 1920 screen) and the atlas uv
    // each one samples: corners keep their 8 pixels.
    std::set<float> xs, us;
    for (const DrawVertex& v : list.Vertices) {
        xs.insert(v.Position.x);
        us.insert(v.UV.x);
    }
    EXPECT_EQ(xs, (std::set<float>{390, 398, 682, 690}));
    EXPECT_EQ(us, (std::set<float>{128 / 256.0f, 136 / 256.0f, 184 / 256.0f, 192 / 256.0f}));
    for (const DrawVertex& v : list.Vertices) {
        if (v.Position.y == 1920 - 1010) {  // the top edge shows the top of the picture (v = 64 / 256)
            EXPECT_FLOAT_EQ(v.UV.y, 64 / 256.0f);
        }
    }

    // Twice the multiplier halves the borders in the rect.
    image->PixelsPerUnitMultiplier = 2;
    list.Clear();
    UIRenderer().Build(Scene, list);
    xs.clear();
    for (const DrawVertex& v : list.Vertices)
        xs.insert(v.Position.x);
    EXPECT_EQ(xs, (std::set<float>{390, 394, 686, 690}));
}

TEST_F(ImageTest, PreserveAspectAndFilledImagesThroughTheRenderer) {
    auto sprite = PanelSprite();  // 2 : 1
    Image* image = ImageAt("img", nullptr, {0, 0}, {100, 100});
    image->SetSprite(sprite.get());
    image->PreserveAspect = true;
    DrawList list;
    UIRenderer().Build(Scene, list);
    std::set<float> ys;
    for (const DrawVertex& v : list.Vertices)
        ys.insert(v.Position.y);
    EXPECT_EQ(ys, (std::set<float>{935, 985}));  // 100 x 50, centred

    image->PreserveAspect = false;
    image->Type = ImageType::Filled;
    image->Method = FillMethod::Vertical;
    image->FillOrigin = static_cast<int>(OriginVertical::Bottom);
    image->SetFillAmount(1.5f);
    EXPECT_FLOAT_EQ(image->FillAmount(), 1.0f);
    image->SetFillAmount(0.25f);
    list.Clear();
    UIRenderer().Build(Scene, list);
    ys.clear();
    for (const DrawVertex& v : list.Vertices)
        ys.insert(v.Position.y);
    EXPECT_EQ(ys, (std::set<float>{985, 1010}));  // the bottom quarter
    image->SetFillAmount(0);
    list.Clear();
    UIRenderer().Build(Scene, list);
    EXPECT_TRUE(list.Vertices.empty());
}
