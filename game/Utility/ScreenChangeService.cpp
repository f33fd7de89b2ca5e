/*
 * Polls the safe area from a component that outlives scene loads and runs the service's callback
 * when the area differs. Service and watcher can go in either order: the destructor clears the
 * watcher's raw pointer, and the service reaches the watcher through a handle.
 */
#include "game/Utility/ScreenChangeService.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"

namespace {
bool Same(const eng::Rect& a, const eng::Rect& b) {
    return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
} // namespace

void ScreenMono::Awake() { safeArea = eng::Screen::SafeArea(); }

void ScreenMono::LateUpdate() {
    const eng::Rect now = eng::Screen::SafeArea();
    if (Same(now, safeArea))
        return;
    // Stored before the routine starts, so one change starts one routine.
    safeArea = now;
    eng::Log::Info("Screen Change");
    // Watcher, service or callback may be gone by the end of the frame, so each is checked after
    // the wait; calling an empty std::function would throw.
    StartRoutine([](eng::Handle<ScreenMono> self) -> eng::Task<void> {
        co_await eng::Scheduler::EndOfFrame();
        if (ScreenMono* mono = self.Get(); mono && mono->screenService && mono->screenService->ScreenChangeEvent())
            mono->screenService->ScreenChangeEvent()();
    }(this));
}

ScreenChangeService::~ScreenChangeService() {
    if (ScreenMono* mono = m_Mono.Get())
        mono->screenService = nullptr;
}

void ScreenChangeService::Init() {
    eng::Scene& scene = eng::Scene::Current();
    eng::SceneObject* object = scene.CreateObject("ScreenMono");
    scene.DontDestroyOnLoad(object);
    ScreenMono* mono = object->AddComponent<ScreenMono>();
    mono->screenService = this;
    m_Mono = mono;
}
