#pragma once
// The open set: a binary heap in array form (entry 0 the best element). Each element keeps its
// own index, so a swap writes two ints and an element already present is re-sorted in place.
// Indexed (the default), the heap also keeps a map that finds the stored element equal to a
// given one in constant time. The search keeps a table of all its nodes by state anyway, so
// its heap goes without the map and finds an open node through that table instead. Holds
// pointers it does not own; the search that owns the nodes clears it before freeing them.
#include <cstddef>
#include <type_traits>
#include <unordered_set>
#include <vector>

#include "engine/core/Assert.h"

namespace AStar::Main {

// T provides CompareTo(const T*) and an int HeapIndex; indexed, also Equals(const T&) and Hash().
template <class T, bool Indexed = true>
class Heap {
public:
    int Count() const { return static_cast<int>(heap.size()); }

    // The caller makes sure no equal element is present (the search looks it up first).
    void Push(T* e) {
        heap.push_back(e);
        e->HeapIndex = Count() - 1;
        if constexpr (Indexed)
            indexMap.insert(e);
        ToUp(Count() - 1);
    }

    T* Pop() {
        ENG_ASSERT(!heap.empty(), "Pop() on an empty heap");
        T* top = heap[0];
        heap[0] = heap.back();
        heap[0]->HeapIndex = 0;
        heap.pop_back();
        if constexpr (Indexed)
            indexMap.erase(top);
        top->HeapIndex = -1;
        ToDown(0);
        return top;
    }

    bool Contains(const T* e) const {
        static_assert(Indexed, "an unindexed heap finds its elements through their owner");
        return indexMap.find(const_cast<T*>(e)) != indexMap.end();
    }

    // The stored element equal to e, or null.
    T* GetValue(const T* e) const {
        static_assert(Indexed, "an unindexed heap finds its elements through their owner");
        auto it = indexMap.find(const_cast<T*>(e));
        return it == indexMap.end() ? nullptr : *it;
    }

    // After an element's rank changed: up first, then down from the same index. Nothing when
    // the element (indexed: one equal to it) is not in the heap.
    void RecompareElement(const T* e) {
        const T* stored = e;
        if constexpr (Indexed) {
            auto it = indexMap.find(const_cast<T*>(e));
            if (it == indexMap.end())
                return;
            stored = *it;
        } else if (e->HeapIndex < 0 || e->HeapIndex >= Count() || heap[static_cast<size_t>(e->HeapIndex)] != e) {
            return;
        }
        int i = stored->HeapIndex;
        ToUp(i);
        ToDown(i);
    }

    void Clear() {
        for (T* e : heap)
            e->HeapIndex = -1;
        heap.clear();
        if constexpr (Indexed)
            indexMap.clear();
    }

    // Read access for tests and the search's bookkeeping.
    T* At(int i) const { return heap[static_cast<size_t>(i)]; }

    static int Up(int i) { return (i - 1) / 2; }
    static int Left(int i) { return 2 * i + 1; }
    static int Right(int i) { return 2 * i + 2; }

private:
    struct ByValueHash {
        size_t operator()(const T* e) const { return e->Hash(); }
    };
    struct ByValueEqual {
        bool operator()(const T* a, const T* b) const { return a->Equals(*b); }
    };
    struct NoMap {};

    T*& Entry(int i) { return heap[static_cast<size_t>(i)]; }

    // Moves only past a parent that compares strictly lower. The moving element is held aside
    // and written once where it stops; each element passed moves down one level.
    void ToUp(int i) {
        T* e = Entry(i);
        while (i > 0) {
            int p = Up(i);
            if (e->CompareTo(Entry(p)) <= 0)
                break;
            Entry(i) = Entry(p);
            Entry(i)->HeapIndex = i;
            i = p;
        }
        Entry(i) = e;
        e->HeapIndex = i;
    }

    // Moves only past a child that compares strictly greater; of two equal children, the left.
    void ToDown(int i) {
        const int count = Count();
        if (count == 0)
            return;
        T* e = Entry(i);
        while (Left(i) < count) {
            int best = Left(i);
            int right = Right(i);
            if (right < count && Entry(right)->CompareTo(Entry(best)) > 0)
                best = right;
            if (e->CompareTo(Entry(best)) >= 0)
                break;
            Entry(i) = Entry(best);
            Entry(i)->HeapIndex = i;
            i = best;
        }
        Entry(i) = e;
        e->HeapIndex = i;
    }

    std::vector<T*> heap;
    [[no_unique_address]] std::conditional_t<Indexed, std::unordered_set<T*, ByValueHash, ByValueEqual>, NoMap> indexMap;
};

} // namespace AStar::Main
