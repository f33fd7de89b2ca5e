#pragma once
// Signal<Args...>: the listener list behind a widget's events (a button's onClick, a toggle's
// onValueChanged). Owned by value by the widget; listeners are callables kept until removed.
//
// Rule for sends: Invoke walks a snapshot taken when it starts, so a listener added during a send
// misses that send, and one removed during it is skipped if it has not run yet.
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace eng {

using SignalConnectionId = std::uint64_t;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    Signal() = default;
    // Copying a widget's template copies its listeners by value; each copy is independent.
    Signal(const Signal& other) { CopyFrom(other); }
    Signal& operator=(const Signal& other) {
        if (this != &other) {
            RemoveAllListeners();
            CopyFrom(other);
        }
        return *this;
    }

    // Returns an id for RemoveListener.
    SignalConnectionId AddListener(Listener listener) {
        auto slot = std::make_shared<Slot>();
        slot->id = ++m_NextId;
        slot->fn = std::move(listener);
        m_Slots.push_back(slot);
        return slot->id;
    }
    // True when a listener with this id was there.
    bool RemoveListener(SignalConnectionId id) {
        for (size_t i = 0; i < m_Slots.size(); ++i) {
            if (m_Slots[i]->id == id) {
                m_Slots[i]->alive = false;
                m_Slots.erase(m_Slots.begin() + static_cast<std::ptrdiff_t>(i));
                return true;
            }
        }
        return false;
    }
    void RemoveAllListeners() {
        for (auto& s : m_Slots)
            s->alive = false;
        m_Slots.clear();
    }
    size_t ListenerCount() const { return m_Slots.size(); }

    void Invoke(Args... args) const {
        std::vector<std::shared_ptr<Slot>> snapshot = m_Slots;
        for (const auto& slot : snapshot)
            if (slot->alive && slot->fn)
                slot->fn(args...);
    }

private:
    struct Slot {
        SignalConnectionId id = 0;
        Listener fn;
        bool alive = true;
    };

    void CopyFrom(const Signal& other) {
        for (const auto& s : other.m_Slots)
            AddListener(s->fn);
    }

    std::vector<std::shared_ptr<Slot>> m_Slots;
    SignalConnectionId m_NextId = 0;
};

// Removes its listener when it goes (for listeners that capture a component that may die first).
// The signal must outlive the connection.
template <class... Args>
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Signal<Args...>& signal, SignalConnectionId id) : m_Signal(&signal), m_Id(id) {}
    ScopedConnection(ScopedConnection&& o) noexcept : m_Signal(std::exchange(o.m_Signal, nullptr)), m_Id(o.m_Id) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            Disconnect();
            m_Signal = std::exchange(o.m_Signal, nullptr);
            m_Id = o.m_Id;
        }
        return *this;
    }
    ~ScopedConnection() { Disconnect(); }
    void Disconnect() {
        if (m_Signal)
            m_Signal->RemoveListener(m_Id);
        m_Signal = nullptr;
    }

private:
    Signal<Args...>* m_Signal = nullptr;
    SignalConnectionId m_Id = 0;
};

} // namespace eng
