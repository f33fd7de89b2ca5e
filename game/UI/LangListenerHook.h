#pragma once
// A component's place among the language listeners: added once, removed when the component
// goes, and only from the localisation service that took it (tests drop the locator before the
// scene). Kept by the component as a member.
#include <array>
#include <functional>
#include <memory>

#include "game/GamePlay/BoardServices.h"
#include "game/Service/ILocalizationService.h"

class LangListenerHook {
public:
    void Add(ILocalizationService* service, std::function<void()> onChange) {
        if (!service || m_Listener)
            return;
        m_Service = service;
        m_Listener = std::make_shared<std::function<void()>>(std::move(onChange));
        const std::array<LangListener, 1> listeners{m_Listener};
        service->AddListeners(listeners);
    }
    void Remove() {
        if (m_Service && m_Listener && FindMainService<ILocalizationService>() == m_Service)
            m_Service->RemoveListener(m_Listener);
        m_Service = nullptr;
        m_Listener.reset();
    }

private:
    ILocalizationService* m_Service = nullptr;
    LangListener m_Listener;
};
