/*
 * Turns effect names into playing particle systems. Init must run first: it makes the root object
 * that played instances hang under, whose driver calls Step, and without that root no such
 * instance can be made. Queued requests go from AddParticle through Step and Play to the shared
 * instance, CreateAndPlayParticle skips the queue, and AllocateParticle draws on a pool. All three
 * paths create instances through InstantiateUnderParticles, which consults the template cache
 * first.
 */
#include "game/ParticleControl/AbstractParticleSystemSystem.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ParticleControl/ReturnToPool.h"

namespace Vortan::Particle {

namespace {

// World space leaves particles already in flight where they are when the shared instance moves to
// its next position. Disable switches the object off at the end of a play, so Launch has to switch
// it on again.
void ConfigureOwned(eng::ParticleSystem& system) {
    system.SimulationSpace = eng::ParticleSimulationSpace::World;
    system.StopAction = eng::ParticleStopAction::Disable;
}

void Place(eng::ParticleSystem& system, eng::Vector3 pos) { system.GetTransform()->SetPosition(pos); }

// A shared or fresh instance shown at pos and scale, set up by the caller, then started.
void Launch(eng::ParticleSystem& system, eng::Vector3 pos, float scale, const ParticleCallback& beforePlay) {
    // Activation comes first because the last play may have left the object disabled. beforePlay
    // runs after scale and position, so it can override both, and before Play, so its settings
    // apply from the start.
    system.GetSceneObject()->SetActive(true);
    system.GetTransform()->SetLocalScale({scale, scale, scale});
    Place(system, pos);
    if (beforePlay)
        beforePlay(system);
    system.Play();
}

} // namespace

void AbstractParticleSystemSystem::Init() {
    eng::Scene& scene = eng::Scene::Current();
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("Particles");
    scene.DontDestroyOnLoad(root);
    // The effects draw through a canvas of their own so they sort with the screens; each
    // instance overrides the order with its system's sorting order.
    auto* canvas = root->AddComponent<eng::Canvas>();
    canvas->SortingLayerName = "UI";
    auto* ctrl = root->AddComponent<ParticlesCtrl>();
    ctrl->updateAction = [this] { Step(); };
    particlesCtrl = ctrl;
}

void AbstractParticleSystemSystem::ShowOver(const eng::Canvas& screen) {
    eng::SceneObject* root = ParticlesObject();
    eng::Canvas* canvas = root ? root->GetComponent<eng::Canvas>() : nullptr;
    if (!canvas)
        return;
    const eng::Canvas* top = screen.RootCanvas();
    canvas->RenderMode = top->RenderMode;
    canvas->WorldCamera = top->WorldCamera;
    canvas->PlaneDistance = top->PlaneDistance;
    auto* scaler = root->GetComponent<eng::CanvasScaler>();
    if (!scaler)
        scaler = root->AddComponent<eng::CanvasScaler>();
    if (const auto* from = top->GetComponent<eng::CanvasScaler>()) {
        scaler->UiScaleMode = from->UiScaleMode;
        scaler->ReferenceResolution = from->ReferenceResolution;
        scaler->MatchMode = from->MatchMode;
        scaler->MatchWidthOrHeight = from->MatchWidthOrHeight;
        scaler->ScaleFactor = from->ScaleFactor;
        scaler->ReferencePixelsPerUnit = from->ReferencePixelsPerUnit;
    } else {
        // With no scaler to copy, the root canvas's current factor is fixed as a constant: a
        // screen drawn at 1.5 gives the effects 1.5 too.
        scaler->UiScaleMode = eng::CanvasScaleMode::ConstantPixelSize;
        scaler->ScaleFactor = top->ScaleFactor();
    }
    canvas->RefreshLayout();
}

eng::SceneObject* AbstractParticleSystemSystem::ParticlesObject() const {
    ParticlesCtrl* ctrl = particlesCtrl.Get();
    return ctrl ? ctrl->GetSceneObject() : nullptr;
}

bool AbstractParticleSystemSystem::HasTemplate(const std::string& name) {
    auto it = m_TemplateCache.find(name);
    if (it != m_TemplateCache.end())
        return it->second;
    bool has = eng::TemplateRegistry::Instance().Has(Path() + name);
    if (!has)
        eng::Log::Error("No particle template at " + Path() + name);
    // A miss is remembered as well as a hit, so the error is logged once per name, but a template
    // registered after a failed lookup stays unknown to this player.
    m_TemplateCache.emplace(name, has);
    return has;
}

eng::SceneObject* AbstractParticleSystemSystem::GetTemplateCopy(const std::string& name) {
    if (!HasTemplate(name))
        return nullptr;
    return eng::Scene::Current().Instantiate(Path() + name, nullptr);
}

eng::ParticleSystem* AbstractParticleSystemSystem::InstantiateUnderParticles(const std::string& name) {
    if (!HasTemplate(name) || !ParticlesObject())
        return nullptr;
    eng::SceneObject* object = eng::Scene::Current().Instantiate(Path() + name, ParticlesObject());
    if (!object)
        return nullptr;
    eng::ParticleSystem* system = object->GetComponent<eng::ParticleSystem>();
    if (!system) {
        eng::Log::Error("The particle template " + Path() + name + " has no particle system");
        eng::Scene::Current().Destroy(object);
    }
    return system;
}

eng::ParticleSystem* AbstractParticleSystemSystem::GetParticleSystem(const std::string& name) {
    auto it = mParticlesCache.find(name);
    // The handle of a destroyed instance gives null, so the code falls through and makes a new
    // one; the assignment below then overwrites the dead entry, which emplace would not do.
    if (it != mParticlesCache.end())
        if (eng::ParticleSystem* live = it->second.Get())
            return live;
    eng::ParticleSystem* system = InstantiateUnderParticles(name);
    if (!system)
        return nullptr;
    ConfigureOwned(*system);
    mParticlesCache[name] = system;
    return system;
}

void AbstractParticleSystemSystem::AddParticle(const std::string& name, eng::Vector3 pos, float scale,
                                               ParticleCallback beforePlay) {
    // The name is not checked here; a request without a template is dropped when Step reaches it.
    mParticleQueue[name].push_back(ParticleInfo{pos, scale, std::move(beforePlay)});
}

size_t AbstractParticleSystemSystem::QueuedCount(const std::string& name) const {
    auto it = mParticleQueue.find(name);
    return it == mParticleQueue.end() ? 0 : it->second.size();
}

void AbstractParticleSystemSystem::Step() {
    for (auto& [name, queue] : mParticleQueue) {
        if (queue.empty())
            continue;
        // The request leaves the queue before it plays, so beforePlay may queue the same name
        // again without disturbing it. Three requests for A and one for B play as A and B, then A,
        // then A.
        ParticleInfo info = std::move(queue.front());
        queue.pop_front();
        Play(name, info);
    }
}

void AbstractParticleSystemSystem::Play(const std::string& name, const ParticleInfo& info) {
    if (eng::ParticleSystem* system = GetParticleSystem(name))
        Launch(*system, info.pos, info.scale, info.beforePlay);
}

eng::ParticleSystem* AbstractParticleSystemSystem::CreateAndPlayParticle(const std::string& name, eng::Vector3 pos,
                                                                         float scale, ParticleCallback beforePlay) {
    eng::ParticleSystem* system = InstantiateUnderParticles(name);
    if (!system)
        return nullptr;
    ConfigureOwned(*system);
    Launch(*system, pos, scale, beforePlay);
    return system;
}

eng::ParticleSystem* AbstractParticleSystemSystem::AllocateParticle(const std::string& name, eng::Vector3 pos,
                                                                    ParticleCallback beforePlay,
                                                                    ParticleCallback afterPlay) {
    eng::ParticleSystem* system = GetPool(name).Get();
    if (!system)
        return nullptr;
    // Assigned even when empty, so a reused instance does not run the callback of its previous
    // user.
    if (auto* back = system->GetComponent<ReturnToPool>())
        back->afterPlayCallback = std::move(afterPlay);
    Place(*system, pos);
    if (beforePlay)
        beforePlay(*system);
    system->Play();
    return system;
}

ParticlePool& AbstractParticleSystemSystem::GetPool(const std::string& name) {
    auto it = mPoolCache.find(name);
    if (it != mPoolCache.end())
        return *it->second;
    auto pool = std::make_unique<ParticlePool>(10);
    // The pool itself lives on the heap, so raw stays valid in the lambdas after the unique_ptr
    // moves into the map.
    ParticlePool* raw = pool.get();
    // Caps the idle instances, not those in play: when five playing at once all come back, three
    // are kept and two destroyed. The 10 above only reserves list space.
    raw->maxSize = 3;
    raw->collectionCheck = true;
    raw->createFunc = [this, name, raw]() -> eng::ParticleSystem* {
        eng::ParticleSystem* system = InstantiateUnderParticles(name);
        if (!system)
            return nullptr;
        auto* back = system->GetSceneObject()->AddComponent<ReturnToPool>();
        back->pool = raw;
        // New instances start inactive because Get runs actionOnGet on them too, and that switches
        // them on.
        system->GetSceneObject()->SetActive(false);
        return system;
    };
    raw->actionOnGet = [](eng::ParticleSystem& system) {
        system.SimulationSpace = eng::ParticleSimulationSpace::World;
        // Callback instead of Disable makes the end of a play reach OnStopped, which passes it to
        // ReturnToPool; the handle covers a component destroyed before then.
        system.StopAction = eng::ParticleStopAction::Callback;
        eng::Handle<ReturnToPool> back = system.GetComponent<ReturnToPool>();
        system.OnStopped = [back](eng::ParticleSystem&) {
            if (ReturnToPool* r = back.Get())
                r->OnParticleSystemStopped();
        };
        system.GetSceneObject()->SetActive(true);
    };
    raw->actionOnRelease = [](eng::ParticleSystem& system) { system.GetSceneObject()->SetActive(false); };
    raw->actionOnDestroy = [](eng::ParticleSystem& system) { eng::Scene::Current().Destroy(system.GetSceneObject()); };
    mPoolCache.emplace(name, std::move(pool));
    return *raw;
}

} // namespace Vortan::Particle
