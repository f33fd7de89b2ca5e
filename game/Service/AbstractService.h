#pragma once
// A minimal base a service may derive from: it keeps its locator and its initialised flag and
// does nothing in its steps. Not an ICanInitAsync.
#include "engine/task/Scheduler.h"
#include "engine/task/Task.h"
#include "game/Service/IService.h"

namespace Vortan::VFramework {

class AbstractService : public virtual IService {
public:
    void SetLocator(IServiceLocator* locator) override { m_Locator = locator; }
    IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    void Init() override {}
    void Start() override {}
    void DeInit() override {}
    // Each waits for the next frame and completes; they take no progress sink and cannot be
    // overridden, so this base is never an ICanInitAsync.
    eng::Task<void> InitAsync() { co_await eng::Scheduler::NextFrame(); }
    eng::Task<void> StartAsync() { co_await eng::Scheduler::NextFrame(); }

protected:
    IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
};

} // namespace Vortan::VFramework
