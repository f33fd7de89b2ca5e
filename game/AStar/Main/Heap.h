#pragma once
// The open set: a binary heap in array form (entry 0 the best element) with a map from element
// to index, so an element already present is found in constant time and re-sorted in place.
// Holds pointers it does not own; the search that owns the nodes clears it before freeing them.
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "engine/core/Assert.h"

namespace AStar::Main {

// T provides CompareTo(const T*), Equals(const T&) and Hash().
template <class T>
class Heap {
public:
    int Count() const { return static_cast<int>(heap.size()); }

    // The caller makes sure no equal element is present (the search checks Contains first).
    void Push(T* e) {
        heap.push_back(e);
        indexMap[e] = Count() - 1;
        ToUp(Count() - 1);
    }

    T* Pop() {
        ENG_ASSERT(!heap.empty(), "Pop() on an empty heap");
        T* top = heap[0];
        heap[0] = heap.back();
        indexMap[heap[0]] = 0;
        heap.pop_back();
        indexMap.erase(top);
        ToDown(0);
        return top;
    }

    bool Contains(const T* e) const { return indexMap.find(const_cast<T*>(e)) != indexMap.end(); }

    // The stored element equal to e, or null.
    T* GetValue(const T* e) const {
        auto it = indexMap.find(const_cast<T*>(e));
        return it == indexMap.end() ? nullptr : heap[static_cast<size_t>(it->second)];
    }

    // After an element's rank changed: up first, then down from the same index.
    void RecompareElement(const T* e) {
        auto it = indexMap.find(const_cast<T*>(e));
        if (it == indexMap.end())
            return;
        int i = it->second;
        ToUp(i);
        ToDown(i);
    }

    void Clear() {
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
        indexMap[heap[static_cast<size_t>(a)]] = a;
        indexMap[heap[static_cast<size_t>(b)]] = b;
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
    std::unordered_map<T*, int, ByValueHash, ByValueEqual> indexMap;
};

} // namespace AStar::Main
