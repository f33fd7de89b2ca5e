#pragma once
// The locator's interface: the event bus and services by the exact type they were registered
// under. The templates are thin wrappers over the type-erased virtual slots below.
#include <memory>
#include <string_view>
#include <typeindex>

#include "game/Service/Events.h"
#include "game/Service/ICanInit.h"
#include "game/Service/IService.h"
#include "game/Service/TypeName.h"

namespace Vortan::VFramework {

class IServiceLocator : public virtual ICanInit {
public:
    virtual Events& GetEvents() = 0;

    // Registers `service` under TService: SetLocator, then Init; a late registration (after
    // the start phase) also starts it. Throws ServiceAlreadyExistsException for a second one.
    template <class TService>
    void RegisterService(std::shared_ptr<TService> service) {
        static_assert(std::is_base_of_v<IService, TService>, "services derive from IService");
        RegisterErased(typeid(TService), ShortTypeName<TService>(), service, static_cast<void*>(service.get()));
    }

    // The service registered under TService; throws ServiceNotFoundException when none. Never null.
    template <class TService>
    TService* GetService() {
        return static_cast<TService*>(FindErased(typeid(TService), ShortTypeName<TService>()));
    }

    // Like GetService: a miss throws ServiceNotFoundException, it never answers false.
    template <class TService>
    bool TryGetService(TService*& service) {
        service = GetService<TService>();
        return true;
    }

protected:
    virtual void RegisterErased(std::type_index type, std::string_view shortName, std::shared_ptr<IService> service,
                                void* typed) = 0;
    virtual void* FindErased(std::type_index type, std::string_view shortName) = 0;
};

} // namespace Vortan::VFramework
