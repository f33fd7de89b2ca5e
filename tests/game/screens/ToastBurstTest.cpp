// The finish toast's burst: nothing while the panel slides in; as it lands, gold twinkles pop up
// over the panel and confetti flies out from it, in the achievement art; all of it has faded
// before the panel shrinks. The first toast rests inside the safe area. Pictured mid-burst on
// every shape.
#include <gtest/gtest.h>

#include "engine/fx/ParticleSystem.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Service/AchievementService.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/game/screens/RealAchievements.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using pictureshapes::Shape;
using pictureshapes::kShapes;

AchieveFinishHintPopup* FinishOne(ScreenWorld& world) {
    auto* service = dynamic_cast<AchievementService*>(FindMainService<IAchievementService>());
    if (!service)
        return nullptr;
    // Whatever finished at start-up has its turn first.
    world.Engine->RunUntil([&] { return service->Popup() && service->Popup()->QueueCount() == 0; }, 900);
    service->UpdateAchieveProgress(AchieveRequestType::UseRestart, 10);
    return service->Popup() && service->Popup()->QueueCount() == 1 ? service->Popup() : nullptr;
}

TEST(ToastBurst, PlaysAsThePanelLandsAndFadesBeforeItShrinks) {
    ScreenWorld world({1080, 1920}, 12, nullptr, 0, 0, RealAchievements);
    AchieveFinishHintPopup* toast = FinishOne(world);
    ASSERT_NE(toast, nullptr);
    eng::ParticleSystem* twinkles = toast->uiParticle;
    ASSERT_NE(twinkles, nullptr);
    ASSERT_EQ(twinkles->GetTransform()->ChildCount(), 1u);
    auto* confetti = twinkles->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<eng::ParticleSystem>();
    ASSERT_NE(confetti, nullptr);
    for (eng::ParticleSystem* ps : {twinkles, confetti})
        EXPECT_NE(ps->Texture, eng::WhiteTexture) << "each wears its picture";

    world.Engine->RunFor(0.9f, 0.02f);
    EXPECT_EQ(twinkles->ParticleCount() + confetti->ParticleCount(), 0) << "nothing while the panel slides in";
    world.Engine->RunFor(0.2f, 0.02f);
    EXPECT_GT(twinkles->ParticleCount(), 0);
    ASSERT_GT(confetti->ParticleCount(), 0);
    int left = 0, right = 0;
    for (const eng::Particle& p : confetti->Particles())
        (p.Velocity.x < 0 ? left : right) += 1;
    EXPECT_GT(left, 0) << "thrown out both ways";
    EXPECT_GT(right, 0);

    world.Engine->RunFor(2.0f, 0.02f);
    EXPECT_FALSE(toast->CupFlying()) << "the panel still stays";
    EXPECT_EQ(twinkles->ParticleCount() + confetti->ParticleCount(), 0) << "the burst is over before the panel shrinks";
}

// The first toast of a run comes to rest whole inside the safe area, clear of a notch.
TEST(ToastBurst, TheFirstToastRestsInsideTheSafeArea) {
    ScreenWorld world({1080, 2520}, 12, nullptr, 110, 60, RealAchievements);
    auto* service = dynamic_cast<AchievementService*>(FindMainService<IAchievementService>());
    ASSERT_NE(service, nullptr);
    service->UpdateAchieveProgress(AchieveRequestType::UseRestart, 10);
    AchieveFinishHintPopup* toast = service->Popup();
    ASSERT_NE(toast, nullptr);
    world.Engine->RunFor(1.2f, 0.02f);
    auto* panel = dynamic_cast<eng::RectTransform*>(toast->achieveHint->GetTransform());
    const eng::Rect r = panel->GetRect();
    const eng::Vector3 top = panel->TransformPoint({0, r.y + r.height, 0});
    const float topPixel = eng::Canvas::Of(panel->GetSceneObject())->WorldToScreen({top.x, top.y}).y;
    EXPECT_LE(topPixel, 2520.0f - 110.0f) << "under the notch's inset";
    EXPECT_GT(topPixel, 2520.0f - 110.0f - 80.0f) << "just under it";
}

TEST(ToastBurstPictures, MidBurstOnEveryShape) {
    for (const Shape& s : kShapes) {
        SCOPED_TRACE(s.name);
        ScreenWorld world({s.w, s.h}, 12, nullptr, s.top, s.bottom, RealAchievements);
        ASSERT_NE(FinishOne(world), nullptr);
        world.Engine->RunFor(1.25f, 0.02f);
        EXPECT_TRUE(world.Shot(std::string("toast_burst_") + s.name));
    }
}

} // namespace
