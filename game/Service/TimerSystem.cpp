/*
 * Accumulates play time from the scaled frame time while ticking is on, and pairs the service with
 * a scene object that points back at it.
 */
#include "game/Service/TimerSystem.h"

#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"

TimerSystem::~TimerSystem() {
    // The scene object can outlive the service, so its pointer back is cleared here.
    if (TimerSystemServiceMono* mono = m_Mono.Get())
        mono->Service = nullptr;
}

void TimerSystem::Init() {
    if (!m_Mono.Get())
        m_Mono = TimerSystemServiceMono::Create<TimerSystemServiceMono>("TimerSystem", this);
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
