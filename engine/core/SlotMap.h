#pragma once
// A slot map: values stored in slots that are reused, addressed by {index, generation} keys that
// go stale when their value is removed. Removal and lookup are O(1); iteration walks live slots.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace eng {

struct SlotKey {
    uint32_t Index = 0;
    uint32_t Generation = 0; // 0 is never a live generation: a default key is null
    bool IsNull() const { return Generation == 0; }
    friend bool operator==(const SlotKey&, const SlotKey&) = default;
};

template <class T>
class SlotMap {
public:
    template <class... Args>
    SlotKey Emplace(Args&&... args) {
        uint32_t index;
        if (!m_Free.empty()) {
            index = m_Free.back();
            m_Free.pop_back();
        } else {
            index = static_cast<uint32_t>(m_Slots.size());
            m_Slots.push_back(Slot{});
        }
        Slot& slot = m_Slots[index];
        slot.Value.emplace(std::forward<Args>(args)...);
        ++m_Count;
        return SlotKey{index, slot.Generation};
    }
    SlotKey Insert(T value) { return Emplace(std::move(value)); }

    T* Get(SlotKey key) {
        if (key.Index >= m_Slots.size())
            return nullptr;
        Slot& slot = m_Slots[key.Index];
        return slot.Generation == key.Generation && slot.Value ? &*slot.Value : nullptr;
    }
    const T* Get(SlotKey key) const { return const_cast<SlotMap*>(this)->Get(key); }
    bool Contains(SlotKey key) const { return Get(key) != nullptr; }

    // Frees the slot; every key to it goes stale. Returns false for a stale or null key.
    bool Remove(SlotKey key) {
        if (!Get(key))
            return false;
        Slot& slot = m_Slots[key.Index];
        slot.Value.reset();
        if (++slot.Generation == 0)
            slot.Generation = 1;
        m_Free.push_back(key.Index);
        --m_Count;
        return true;
    }

    size_t Size() const { return m_Count; }
    bool Empty() const { return m_Count == 0; }
    void Clear() {
        for (uint32_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i].Value)
                Remove(SlotKey{i, m_Slots[i].Generation});
    }

    // Calls fn(key, value) for each live value. Values removed during the walk are skipped;
    // values added during it may or may not be visited.
    template <class Fn>
    void ForEach(Fn&& fn) {
        for (uint32_t i = 0; i < m_Slots.size(); ++i)
            if (m_Slots[i].Value)
                fn(SlotKey{i, m_Slots[i].Generation}, *m_Slots[i].Value);
    }

private:
    struct Slot {
        std::optional<T> Value;
        uint32_t Generation = 1;
    };
    std::vector<Slot> m_Slots;
    std::vector<uint32_t> m_Free;
    size_t m_Count = 0;
};

} // namespace eng
