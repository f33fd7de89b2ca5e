// Pictures of a board over the game's backgrounds, each with a few of its theme's buttons, on
// screens from 3:4 to 21:9, and a check that each background keeps the white glass of the tubes
// readable: the middle of every picture, where the board stands, is well darker than the glass.
// The pictures go next to the build's resource folder, never to git.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "engine/backend/sdl2/Screenshot.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextureRegistry.h"
#include "engine/resources/SpriteLoaders.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"
#include "game/Data/ShopData.h"
#include "game/Utility/PublicPara.h"
#include "tests/game/board/BoardWorld.h"

namespace {

constexpr int R = 1, B = 2, G = 3, Y = 4, P = 5, C = 6;

std::filesystem::path Shot(const std::string& name) {
    std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    return folder / name;
}

eng::RectTransform* Rect(eng::SceneObject* object) { return static_cast<eng::RectTransform*>(object->GetTransform()); }

eng::Sprite* ThemeSprite(const char* atlas, std::string_view prefix, int id) {
    std::shared_ptr<eng::Sprite> s =
        eng::SpriteLoaders::LoadSprite(std::string("SpriteAtlas/") + atlas + "/" + PublicPara::SpriteName(prefix, id));
    return s.get();  // the atlas stays in the resource cache
}

// A canvas under the board's with the background laid out as the game's background layer lays
// a 9:16 picture out, and the theme's top buttons, coin frame and prop buttons.
void AddBackdrop(boardtest::BoardWorld& world, const std::string& background, const char* atlas,
                 int theme) {
    eng::Scene& scene = world.Scene();
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Backdrop");
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->RenderMode = eng::CanvasRenderMode::ScreenSpaceCamera;
    canvas->WorldCamera = world.Camera;
    canvas->SortingOrder = 0;
    root->AddComponent<eng::CanvasScaler>()->MatchWidthOrHeight = 0.5f;
    world.Engine.RunFrames(1, boardtest::kDt);

    eng::SceneObject* bg = scene.CreateObject<eng::RectTransform>("Background", root);
    auto* r = Rect(bg);
    r->SetAnchorMin({0, 0});
    r->SetAnchorMax({1, 1});
    const eng::Vector2 size = Rect(root)->GetRect().Size();
    if (size.x / size.y > 0.5625f) {
        const float h = size.x / 9 * 16;
        r->SetOffsetMin({1, -0.1f * h});
        r->SetOffsetMax({1, h - size.y - 0.1f * h});
    } else {
        const float e = (size.y / 16 * 9 - size.x) / 2;
        r->SetOffsetMin({-e, 0});
        r->SetOffsetMax({e + 1, 1});
    }
    std::shared_ptr<eng::Sprite> picture = eng::SpriteLoaders::LoadSprite(background);
    ASSERT_TRUE(picture) << background;
    auto* image = bg->AddComponent<eng::Image>();
    image->SetSprite(picture.get());
    image->RaycastTarget = false;

    auto place = [&](std::string_view prefix, eng::Vector2 anchor, eng::Vector2 at) {
        eng::SceneObject* o = scene.CreateObject<eng::RectTransform>(std::string(prefix), root);
        auto* t = Rect(o);
        t->SetAnchorMin(anchor);
        t->SetAnchorMax(anchor);
        t->SetAnchoredPosition(at);
        auto* img = o->AddComponent<eng::Image>();
        img->SetSprite(ThemeSprite(atlas, prefix, theme));
        img->SetNativeSize();
    };
    place(PublicPara::SetBtnPrefix, {0, 1}, {90, -120});
    place(PublicPara::CoinPrefix, {1, 1}, {-150, -120});
    for (int k = 0; k < 4; ++k)
        place(PublicPara::ToolBtnPrefix, {0.5f, 0}, {-270.0f + 180 * k, 130});
    world.Engine.RunFrames(1, boardtest::kDt);
    // The sprite must outlive the frame's draw; the resource cache keeps single pictures too.
    eng::Resources::Load<eng::Sprite>(background);
}

bool Capture(boardtest::BoardWorld& world, eng::Vector2 screen, const std::string& name) {
    eng::DrawList list;
    eng::UIRenderer renderer;
    renderer.Build(world.Scene(), list);
    return eng::Screenshot::Capture(list, static_cast<int>(screen.x), static_cast<int>(screen.y), Shot(name).string());
}

// The mean brightness (0..255) of the middle of a background, where the board stands.
int MiddleBrightness(const eng::Sprite& picture) {
    const eng::TextureInfo* info = eng::TextureRegistry::Instance().Find(picture.Texture);
    const eng::Rect& r = picture.PixelRect;
    const int x0 = static_cast<int>(r.x + r.width / 6), x1 = static_cast<int>(r.x + r.width * 5 / 6);
    const int y0 = static_cast<int>(r.y + r.height * 3 / 10), y1 = static_cast<int>(r.y + r.height * 8 / 10);
    long long sum = 0, count = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x, ++count) {
            const uint8_t* p = &info->Pixels[(static_cast<size_t>(y) * info->Width + x) * 4];
            sum += (p[0] * 3 + p[1] * 6 + p[2]) / 10;
        }
    return static_cast<int>(sum / count);
}

} // namespace

