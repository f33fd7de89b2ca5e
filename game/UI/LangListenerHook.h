#pragma once
// A component's place among the language listeners: added once, removed when the component
// goes, and only from the localisation service that took it (tests drop the locator before the
// scene). Kept by the component as a member; main thread only.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "game/GamePlay/BoardServices.h"
#include "game/Service/ILocalizationService.h"

class LangListenerHook {
public:
    LangListenerHook() = default;
    LangListenerHook(const LangListenerHook&) = delete;
    LangListenerHook& operator=(const LangListenerHook&) = delete;
    ~LangListenerHook() { std::erase(Waiting(), this); }

    // Joins `service`'s listeners. A text made before the localisation service exists (a screen
    // opened early in start-up) waits for it instead: once the service has its dictionary
    // (ServiceReady) the hook joins it and runs `onChange`, so the text leaves its key.
    void Add(ILocalizationService* service, std::function<void()> onChange) {
        if (m_Listener)
            return;
        m_Listener = std::make_shared<std::function<void()>>(std::move(onChange));
        if (service)
            Join(service);
        else
            Waiting().push_back(this);
    }
    void Remove() {
        std::erase(Waiting(), this);
        if (m_Service && m_Listener && FindMainService<ILocalizationService>() == m_Service)
            m_Service->RemoveListener(m_Listener);
        m_Service = nullptr;
        m_Listener.reset();
    }
    // Called by the localisation service once its dictionary is loaded.
    static void ServiceReady(ILocalizationService* service) {
        std::vector<LangListenerHook*> waiting;
        waiting.swap(Waiting());
        for (LangListenerHook* hook : waiting)
            hook->Join(service);
        for (LangListenerHook* hook : waiting)
            if (hook->m_Listener && *hook->m_Listener)
                (*hook->m_Listener)();
    }

private:
    void Join(ILocalizationService* service) {
        m_Service = service;
        const std::array<LangListener, 1> listeners{m_Listener};
        service->AddListeners(listeners);
    }
    static std::vector<LangListenerHook*>& Waiting() {
        static std::vector<LangListenerHook*> waiting;
        return waiting;
    }

    ILocalizationService* m_Service = nullptr;
    LangListener m_Listener;
};
