#pragma once
// The ordered handler list of one event type, held by the bus (Events) under the type's short
// name. Delivery rule: a send calls the handlers registered when it began, in registration
// order; a handler added during the send misses that event, and a handler removed during the
// send (by itself or by another handler) is skipped if it has not been called yet.
#include <memory>
#include <typeindex>
#include <vector>

#include "game/Service/EventHandler.h"

namespace Vortan::VFramework {

class EventBase {
public:
    explicit EventBase(std::type_index type) : m_Type(type) {}
    virtual ~EventBase() = default;
    std::type_index Type() const { return m_Type; }

private:
    std::type_index m_Type;
};

template <class T>
class Event : public EventBase {
public:
    Event() : EventBase(typeid(T)) {}

    void Register(EventHandler<T> handler) {
        m_Entries.push_back(std::make_shared<Entry>(Entry{std::move(handler), false}));
    }
    // Removes the most recently registered equal handler; nothing when there is none.
    void UnRegister(const EventHandler<T>& handler) {
        for (auto it = m_Entries.rbegin(); it != m_Entries.rend(); ++it) {
            if ((*it)->Handler == handler) {
                (*it)->Removed = true;
                m_Entries.erase(std::next(it).base());
                return;
            }
        }
    }
    void Invoke(const T& arg) {
        // The snapshot keeps removed entries alive; their flag tells the walk to skip them.
        std::vector<std::shared_ptr<Entry>> snapshot = m_Entries;
        for (const auto& entry : snapshot) {
            if (!entry->Removed)
                entry->Handler(arg);
        }
    }

private:
    struct Entry {
        EventHandler<T> Handler;
        bool Removed;
    };
    std::vector<std::shared_ptr<Entry>> m_Entries;
};

} // namespace Vortan::VFramework
