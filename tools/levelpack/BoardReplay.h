#pragma once
// Plays a level's hint path as the board plays touches, and checks a level's shape, for any kind
// of level line: tubes of their own capacities and kinds, hidden units, cloth covers and bottom
// pours. Written from the board's pour rule, apart from the solver, so that a fault in one shows
// against the other. Static only.
#include <string>
#include <vector>

#include "game/Data/LevelData.h"

class BoardReplay {
public:
    static constexpr int PaletteSize = 12;
    // The board's box in its own units, and the room kept between two tubes.
    static constexpr float BoardHalfWidth = 490.0f;
    static constexpr float BoardTop = 560.0f;
    static constexpr float BoardBottom = -580.0f;
    static constexpr float TubeWidth = 120.0f;
    static constexpr float TubeGap = 24.0f;

    // The height of a special tube of that capacity (its skin's picture); 0 for a capacity that
    // has no skin of its own.
    static float SpecialTubeHeight(int capacity);

    // Empty when the hint wins. `tapLevel`: every tube pours from its bottom.
    static std::string Play(const LevelData& level, bool tapLevel);
    // Empty when the level's tubes, slots and colours are sound: whole tubes, colours of the
    // palette, each colour's units exactly filling the tubes it can be completed in, and for a
    // special level the capacities of its skins, tubes inside the board and apart.
    static std::string Shape(const LevelData& level);
};
