#pragma once
// The shapes special and bonus levels are laid out in: rows, steps, pyramids, arcs, a mountain
// and a gate of tall tubes, each placed inside the board with room between its tubes, and a
// free place kept for the extra tube. Pure functions of their arguments and the random source.
#include <string>
#include <vector>

#include "engine/core/Random.h"

struct SpecialTubePlace {
    int Capacity = 4;
    float X = 0;
    // The tube's top: its pivot sits at its mouth.
    float Y = 0;
};

struct SpecialLayoutPlan {
    std::string Shape;
    std::vector<SpecialTubePlace> Tubes;
    SpecialTubePlace Extra;
};

class SpecialLayout {
public:
    enum class Shape : int { Row = 0, Steps = 1, Pyramid = 2, Smile = 3, Mountain = 4, TwoRows = 5, Gate = 6, Arch = 7 };
    static constexpr int ShapeCount = 8;

    // `tubes` tubes (3 to 9) in the given shape; the capacities come from the shape and the
    // random source. False (nothing placed) when the shape cannot hold that many.
    static bool Make(Shape shape, int tubes, eng::Random& random, SpecialLayoutPlan& out);
    // Two rows of small tubes for a bonus level (capacities 3, and 4 when `mixed`).
    static bool MakeBonus(int tubes, bool mixed, eng::Random& random, SpecialLayoutPlan& out);
    static const char* Name(Shape shape);

private:
    // Raises a shape that stands on the floor towards the board's middle.
    static void Lift(SpecialLayoutPlan& plan);
    // Finds a free place for the extra tube, from the top middle outwards; false when none fits.
    static bool PlaceExtra(SpecialLayoutPlan& plan);
    static bool Fits(const std::vector<SpecialTubePlace>& placed, const SpecialTubePlace& p);
};
