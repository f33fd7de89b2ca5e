#pragma once
// A search node: a state, the node it was reached from, its step count and its cost G; the
// problem supplies H. Nodes are equal when their states are equal. Owned by the AStar search
// that made them (through its solver's BuildComparable); they live until its next Solve or Clear.
// A node's state never changes, so its hash is taken once and its H once, on first use.
#include <cstddef>
#include <functional>

namespace AStar::Main {

template <class S, class T>
class FGHComparable {
public:
    FGHComparable(S current, float initCost, int pathIndex)
        : current(std::move(current)), hash(std::hash<S>{}(this->current)) {
        // The setter is virtual, but during construction only this class's own runs.
        SetG(initCost);
        PathIndex = pathIndex;
    }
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

    bool Equals(const FGHComparable& other) const { return hash == other.hash && current == other.current; }
    size_t Hash() const { return hash; }

    int PathIndex = 0;
    // Where the open set holds this node, -1 while it is not there; kept by the heap.
    int HeapIndex = -1;

private:
    float KnownH() const {
        if (!hKnown) {
            h = H();
            hKnown = true;
        }
        return h;
    }

    S current;
    size_t hash;
    mutable float h = 0;
    mutable bool hKnown = false;
    FGHComparable* parent = nullptr;
    float g = 0;
};

} // namespace AStar::Main
