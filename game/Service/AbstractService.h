#pragma once
// A minimal base a service may derive from: it keeps its locator and its initialised flag and
// does nothing in its steps. Not an ICanInitAsync.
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

protected:
    IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
};

} // namespace Vortan::VFramework
