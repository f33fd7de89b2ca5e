#pragma once
// A search node: a state, the node it was reached from, its step count and its cost G; the
// problem supplies H. Nodes are equal when their states are equal. Owned by the AStar search
// that made them (through its solver's BuildComparable); they live until its next Solve or Clear.
// A node's state never changes, so its H is taken once, on first use, and its hash once, when
// first asked for (the search keeps the hashes of its nodes itself).
#include <cstddef>
#include <functional>

namespace AStar::Main {

template <class S, class T>
class FGHComparable {
public:
    FGHComparable(S current, float initCost, int pathIndex) : current(std::move(current)) {
        // The setter is virtual, but during construction only this class's own runs.
        SetG(initCost);
        PathIndex = pathIndex;
    }
    FGHComparable(FGHComparable&&) = default;
    FGHComparable& operator=(FGHComparable&&) = default;
    virtual ~FGHComparable() = default;

    const S& Current() const { return current; }
    FGHComparable* Parent() const { return parent; }
    void SetParent(FGHComparable* value) { parent = value; }

    // G + H, with the H this node's state was first given: the heap reads F on every comparison.
    virtual float F() const { return G() + KnownH(); }
    virtual float G() const { return g; }
    virtual void SetG(float value) { g = value; }
    virtual float H() const = 0;

    // The node with the lower F compares greater, so the heap's best entry is the greatest.
    virtual int CompareTo(const FGHComparable* other) const {
        if (other == nullptr)
            return 1;
        float mine = F();
        float theirs = other->F();
        if (mine < theirs)
            return 1;
        if (mine > theirs)
            return -1;
        return 0;
    }

    bool Equals(const FGHComparable& other) const { return Hash() == other.Hash() && current == other.current; }
    size_t Hash() const {
        if (!hashKnown) {
            hash = std::hash<S>{}(current);
            hashKnown = true;
        }
        return hash;
    }

    int PathIndex = 0;
    // Where the open set holds this node, -1 while it is not there; kept by the heap.
    int HeapIndex = -1;
    // Set when the search has expanded this node: it is in the closed set and never re-opened.
    bool Closed = false;

private:
    float KnownH() const {
        if (!hKnown) {
            h = H();
            hKnown = true;
        }
        return h;
    }

    S current;
    mutable size_t hash = 0;
    mutable float h = 0;
    mutable bool hKnown = false;
    mutable bool hashKnown = false;
    FGHComparable* parent = nullptr;
    float g = 0;
};

} // namespace AStar::Main
