#pragma once
// A special-level tube skin: the shop skin's pictures and geometry plus the hint outline.
// Held by SpecialPipeData's list.
#include "game/Data/PipeSkinData.h"

class SpecialPipeSkinData : public PipeSkinData {
public:
    // The glowing outline shown as a hint.
    SpriteRef pipeHintImage;
};
