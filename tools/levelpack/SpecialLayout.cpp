/*
 * Turns a shape and a tube count into capacities and board positions. Both makers stand tubes on a
 * baseline through Standing, test the finished set with Fits and last look for the extra tube's
 * place, since that search needs the final positions. Make also lifts the shape before testing. A
 * tube's Y is its mouth, so it fills the span from Y minus its height up to Y. The plan is usable
 * only after a true result; a failed call can leave tubes in it.
 */
#include "tools/levelpack/SpecialLayout.h"

#include <algorithm>
#include <cmath>

#include "tools/levelpack/BoardReplay.h"

namespace {

float Height(int capacity) { return BoardReplay::SpecialTubeHeight(capacity); }

// Centres of n tubes spread over at most `span`, never closer than `least`.
std::vector<float> Spread(int n, float step) {
    // Centres lie evenly around x = 0: four tubes at step 200 give -300, -100, 100, 300. A count
    // of zero or less gives an empty list.
    std::vector<float> x;
    for (int i = 0; i < n; ++i)
        x.push_back(std::round((static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) * step));
    return x;
}

// Shrinks the widest step until the outermost tubes keep about 5 units to the board's sides. One
// tube needs no step, and returning early avoids dividing by zero.
float StepFor(int n, float widest) {
    if (n <= 1)
        return 0;
    return std::min(widest, (2 * (BoardReplay::BoardHalfWidth - BoardReplay::TubeWidth / 2) - 10) / static_cast<float>(n - 1));
}

// A tube standing on `bottom`.
SpecialTubePlace Standing(int capacity, float x, float bottom) { return {capacity, x, std::round(bottom + Height(capacity))}; }

} // namespace

// The table is indexed by the enum's value, so its order must follow Shape.
const char* SpecialLayout::Name(Shape shape) {
    static const char* names[] = {"row", "steps", "pyramid", "smile", "mountain", "two rows", "gate", "arch"};
    return names[static_cast<int>(shape)];
}

// Two tubes clash only when they are nearer than the gap both sideways and in height. A height of
// 0 is refused as well.
bool SpecialLayout::Fits(const std::vector<SpecialTubePlace>& placed, const SpecialTubePlace& p) {
    const float h = Height(p.Capacity);
    const float half = BoardReplay::TubeWidth / 2;
    const float gap = BoardReplay::TubeGap;
    if (h == 0 || p.X - half < -BoardReplay::BoardHalfWidth || p.X + half > BoardReplay::BoardHalfWidth ||
        p.Y > BoardReplay::BoardTop || p.Y - h < BoardReplay::BoardBottom)
        return false;
    for (const SpecialTubePlace& o : placed) {
        const float oh = Height(o.Capacity);
        if (p.X - half < o.X + half + gap && o.X - half < p.X + half + gap && p.Y - h < o.Y + gap && o.Y - oh < p.Y + gap)
            return false;
    }
    return true;
}

void SpecialLayout::Lift(SpecialLayoutPlan& plan) {
    // A low shape stands a little below the board's middle, not on its floor, while a tube of
    // four still fits above it for the extra tube.
    float top = BoardReplay::BoardBottom;
    // Both extremes start at the opposite end of the board, so the first tube replaces them.
    float bottom = BoardReplay::BoardTop;
    for (const SpecialTubePlace& p : plan.Tubes) {
        top = std::max(top, p.Y);
        bottom = std::min(bottom, p.Y - Height(p.Capacity));
    }
    const float room = BoardReplay::BoardTop - Height(4) - 2 * BoardReplay::TubeGap - top;
    // Brings the shape's middle up to -120 but never lowers it: a middle at -300 rises 180 if the
    // room allows. One lift for all tubes keeps their spacing.
    const float lift = std::clamp(-120 - (top + bottom) / 2, 0.0f, std::max(room, 0.0f));
    for (SpecialTubePlace& p : plan.Tubes)
        p.Y = std::round(p.Y + lift);
}

// Capacity outranks position: every spot is tried for a tube of 4 before a 3 is considered.
bool SpecialLayout::PlaceExtra(SpecialLayoutPlan& plan) {
    for (int capacity : {4, 3, 2}) {
        for (float y = BoardReplay::BoardTop - 20; y - Height(capacity) >= BoardReplay::BoardBottom; y -= 20) {
            for (float x : {0.f, 150.f, -150.f, 300.f, -300.f, 420.f, -420.f}) {
                SpecialTubePlace p{capacity, x, y};
                if (Fits(plan.Tubes, p)) {
                    plan.Extra = p;
                    return true;
                }
            }
        }
    }
    return false;
}