TEST(ThemePictures, ABoardOverBackgroundsOnEveryScreenShape) {
    struct Shape {
        const char* Name;
        eng::Vector2 Size;
    };
    const Shape shapes[] = {{"3x4", {1080, 1440}}, {"9x16", {1080, 1920}}, {"21x9", {1080, 2520}}};
    struct Look {
        std::string Background;
        const char* Atlas;
        int Theme;
    };
    std::vector<Look> looks;
    for (int i = 0; i < ShopData::BackgroundCount; ++i)
        looks.push_back({PublicPara::SpriteName(PublicPara::BackgroundPrefix, i), "Bg_UISkins_SA", i});
    for (int i = 0; i < ShopData::SpBackgroundCount; ++i)
        looks.push_back({PublicPara::SpriteName(PublicPara::SpBackgroundPrefix, i), "SpBg_UISkins_SA", i});
    for (size_t k = 0; k < looks.size(); ++k) {
        const Look& look = looks[k];
        const Shape& shape = shapes[k % 3];
        eng::Camera::SetScreenSize(shape.Size);
        boardtest::BoardWorld world;
        eng::Camera::SetScreenSize(shape.Size);
        world.Lay({R, B, G, Y, B, R, Y, G, G, Y, R, B, Y, G, B, R, P, P, P, C, P, C, C, 0, 0, 0, 0, 0});
        AddBackdrop(world, look.Background, look.Atlas, look.Theme);
        const std::string name = std::filesystem::path(look.Background).filename().string();
        EXPECT_TRUE(Capture(world, shape.Size, "theme_" + name + "_" + shape.Name + ".png")) << name;
    }
}

TEST(ThemePictures, EveryBackgroundIsDarkerThanTheGlassWhereTheBoardStands) {
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    eng::SdlImageIO::Install();
    std::vector<std::string> paths;
    for (int i = 0; i < ShopData::BackgroundCount; ++i)
        paths.push_back(PublicPara::SpriteName(PublicPara::BackgroundPrefix, i));
    for (int i = 0; i < ShopData::SpBackgroundCount; ++i)
        paths.push_back(PublicPara::SpriteName(PublicPara::SpBackgroundPrefix, i));
    // The backdrops of special and bonus levels.
    for (int i = 0; i < 2; ++i)
        paths.push_back("SpriteAtlas/SpecialLevelUI_SA/bg_" + std::to_string(i));
    for (const std::string& path : paths) {
        std::shared_ptr<eng::Sprite> bg = eng::SpriteLoaders::LoadSprite(path);
        ASSERT_TRUE(bg) << path;
        EXPECT_LT(MiddleBrightness(*bg), 170) << path;
    }
}
