#pragma once
// One liquid colour in use: the colour and the material its liquid draws with.
#include <string>

#include "engine/core/Color.h"

struct ColorAndMat {
    eng::Color color;
    std::string mat;
};