bool SpecialLayout::Make(Shape shape, int n, eng::Random& random, SpecialLayoutPlan& out) {
    out = {};
    out.Shape = Name(shape);
    auto pick = [&](std::initializer_list<int> caps) {
        std::vector<int> list(caps);
        return list[static_cast<size_t>(random.Range(0, static_cast<int>(list.size())))];
    };
    const float floor = BoardReplay::BoardBottom + 20;
    switch (shape) {
    case Shape::Row: {
        // 6 is listed twice, so it takes two of the four indexes.
        const int c = pick({3, 4, 6, 6});
        const std::vector<float> xs = Spread(n, StepFor(n, 200));
        for (float x : xs)
            out.Tubes.push_back(Standing(c, x, floor + 40));
        break;
    }
    case Shape::Steps: {
        // Capacities climbing from left to right, standing on one floor.
        static const int ladder[] = {2, 3, 4, 6, 8, 12};
        // With six tubes or more the climb must start at the lowest rung; fewer may start one
        // higher. Up to six tubes take one rung each, while nine repeat some: 2, 2, 3, 4, 4, 6, 8,
        // 8, 12.
        const int first = std::max(0, std::min(random.Range(0, 2), 6 - n));
        const std::vector<float> xs = Spread(n, StepFor(n, 180));
        for (int i = 0; i < n; ++i)
            out.Tubes.push_back(Standing(ladder[std::min(first + i * 6 / std::max(n, 6), 5)], xs[static_cast<size_t>(i)], floor));
        break;
    }
    case Shape::Pyramid: {
        // Rows of small tubes, each row one shorter than the one below it.
        const int c = pick({2, 3});
        // Finds the smallest base row whose full pyramid holds n; the top row takes what is left.
        // Eight tubes give base 4 and rows of 4, 3 and 1.
        int base = 1;
        while (base * (base + 1) / 2 < n)
            ++base;
        int left = n;
        float bottom = floor + 30;
        for (int row = base; row >= 1 && left > 0; --row) {
            const int count = std::min(row, left);
            for (float x : Spread(count, 170))
                out.Tubes.push_back(Standing(c, x, bottom));
            left -= count;
            bottom += Height(c) + 50;
        }
        break;
    }
    case Shape::Smile:
    case Shape::Arch: {
        const int c = shape == Shape::Arch ? pick({3, 4, 6}) : pick({3, 4});
        const std::vector<float> xs = Spread(n, StepFor(n, 190));
        // The floor of 1 avoids dividing by zero when a single tube stands at x = 0.
        const float edge = std::max(std::abs(xs.front()), 1.f);
        for (float x : xs) {
            // t runs from 0 in the middle to 1 at the ends. Five tubes in a smile rise 260, 65, 0,
            // 65, 260; an arch turns this over.
            const float t = (x / edge) * (x / edge);
            const float lift = shape == Shape::Smile ? 260 * t : 260 * (1 - t);
            out.Tubes.push_back(Standing(c, x, std::round(floor + 40 + lift)));
        }
        break;
    }
    case Shape::Mountain: {
        // Tall in the middle, smaller towards both sides.
        static const int heights[] = {8, 6, 4, 3, 2};
        const std::vector<float> xs = Spread(n, StepFor(n, 170));
        for (int i = 0; i < n; ++i) {
            // Five tubes get 4, 6, 8, 6, 4. An even count has no middle tube, so four get 4, 6, 6,
            // 4 and no 8.
            const int fromMiddle = static_cast<int>(std::abs(static_cast<float>(i) - static_cast<float>(n - 1) * 0.5f) + 0.5f);
            out.Tubes.push_back(Standing(heights[std::min(fromMiddle, 4)], xs[static_cast<size_t>(i)], floor));
        }
        break;
    }
    case Shape::TwoRows: {
        const int c = pick({2, 3, 4});
        const int upper = n / 2;
        const int lower = n - upper;
        for (float x : Spread(lower, StepFor(lower, 200)))
            out.Tubes.push_back(Standing(c, x, floor + 20));
        for (float x : Spread(upper, StepFor(upper, 200)))
            out.Tubes.push_back(Standing(c, x, floor + 20 + Height(c) + 70));
        break;
    }
    case Shape::Gate: {
        // Two tall tubes stand guard at the sides; the others wait between them.
        const int tall = pick({8, 12});
        out.Tubes.push_back(Standing(tall, -390, floor));
        out.Tubes.push_back(Standing(tall, 390, floor));
        const int inner = n - 2;
        // Keeps the inner centres within 270 of the middle, clear of the guards at 390.
        for (float x : Spread(inner, std::min(170.f, 540.f / static_cast<float>(std::max(inner - 1, 1)))))
            out.Tubes.push_back(Standing(pick({3, 4}), x, floor + 30));
        break;
    }
    }
    Lift(out);
    for (size_t i = 0; i < out.Tubes.size(); ++i) {
        // Comparing only with earlier tubes covers each pair once and keeps a tube from clashing
        // with itself.
        std::vector<SpecialTubePlace> others(out.Tubes.begin(), out.Tubes.begin() + static_cast<long>(i));
        if (!Fits(others, out.Tubes[i]))
            return false;
    }
    return static_cast<int>(out.Tubes.size()) == n && PlaceExtra(out);
}

bool SpecialLayout::MakeBonus(int n, bool mixed, eng::Random& random, SpecialLayoutPlan& out) {
    out = {};
    out.Shape = "bonus rows";
    const float floor = BoardReplay::BoardBottom + 60;
    const int upper = n / 2;
    const int lower = n - upper;
    // Without `mixed` no random number is drawn here.
    auto cap = [&] { return mixed && random.Range(0, 3) == 0 ? 4 : 3; };
    for (float x : Spread(lower, StepFor(lower, 200)))
        out.Tubes.push_back(Standing(cap(), x, floor));
    // Spaced for a lower tube of 4 even when that row holds only 3s, so the rows stay apart
    // whatever was drawn.
    for (float x : Spread(upper, StepFor(upper, 200)))
        out.Tubes.push_back(Standing(cap(), x, floor + Height(4) + 80));
    for (size_t i = 0; i < out.Tubes.size(); ++i) {
        std::vector<SpecialTubePlace> others(out.Tubes.begin(), out.Tubes.begin() + static_cast<long>(i));
        if (!Fits(others, out.Tubes[i]))
            return false;
    }
    return PlaceExtra(out);
}
