#pragma once
// A log of particle systems starting and stopping (which object, where in the world, when), kept
// so headless runs and tests can see effects that nobody looks at. Process-wide; bounded so a
// long session never grows it without end.
#include <string>
#include <vector>

#include "engine/core/Vector3.h"

namespace eng {

struct ParticleRecord {
    enum class Kind { Play = 0, Stop = 1 };
    Kind What = Kind::Play;
    std::string Name; // the scene object's name
    Vector3 Position; // world position of the system
    double Time = 0.0; // game time
    int Frame = 0;
};

class ParticleRecorder {
public:
    static constexpr size_t MaxRecords = 4096;

    static void Add(ParticleRecord record);
    static const std::vector<ParticleRecord>& Records();
    // Plays (or stops) of systems on objects named `name`, oldest first.
    static std::vector<ParticleRecord> Find(const std::string& name, ParticleRecord::Kind what = ParticleRecord::Kind::Play);
    static void Clear();
};

} // namespace eng
