#pragma once
// A search node: a state, the node it was reached from, its step count and its cost G; the
// problem supplies H. Nodes are equal when their states are equal. Owned by the AStar search
// that made them (through its solver's BuildComparable); they live until its next Solve or Clear.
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
    virtual ~FGHComparable() = default;

    const S& Current() const { return current; }
    FGHComparable* Parent() const { return parent; }
    void SetParent(FGHComparable* value) { parent = value; }

    // F is computed anew on every read: H is never stored, so a node always ranks by its state.
    virtual float F() const { return G() + H(); }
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

    bool Equals(const FGHComparable& other) const { return current == other.current; }
    size_t Hash() const { return std::hash<S>{}(current); }

    int PathIndex = 0;

private:
    S current;
    FGHComparable* parent = nullptr;
    float g = 0;
};

} // namespace AStar::Main
