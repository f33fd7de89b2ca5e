// The demo effects as templates, mid-flight: they play, keep to their shapes, and a software
// screenshot of all three is written for people to look at.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backend/sdl2/SdlOffscreenRenderer.h"
#include "engine/fx/DemoEffects.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "tests/support/TestSupport.h"

using namespace eng;

namespace {

// Runs the root and the particle systems below it in lockstep, looking the list up again before
// each step. The loop goes on while t is below seconds, so a length that is no whole number of
// frames rounds up to the next step.
void Step(ParticleSystem* root, float seconds) {
    for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f)
        for (ParticleSystem* s : root->GetSceneObject()->GetComponentsInChildren<ParticleSystem>())
            s->Simulate(1.0f / 60.0f);
}

} // namespace

TEST(DemoEffects, TemplatesPlayAndAScreenshotShowsThemMidFlight) {
    DemoEffects::Register();
    Scene scene;
    SceneObject* sparkles = scene.Instantiate(DemoEffects::SparklesPath);
    SceneObject* streamers = scene.Instantiate(DemoEffects::StreamersPath);
    SceneObject* glow = scene.Instantiate(DemoEffects::GlowPath);
    ASSERT_TRUE(sparkles && streamers && glow);
    sparkles->GetTransform()->SetPosition({-1.5f, -1.0f, 0});
    streamers->GetTransform()->SetPosition({0.0f, 5.0f, 0});
    glow->GetTransform()->SetPosition({1.8f, -2.5f, 0});
    for (SceneObject* o : {sparkles, streamers, glow}) {
        auto* system = o->GetComponent<ParticleSystem>();
        // The seed is set before Play so that the particles, and with them the counts and the
        // pixel checked below, come out the same on each run.
        system->SetRandomSeed(3);
        system->Play(); // from the start, after the move
    }

    auto* sparkleSystem = sparkles->GetComponent<ParticleSystem>();
    auto* streamerSystem = streamers->GetComponent<ParticleSystem>();
    auto* glowSystem = glow->GetComponent<ParticleSystem>();
    Step(sparkleSystem, 0.35f);
    Step(streamerSystem, 1.5f);
    Step(glowSystem, 1.0f);
    EXPECT_GT(sparkleSystem->ParticleCount(), 40);
    EXPECT_EQ(streamers->GetComponentsInChildren<ParticleSystem>().size(), 3u);
    for (ParticleSystem* s : streamers->GetComponentsInChildren<ParticleSystem>()) {
        EXPECT_GT(s->ParticleCount(), 20);
        // The bound is the height of 5 the object was placed at plus a little slack. ASSERT ends
        // the test at the first particle above it instead of reporting one failure per particle.
        for (const Particle& p : s->Particles()) ASSERT_LT(p.Position.y, 5.01f) << "streamers fall from the top";
    }
    EXPECT_GT(glowSystem->ParticleCount(), 2);

    // A 540 x 960 portrait view of a camera of size 5 centred on the origin (y down on screen).
    const int width = 540, height = 960;
    // Size 5 is half the view's height, so 10 units fill 960 pixels: 96 pixels per unit.
    const float pixelsPerUnit = height / 10.0f;
    // The right-hand matrix applies first: scale and flip y, then shift the origin to the middle
    // of the picture. The glow at (1.8, -2.5) lands at x = 270 + 172.8 and y = 480 + 240, the
    // pixel read back below.
    Matrix2D worldToScreen = Matrix2D::Translate({width * 0.5f, height * 0.5f}) *
                             Matrix2D::TRS({0, 0}, 0.0f, {pixelsPerUnit, -pixelsPerUnit});
    DrawList drawList;
    // Appended back to front: the glow goes in first, the sparkles last.
    for (SceneObject* o : {glow, streamers, sparkles})
        for (ParticleSystem* s : o->GetComponentsInChildren<ParticleSystem>()) s->AppendTo(drawList, worldToScreen);
    EXPECT_GT(drawList.TriangleCount(), 200u);

    SdlOffscreenRenderer renderer(width, height);
    ASSERT_TRUE(renderer.IsValid());
    renderer.BeginFrame(Color{0.08f, 0.1f, 0.18f, 1.0f});
    renderer.Submit(drawList);
    renderer.EndFrame();
    // The glow's centre is lit well above the background.
    const Color centre = renderer.PixelAt(static_cast<int>(width * 0.5f + 1.8f * pixelsPerUnit),
                                          static_cast<int>(height * 0.5f + 2.5f * pixelsPerUnit));
    // The background's red is 0.08, so 0.3 can only come from the glow having been drawn there.
    EXPECT_GT(centre.r, 0.3f);
    const std::filesystem::path out = vw::test::AssetBuildDir().parent_path() / "screenshots" / "fx_demo_effects.png";
    std::filesystem::create_directories(out.parent_path());
    EXPECT_TRUE(renderer.SavePng(out.string())) << out;
}

TEST(DemoEffects, SparklesHideThemselvesWhenDone) {
    DemoEffects::Register();
    Scene scene;
    SceneObject* sparkles = scene.Instantiate(DemoEffects::SparklesPath);
    auto* system = sparkles->GetComponent<ParticleSystem>();
    // Play is not called here: the template starts by itself when instantiated, and 3 seconds
    // outlast both its emission and its last particle.
    Step(system, 3.0f);
    EXPECT_FALSE(system->IsPlaying());
    EXPECT_FALSE(sparkles->ActiveSelf());
}
