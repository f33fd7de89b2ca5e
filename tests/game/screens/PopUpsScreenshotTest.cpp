// Pictures of the time-out banner dropping over the game screen, of the guide overlay lifting
// the undo button and of the banner-safe area, at 9:16, a tall 720 x 1600 phone, 3:4 and 21:9,
// written next to the build's resource folder.
#include "game/UI/UIForms/BannerSafeUIForm.h"
#include "game/UI/UIForms/GuideUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "game/UI/UndoBtn.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using pictureshapes::Shape;
using pictureshapes::kShapes;

TEST(PopUpsScreenshots, TheTimeOutBannerDropsOverTheGameScreen) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom);
        world.Game->Mode = GameMode::BonusLevel;
        world.UI()->ShowUI<TimeOutUIForm>();
        world.Engine->RunFor(1.1f);
        EXPECT_TRUE(world.Shot(std::string("timeout_dropping_") + s.name));
        world.Engine->RunFor(0.5f);
        EXPECT_TRUE(world.Shot(std::string("timeout_resting_") + s.name));
    }
}

TEST(PopUpsScreenshots, TheGuideOverlayLiftsThePropButton) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom);
        world.UI()->ShowUI<GuideUIForm>();
        world.Engine->RunFor(0.3f);
        auto* guide = world.UI()->GetUI<GuideUIForm>();
        ASSERT_NE(guide, nullptr);
        eng::SceneObject* undo = world.Form->UndoBtn->GetSceneObject();
        guide->SetGuideObject(undo);
        // A guide points at what it lifted, as a tutorial would.
        eng::Image* finger = guide->finger.Get();
        finger->GetSceneObject()->SetActive(true);
        eng::Vector3 at = undo->GetTransform()->Position();
        finger->GetTransform()->SetPosition({at.x, at.y, at.z});
        auto* rect = static_cast<eng::RectTransform*>(finger->GetTransform());
        rect->SetAnchoredPosition(rect->AnchoredPosition() + eng::Vector2{80, -110});
        world.Engine->RunFrames(2);
        EXPECT_TRUE(world.Shot(std::string("guide_undo_") + s.name));
        guide->ResetGuideObject();
    }
}

TEST(PopUpsScreenshots, TheBannerSafeAreaKeepsClearOfTheNotch) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom);
        world.UI()->ShowUI<BannerSafeUIForm>();
        world.Engine->RunFor(0.3f);
        EXPECT_TRUE(world.Shot(std::string("banner_safe_") + s.name));
    }
}

} // namespace
