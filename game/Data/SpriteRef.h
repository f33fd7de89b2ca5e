#pragma once
// Where a catalogue picture comes from: a sprite of a named atlas, or (atlas empty) a sprite
// resource by path. The screens resolve it through the sprite-atlas service when they draw.
#include <string>

struct SpriteRef {
    std::string Atlas;
    std::string Name;

    bool IsEmpty() const { return Name.empty(); }
    friend bool operator==(const SpriteRef&, const SpriteRef&) = default;
};
