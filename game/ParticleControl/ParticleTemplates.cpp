#include "game/ParticleControl/ParticleTemplates.h"

#include <cmath>
#include <functional>

#include "engine/fx/ParticleSystem.h"
#include "engine/fx/UIParticleRenderer.h"
#include "engine/resources/Resources.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/Manager/SpriteAtlasManager.h"

// Sizes, distances, speeds and the pull are in canvas units of the screen the effects play over
// (the reference screen is 1080 x 1920; a tube is 120 x 420), times in seconds. Colours follow
// the board's look: warm gold stars, white sparkles, candy streamers.

namespace {

using eng::Color;
using eng::ParticleSystem;

constexpr const char* kFolder = "Prefab/Particles/";
constexpr const char* kAtlas = "SpriteAtlas/PipeParts_SA";

const Color kGold{1.0f, 0.86f, 0.38f, 1};
const Color kWhite{1, 1, 1, 1};
const Color kPale{0.85f, 0.95f, 1.0f, 0.9f};
const Color kPink{1.0f, 0.45f, 0.7f, 1};
const Color kCyan{0.3f, 0.85f, 1.0f, 1};
const Color kFireA{1.0f, 0.55f, 0.15f, 1};
const Color kFireB{1.0f, 0.9f, 0.35f, 1};

// The pull on a particle of gravity modifier 1, canvas units per second squared.
constexpr float kPull = 1800.0f;

void UseSprite(ParticleSystem& ps, const std::string& sprite) {
    auto atlas = eng::Resources::Exists<eng::SpriteAtlas>(kAtlas) ? eng::Resources::Load<eng::SpriteAtlas>(kAtlas) : nullptr;
    if (!atlas)
        return;
    if (eng::Sprite* s = atlas->GetSprite(sprite)) {
        ps.Texture = s->Texture;
        ps.UvMin = s->UVBottomLeft();
        ps.UvMax = s->UVTopRight();
    }
}

void FadeOut(ParticleSystem& ps) {
    ps.ColorOverLifetimeEnabled = true;
    ps.ColorOverLifetime.Keys = {{0.0f, Color(1, 1, 1, 1)}, {0.7f, Color(1, 1, 1, 0.8f)}, {1.0f, Color(1, 1, 1, 0)}};
}

void Shrink(ParticleSystem& ps) {
    ps.SizeOverLifetimeEnabled = true;
    ps.SizeOverLifetime = eng::AnimationCurve::Linear(0, 1, 1, 0);
}

void PopIn(ParticleSystem& ps) {
    ps.SizeOverLifetimeEnabled = true;
    ps.SizeOverLifetime = eng::AnimationCurve({{0.0f, 0.2f, 0, 0}, {0.2f, 1.2f, 0, 0}, {0.5f, 1.0f, 0, 0}, {1.0f, 0.0f, 0, 0}});
}

// One emitter object: a rect, the system and its UI renderer; with `sorting`, its own canvas.
ParticleSystem* Emitter(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, bool sorting) {
    eng::SceneObject* object = scene.CreateObject<eng::RectTransform>(name, parent);
    if (sorting) {
        auto* canvas = object->AddComponent<eng::Canvas>();
        canvas->OverrideSorting = true;
        canvas->SortingLayerName = "UI";
    }
    auto* ps = object->AddComponent<ParticleSystem>();
    ps->PlayOnAwake = false;
    ps->Looping = false;
    ps->RateOverTime = 0;
    ps->SimulationSpace = eng::ParticleSimulationSpace::World;
    ps->SortingLayerName = "UI";
    ps->Gravity = {0, -kPull};
    object->AddComponent<eng::UIParticleRenderer>();
    return ps;
}

// What every effect sets: how long it emits, its particles' life, speed, size and colour, and
// the sprite they wear.
struct Look {
    float Duration;
    eng::MinMaxFloat Lifetime;
    eng::MinMaxFloat Speed;
    eng::MinMaxFloat Size;
    eng::MinMaxColor Colour;
    const char* Sprite;
};

void Apply(ParticleSystem& ps, const Look& look) {
    ps.Duration = look.Duration;
    ps.StartLifetime = look.Lifetime;
    ps.StartSpeed = look.Speed;
    ps.StartSize = look.Size;
    ps.StartColor = look.Colour;
    UseSprite(ps, look.Sprite);
}

void Burst(ParticleSystem& ps, float at, float count) { ps.Bursts.push_back({at, count, 1, 0.01f}); }

using Recipe = std::function<void(eng::Scene&, ParticleSystem&)>;

struct Effect {
    std::string Name;
    Recipe Build;
};

// Fire streamers of a special tube: two jets, one per side, taller for bigger tubes.
Recipe FireStreamer(int size, int side) {
    return [size, side](eng::Scene&, ParticleSystem& ps) {
        float reach = 100.0f + 20.0f * static_cast<float>(size);
        Apply(ps, {0.8f, {0.5f, 0.9f}, {reach * 2.2f, reach * 3.0f}, {14.0f, 28.0f}, {kFireA, kFireB}, "fx_spark"});
        ps.GravityModifier = 0.35f;
        ps.Shape.Type = eng::ParticleShapeType::Cone;
        ps.Shape.Angle = 12.0f;
        ps.Shape.Radius = 9.0f;
        ps.GetTransform()->SetLocalEulerAngles({0, 0, side == 1 ? 28.0f : -28.0f});
        Burst(ps, 0.0f, 18.0f + 2.0f * static_cast<float>(size));
        ps.RateOverTime = 30.0f;
        FadeOut(ps);
        Shrink(ps);
    };
}

// The looped glow of a completed tube: slow sparkles rising inside it.
Recipe Loop(float height) {
    return [height](eng::Scene&, ParticleSystem& ps) {
        ps.Looping = true;
        Apply(ps, {2.0f, {1.2f, 1.8f}, {26.0f, 60.0f}, {10.0f, 20.0f}, {kPale, kWhite}, "fx_sparkle"});
        ps.RateOverTime = 5.0f;
        ps.Shape.Type = eng::ParticleShapeType::Box;
        ps.Shape.BoxSize = {60.0f, height};
        PopIn(ps);
        FadeOut(ps);
    };
}

Recipe Streamers(bool fromTop) {
    return [fromTop](eng::Scene& scene, ParticleSystem& ps) {
        Apply(ps, {1.2f, {0.9f, 1.4f}, fromTop ? eng::MinMaxFloat(265.0f, 440.0f) : eng::MinMaxFloat(530.0f, 790.0f),
                   {12.0f, 21.0f}, {kPink, kCyan}, "fx_streamer"});
        ps.StartRotation = {0.0f, 360.0f};
        ps.AngularVelocity = {-360.0f, 360.0f};
        ps.GravityModifier = 0.25f;
        ps.Shape.Type = eng::ParticleShapeType::Cone;
        ps.Shape.Angle = fromTop ? 60.0f : 25.0f;
        Burst(ps, 0.0f, 24.0f);
        FadeOut(ps);
        // The trail: small glints left behind along the way, a child emitter.
        ParticleSystem* trail = Emitter(scene, ps.GetSceneObject(), "Trail", false);
        Apply(*trail, {1.0f, {0.3f, 0.5f}, {70.0f, 160.0f}, {5.0f, 10.0f}, kGold, "fx_dot"});
        trail->RateOverTime = 40.0f;
        trail->Shape.Type = eng::ParticleShapeType::Cone;
        trail->Shape.Angle = 30.0f;
        Shrink(*trail);
    };
}

const std::vector<Effect>& Effects() {
    static const std::vector<Effect> effects = [] {
        std::vector<Effect> list;
        list.push_back({"PipeComplete1_6", [](eng::Scene&, ParticleSystem& ps) {
                            // Gold stars thrown up out of the tube's foot.
                            Apply(ps, {0.6f, {0.6f, 0.9f}, {440.0f, 700.0f}, {21.0f, 39.0f}, kGold, "fx_star"});
                            ps.StartRotation = {0.0f, 360.0f};
                            ps.GravityModifier = 0.45f;
                            ps.Shape.Type = eng::ParticleShapeType::Cone;
                            ps.Shape.Angle = 20.0f;
                            Burst(ps, 0.0f, 14.0f);
                            FadeOut(ps);
                        }});
        list.push_back({"PipeComplete1_7", [](eng::Scene&, ParticleSystem& ps) {
                            // White glints around the foot.
                            Apply(ps, {0.5f, {0.3f, 0.6f}, {140.0f, 320.0f}, {9.0f, 18.0f}, kWhite, "fx_sparkle"});
                            ps.Shape.Type = eng::ParticleShapeType::Circle;
                            ps.Shape.Radius = 53.0f;
                            Burst(ps, 0.0f, 20.0f);
                            Shrink(ps);
                        }});
        list.push_back({"PipeComplete2", [](eng::Scene&, ParticleSystem& ps) {
                            // One soft flash over the tube's middle.
                            Apply(ps, {0.4f, 0.45f, 0.0f, 280.0f, Color(1, 1, 1, 0.55f), "fx_glow"});
                            ps.Blend = eng::BlendMode::Additive;
                            Burst(ps, 0.0f, 1.0f);
                            PopIn(ps);
                            FadeOut(ps);
                        }});
        list.push_back({"PipeComplete3", [](eng::Scene&, ParticleSystem& ps) {
                            // A star popping at one of the seven star points.
                            Apply(ps, {0.4f, 0.5f, 0.0f, 50.0f, kGold, "fx_star"});
                            ps.AngularVelocity = 180.0f;
                            Burst(ps, 0.0f, 1.0f);
                            PopIn(ps);
                        }});
        list.push_back({"PipeCompleteStreamersWithTrail", Streamers(false)});
        list.push_back({"SpPipeCompleteStreamersWithTrail", Streamers(true)});
        list.push_back({"PipeComplete4", Loop(280.0f)});
        for (int size : {2, 3, 4, 6, 8, 12}) {
            std::string n = std::to_string(size);
            list.push_back({"SpPipeCompleteFireStreamer" + n + "_1", FireStreamer(size, 1)});
            list.push_back({"SpPipeCompleteFireStreamer" + n + "_2", FireStreamer(size, 2)});
            list.push_back({"SpPipeCompleteLoop" + n, Loop(70.0f * static_cast<float>(size))});
        }
        list.push_back({"LevelWinStreamers", [](eng::Scene&, ParticleSystem& ps) {
                            // Confetti thrown up from below the screen's foot across its width,
                            // rising over the board and drifting back down.
                            Apply(ps, {0.6f, {2.4f, 3.2f}, {1300.0f, 1750.0f}, {18.0f, 32.0f}, {kPink, kCyan}, "fx_streamer"});
                            ps.RateOverTime = 80.0f;
                            ps.StartRotation = {0.0f, 360.0f};
                            ps.AngularVelocity = {-270.0f, 270.0f};
                            ps.GravityModifier = 0.5f;
                            ps.Shape.Type = eng::ParticleShapeType::Cone;
                            ps.Shape.Radius = 500.0f;
                            ps.Shape.Angle = 5.0f;
                            Burst(ps, 0.0f, 50.0f);
                            FadeOut(ps);
                        }});
        list.push_back({"Firework", [](eng::Scene& scene, ParticleSystem& ps) {
                            // A bright flash, a ring of glowing stars thrown out and falling
                            // slowly, and white glitter twinkling in the middle: seen over the
                            // end screen's dark cover across the room.
                            Apply(ps, {1.0f, {1.0f, 1.4f}, {380.0f, 640.0f}, {22.0f, 38.0f}, {kGold, kPink}, "fx_star"});
                            ps.Blend = eng::BlendMode::Additive;
                            ps.StartRotation = {0.0f, 360.0f};
                            ps.AngularVelocity = {-180.0f, 180.0f};
                            ps.GravityModifier = 0.18f;
                            ps.Shape.Type = eng::ParticleShapeType::Circle;
                            ps.Shape.Radius = 12.0f;
                            Burst(ps, 0.0f, 70.0f);
                            FadeOut(ps);
                            ParticleSystem* flash = Emitter(scene, ps.GetSceneObject(), "Flash", false);
                            Apply(*flash, {0.4f, 0.35f, 0.0f, 360.0f, Color(1, 0.95f, 0.8f, 0.8f), "fx_glow"});
                            flash->Blend = eng::BlendMode::Additive;
                            Burst(*flash, 0.0f, 1.0f);
                            PopIn(*flash);
                            FadeOut(*flash);
                            ParticleSystem* glitter = Emitter(scene, ps.GetSceneObject(), "Glitter", false);
                            Apply(*glitter, {1.0f, {0.8f, 1.3f}, {60.0f, 240.0f}, {18.0f, 30.0f}, {kWhite, kCyan}, "fx_sparkle"});
                            glitter->GravityModifier = 0.08f;
                            glitter->Shape.Type = eng::ParticleShapeType::Circle;
                            glitter->Shape.Radius = 40.0f;
                            Burst(*glitter, 0.1f, 26.0f);
                            PopIn(*glitter);
                            FadeOut(*glitter);
                        }});
        return list;
    }();
    return effects;
}

} // namespace

const std::vector<std::string>& ParticleTemplates::Names() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> out;
        for (const Effect& e : Effects())
            out.push_back(e.Name);
        return out;
    }();
    return names;
}

void ParticleTemplates::EnsureRegistered() {
    SpriteAtlasManager::EnsureRegistered();
    for (const Effect& effect : Effects()) {
        std::string path = std::string(kFolder) + effect.Name;
        if (eng::TemplateRegistry::Instance().Has(path))
            continue;
        Recipe build = effect.Build;
        std::string name = effect.Name;
        eng::TemplateRegistry::Instance().Register(path, [build, name](eng::Scene& scene, eng::SceneObject* parent) {
            ParticleSystem* ps = Emitter(scene, parent, name, true);
            build(scene, *ps);
            // Positions, speeds and sizes follow the emitter's scale into world space; the pull
            // does not, so it is scaled here, once the effect sits under its canvas.
            for (ParticleSystem* system : ps->GetComponentsInChildren<ParticleSystem>(true))
                system->Gravity = system->Gravity * std::abs(system->GetTransform()->LossyScale().x);
            return ps->GetSceneObject();
        });
    }
}
