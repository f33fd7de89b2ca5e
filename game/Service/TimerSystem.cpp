#include "game/Service/TimerSystem.h"

#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"

TimerSystem::~TimerSystem() {
    if (TimerSystemServiceMono* mono = m_Mono.Get())
        mono->TimerSystemService = nullptr;
}

void TimerSystem::Init() {
    if (m_Mono.Get())
        return;
    eng::Scene& scene = eng::Scene::Current();
    eng::SceneObject* go = scene.CreateObject("TimerSystem");
    scene.DontDestroyOnLoad(go);
    auto* mono = go->AddComponent<TimerSystemServiceMono>();
    mono->TimerSystemService = this;
    m_Mono = mono;
}

eng::Task<void> TimerSystem::InitAsync(Vortan::VFramework::IProgress*) {
    co_await eng::Scheduler::NextFrame();
    Init();
}

void TimerSystem::Update() {
    if (canTick)
        mTime += eng::Time::DeltaTime();
}

void TimerSystem::StartTimer() {
    mTime = 0.0f;
    canTick = true;
}

void TimerSystem::ResetTimer() {
    mTime = 0.0f;
    canTick = false;
}
