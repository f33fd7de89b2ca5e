#pragma once
// ServiceLocator<T>: the registry of services of locator class T (one instance per class, read
// through I()); the instance is made by the awaited start-up of AsyncServiceLocator. Holds its
// services (shared with whoever registered them) for as long as it lives. The locator itself
// belongs to its class's static owner: DeInit only clears the instance I() answers, so the
// locator, its services and its flags live on until Reset (tests) or the end of the process.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeindex>
#include <vector>

#include "game/Service/IServiceLocator.h"
#include "game/Service/ServiceAlreadyExistsException.h"
#include "game/Service/ServiceNotFoundException.h"

namespace Vortan::VFramework {

template <class T>
class ServiceLocator : public IServiceLocator {
public:
    ~ServiceLocator() override = default;

    Events& GetEvents() override { return m_Events; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Empty: a locator is created and started only by its awaited start-up (AsyncServiceLocator).
    void Init() override {}
    // Deinitialises every initialised service in registration order, then clears the instance.
    // The map, the list and the flags stay as they are, and so does the locator object.
    void DeInit() override {
        for (auto& service : m_Services) {
            if (service->IsInitialized())
                service->DeInit();
        }
        if (Instance().get() == this)
            Retired().push_back(std::move(Instance()));
    }

    // Throws "<full name> is not initialized" while no instance exists.
    static T& I() {
        if (!Instance())
            throw std::runtime_error(std::string(FullTypeName<T>()) + " is not initialized");
        return *Instance();
    }
    static bool Exists() { return Instance() != nullptr; }

    // Drops the instance, and the locators DeInit cleared, with every service they hold (tests
    // start each case afresh).
    static void Reset() {
        Instance().reset();
        Retired().clear();
    }

    // Registration order (the start phase walks it).
    const std::vector<std::shared_ptr<IService>>& Services() const { return m_Services; }

protected:
    void RegisterErased(std::type_index type, std::string_view shortName, std::shared_ptr<IService> service,
                        void* typed) override {
        Add(type, shortName, service, typed);
        service->Init();
        service->SetIsInitialized(true);
        if (m_IsInitialized)
            service->Start();
    }

    void* FindErased(std::type_index type, std::string_view shortName) override {
        auto it = m_Cache.find(type);
        if (it == m_Cache.end())
            throw ServiceNotFoundException(shortName);
        return it->second;
    }

    // Steps shared by both registrations: the locator first, then the duplicate check (so a
    // refused service still holds the locator it was given), then the map and the list.
    void Add(std::type_index type, std::string_view shortName, const std::shared_ptr<IService>& service, void* typed) {
        service->SetLocator(this);
        if (m_Cache.count(type))
            throw ServiceAlreadyExistsException(shortName);
        m_Cache.emplace(type, typed);
        m_Services.push_back(service);
    }

    static std::unique_ptr<T>& Instance() {
        static std::unique_ptr<T> instance;
        return instance;
    }
    // Locators whose DeInit cleared the instance: no longer found, not yet destroyed.
    static std::vector<std::unique_ptr<T>>& Retired() {
        static std::vector<std::unique_ptr<T>> retired;
        return retired;
    }

    Events m_Events;
    std::map<std::type_index, void*> m_Cache;
    std::vector<std::shared_ptr<IService>> m_Services;
    bool m_IsInitialized = false;
};

} // namespace Vortan::VFramework
