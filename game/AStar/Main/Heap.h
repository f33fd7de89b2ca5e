#pragma once
// The open set: a binary heap in array form (entry 0 the best element) with an index map, so an
// element already present is found in constant time and re-sorted in place. The map finds the
// stored element equal to a given one; each element keeps its own index, so a swap writes two
// ints instead of hashing both elements again. Holds pointers it does not own; the search that
// owns the nodes clears it before freeing them.
#include <cstddef>
#include <unordered_set>
#include <vector>

#include "engine/core/Assert.h"

namespace AStar::Main {

// T provides CompareTo(const T*), Equals(const T&), Hash() and an int HeapIndex.
template <class T>
class Heap {
public:
    int Count() const { return static_cast<int>(heap.size()); }

    // The caller makes sure no equal element is present (the search checks Contains first).
    void Push(T* e) {
        heap.push_back(e);
        e->HeapIndex = Count() - 1;
        indexMap.insert(e);
        ToUp(Count() - 1);
    }

    T* Pop() {
        ENG_ASSERT(!heap.empty(), "Pop() on an empty heap");
        T* top = heap[0];
        heap[0] = heap.back();
        heap[0]->HeapIndex = 0;
        heap.pop_back();
        indexMap.erase(top);
        top->HeapIndex = -1;
        ToDown(0);
        return top;
    }

    bool Contains(const T* e) const { return indexMap.find(const_cast<T*>(e)) != indexMap.end(); }

    // The stored element equal to e, or null.
    T* GetValue(const T* e) const {
        auto it = indexMap.find(const_cast<T*>(e));
        return it == indexMap.end() ? nullptr : *it;
    }

    // After an element's rank changed: up first, then down from the same index.
    void RecompareElement(const T* e) {
        auto it = indexMap.find(const_cast<T*>(e));
        if (it == indexMap.end())
            return;
        int i = (*it)->HeapIndex;
        ToUp(i);
        ToDown(i);
    }

    void Clear() {
        for (T* e : heap)
            e->HeapIndex = -1;
        heap.clear();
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

    void Swap(int a, int b) {
        std::swap(heap[static_cast<size_t>(a)], heap[static_cast<size_t>(b)]);
        heap[static_cast<size_t>(a)]->HeapIndex = a;
        heap[static_cast<size_t>(b)]->HeapIndex = b;
    }

    // Moves only past a parent that compares strictly lower.
    void ToUp(int i) {
        while (i > 0) {
            int p = Up(i);
            if (heap[static_cast<size_t>(i)]->CompareTo(heap[static_cast<size_t>(p)]) <= 0)
                return;
            Swap(i, p);
            i = p;
        }
    }

    // Moves only past a child that compares strictly greater; of two equal children, the left.
    void ToDown(int i) {
        while (Left(i) < Count()) {
            int best = Left(i);
            int right = Right(i);
            if (right < Count() && heap[static_cast<size_t>(right)]->CompareTo(heap[static_cast<size_t>(best)]) > 0)
                best = right;
            if (heap[static_cast<size_t>(i)]->CompareTo(heap[static_cast<size_t>(best)]) >= 0)
                return;
            Swap(i, best);
            i = best;
        }
    }

    std::vector<T*> heap;
    std::unordered_set<T*, ByValueHash, ByValueEqual> indexMap;
};

} // namespace AStar::Main
