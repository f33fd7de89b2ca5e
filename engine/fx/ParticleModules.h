#pragma once
// The value records a particle system is configured with: constants or random ranges, colour
// gradients, bursts, the emission shape and the enums.
// Plain values, copied into each system.
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"

namespace eng {

// A constant (Min == Max) or a value picked uniformly between two.
struct MinMaxFloat {
    float Min = 0.0f;
    float Max = 0.0f;
    MinMaxFloat() = default;
    MinMaxFloat(float constant) : Min(constant), Max(constant) {}
    MinMaxFloat(float min, float max) : Min(min), Max(max) {}
    float Sample(Random& random) const { return Min == Max ? Min : random.Range(Min, Max); }
};

struct MinMaxColor {
    Color Min = Color::White();
    Color Max = Color::White();
    MinMaxColor() = default;
    MinMaxColor(Color constant) : Min(constant), Max(constant) {}
    MinMaxColor(Color min, Color max) : Min(min), Max(max) {}
    Color Sample(Random& random) const { return Color::Lerp(Min, Max, random.Value()); }
};

// Colour keys over a particle's life (0 at birth, 1 at death), blended linearly.
struct ParticleGradient {
    std::vector<std::pair<float, Color>> Keys;
    Color Evaluate(float t) const;
};

// `Count` particles at `Time` seconds into each loop, repeated `Cycles` times (0 for as often as
// the loop allows) every `Interval` seconds.
struct ParticleBurst {
    float Time = 0.0f;
    MinMaxFloat Count = 30.0f;
    int Cycles = 1;
    float Interval = 0.01f;
};

enum class ParticleShapeType { Point = 0, Circle = 1, Cone = 2, Box = 3, Edge = 4 };

// Where particles are born and which way they fly (local space, y up).
struct ParticleShape {
    ParticleShapeType Type = ParticleShapeType::Point;
    float Radius = 1.0f;        // circle and cone base
    bool FromEdge = false;      // circle: born on the rim rather than inside
    float Angle = 25.0f;        // cone: half-angle in degrees around +y
    Vector2 BoxSize = {1, 1};   // box: born inside, flying up
    float EdgeLength = 1.0f;    // edge: a horizontal line, flying along `EdgeDirection`
    Vector2 EdgeDirection = {0, -1};
    float ArcDegrees = 360.0f;  // circle: the part of the circle used, from +x anticlockwise
};

enum class ParticleSimulationSpace { Local = 0, World = 1 };
enum class ParticleStopAction { None = 0, Disable = 1, Destroy = 2, Callback = 3 };
enum class ParticleStopBehavior { StopEmitting = 0, StopEmittingAndClear = 1 };

struct Particle {
    Vector2 Position;
    Vector2 Velocity;
    float Age = 0.0f;
    float Lifetime = 1.0f;
    float StartSize = 1.0f;
    float Rotation = 0.0f;        // degrees
    float AngularVelocity = 0.0f; // degrees per second
    Color StartColor = Color::White();
};

} // namespace eng
