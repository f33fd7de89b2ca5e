#pragma once
// AsyncServiceLocator<T>: the locator whose start-up takes frames. InitializeAsync creates the
// instance, awaits T's InitAsync (which registers the services one by one with
// RegisterServiceAsync) and then runs every start step in registration order. A failed start-up
// stays failed: a later InitializeAsync rethrows the first error instead of reporting success.
#include <exception>
#include <memory>
#include <stdexcept>

#include "engine/core/Assert.h"
#include "engine/task/Task.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/ICanStartAsync.h"
#include "game/Service/ServiceLocator.h"

namespace Vortan::VFramework {

template <class T>
class AsyncServiceLocator : public ServiceLocator<T> {
public:
    // Completes at once when an instance already exists (also while an earlier call still
    // runs: I() answers, but services not yet registered are not found).
    static eng::Task<void> InitializeAsync(IProgress* progress) {
        static_assert(std::is_base_of_v<ICanInitAsync, T>, "an async locator registers its services in InitAsync");
        if (ServiceLocator<T>::Instance()) {
            if (Failure())
                std::rethrow_exception(Failure());
            co_return;
        }
        ServiceLocator<T>::Instance() = std::make_unique<T>();
        T& locator = *ServiceLocator<T>::Instance();
        try {
            co_await static_cast<ICanInitAsync&>(locator).InitAsync(progress);
            locator.m_Starting = true;
            for (size_t i = 0; i < locator.m_Services.size(); ++i) {
                std::shared_ptr<IService> service = locator.m_Services[i];
                if (auto* startAsync = dynamic_cast<ICanStartAsync*>(service.get()))
                    co_await startAsync->StartAsync(progress);
                else
                    service->Start();
            }
            locator.m_Starting = false;
            locator.m_IsInitialized = true;
        } catch (...) {
            locator.m_Starting = false;
            Failure() = std::current_exception();
            throw;
        }
    }

    // Registers `service` under TService and awaits its InitAsync; after the start phase it is
    // also started. A service that has no InitAsync fails with "1" and stays registered,
    // uninitialised.
    template <class TService>
    eng::Task<void> RegisterServiceAsync(std::shared_ptr<TService> service, IProgress* progress) {
        static_assert(std::is_base_of_v<IService, TService>, "services derive from IService");
        ENG_ASSERT(!m_Starting, "a service was registered while the start phase runs");
        this->Add(typeid(TService), ShortTypeName<TService>(), service, static_cast<void*>(service.get()));
        auto* initAsync = dynamic_cast<ICanInitAsync*>(service.get());
        if (!initAsync)
            throw std::runtime_error("1");
        co_await initAsync->InitAsync(progress);
        service->SetIsInitialized(true);
        if (this->m_IsInitialized) {
            if (auto* startAsync = dynamic_cast<ICanStartAsync*>(service.get()))
                co_await startAsync->StartAsync(progress);
            else
                service->Start();
        }
    }

    // Drops the instance and the remembered failure (tests start each case afresh).
    static void Reset() {
        Failure() = nullptr;
        ServiceLocator<T>::Reset();
    }

protected:
    void RegisterErased(std::type_index type, std::string_view shortName, std::shared_ptr<IService> service,
                        void* typed) override {
        ENG_ASSERT(!m_Starting, "a service was registered while the start phase runs");
        ServiceLocator<T>::RegisterErased(type, shortName, std::move(service), typed);
    }

    bool m_Starting = false;

private:
    static std::exception_ptr& Failure() {
        static std::exception_ptr failure;
        return failure;
    }
};

} // namespace Vortan::VFramework
