#pragma once
// The event bus each locator carries: one handler list per event record type, keyed by the
// type's short name. Sending is synchronous; sending a type nobody registered does nothing.
// Re-entrancy: a send walks the handlers registered when it began; one added during the send
// misses that event, one removed during the send is skipped (see Event.h). An exception from a
// handler is not caught: later handlers miss that send and the sender sees the error.
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "game/Service/Event.h"
#include "game/Service/TypeName.h"

namespace Vortan::VFramework {

class Events {
public:
    template <class T>
    void Register(EventHandler<T> handler) {
        Find<T>(true)->Register(std::move(handler));
    }
    template <class T, class C>
    void Register(C* receiver, void (C::*method)(const T&)) {
        Register<T>(EventHandler<T>(receiver, method));
    }

    template <class T>
    void UnRegister(const EventHandler<T>& handler) {
        if (Event<T>* e = Find<T>(false))
            e->UnRegister(handler);
    }
    template <class T, class C>
    void UnRegister(C* receiver, void (C::*method)(const T&)) {
        UnRegister<T>(EventHandler<T>(receiver, method));
    }

    template <class T>
    void Send(const T& arg) {
        if (Event<T>* e = Find<T>(false))
            e->Invoke(arg);
    }

private:
    template <class T>
    Event<T>* Find(bool create) {
        std::string key(ShortTypeName<T>());
        auto it = m_Events.find(key);
        if (it == m_Events.end()) {
            if (!create)
                return nullptr;
            it = m_Events.emplace(key, std::make_unique<Event<T>>()).first;
        }
        if (it->second->Type() != typeid(T))
            throw std::logic_error("Event type " + key + " is already used on this bus by another type of that name");
        return static_cast<Event<T>*>(it->second.get());
    }

    std::unordered_map<std::string, std::unique_ptr<EventBase>> m_Events;
};

} // namespace Vortan::VFramework
