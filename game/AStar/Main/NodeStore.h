#pragma once
// Every node one search has made, and the table that finds a node by its state: the closed set
// (the nodes marked Closed) and the open set's index (the nodes with a heap index) in one. The
// nodes live in chunks that are never moved, so the pointers the heap and the parents hold stay
// good; the table is open addressing over the nodes' stored hashes, so a state is hashed once
// and a lookup compares states only when the hashes agree. Owned by one search; Clear frees the
// nodes and keeps the storage for the next search.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <utility>
#include <vector>

namespace AStar::Main {

template <class S, class T>
class NodeStore {
public:
    NodeStore() = default;
    NodeStore(const NodeStore&) = delete;
    NodeStore& operator=(const NodeStore&) = delete;
    ~NodeStore() {
        Clear();
    }

    // The node whose state equals s (of hash `hash`), or null.
    T* Find(size_t hash, const S& s) const {
        if (slots.empty())
            return nullptr;
        for (size_t i = Home(hash);; i = (i + 1) & mask) {
            const Slot& slot = slots[i];
            if (slot.node == nullptr)
                return nullptr;
            if (slot.hash == hash && slot.node->Current() == s)
                return slot.node;
        }
    }

    // Keeps a node whose state is not in the table yet.
    T* Add(size_t hash, T&& node) {
        if ((count + 1) * 2 > slots.size())
            Grow();
        T* kept = new (Room()) T(std::move(node));
        ++count;
        Place(hash, kept);
        return kept;
    }

    size_t Count() const { return count; }

    void Clear() {
        for (size_t n = 0; n < count; ++n)
            At(n)->~T();
        count = 0;
        // A table grown for a large search is given back rather than wiped slot by slot on
        // every later one.
        if (slots.size() > KeptSlots) {
            slots = {};
            mask = 0;
            chunks.resize(std::min(chunks.size(), KeptChunks));
        } else {
            std::fill(slots.begin(), slots.end(), Slot{});
        }
    }

private:
    struct Slot {
        size_t hash = 0;
        T* node = nullptr;
    };
    struct alignas(T) Storage {
        std::byte bytes[sizeof(T)];
    };
    static constexpr size_t ChunkNodes = 1024;
    static constexpr size_t KeptSlots = size_t{1} << 16;
    static constexpr size_t KeptChunks = KeptSlots / 2 / ChunkNodes;

    // Fibonacci hashing: the high bits of the product spread any hash over the table.
    size_t Home(size_t hash) const { return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15ull) >> shift); }

    T* At(size_t n) const { return reinterpret_cast<T*>(&chunks[n / ChunkNodes][n % ChunkNodes]); }

    void* Room() {
        if (count == chunks.size() * ChunkNodes)
            chunks.push_back(std::make_unique<Storage[]>(ChunkNodes));
        return &chunks[count / ChunkNodes][count % ChunkNodes];
    }

    void Place(size_t hash, T* node) {
        size_t i = Home(hash);
        while (slots[i].node != nullptr)
            i = (i + 1) & mask;
        slots[i] = {hash, node};
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots);
        const size_t size = old.empty() ? 64 : old.size() * 2;
        slots.assign(size, Slot{});
        mask = size - 1;
        shift = 64;
        for (size_t s = size; s > 1; s >>= 1)
            --shift;
        for (const Slot& slot : old)
            if (slot.node != nullptr)
                Place(slot.hash, slot.node);
    }

    std::vector<std::unique_ptr<Storage[]>> chunks;
    std::vector<Slot> slots;
    size_t mask = 0;
    int shift = 64;
    size_t count = 0;
};

} // namespace AStar::Main
