#pragma once
// What every backend draws with: a frame is BeginFrame, any number of Submit calls, EndFrame.
// Textures come from TextureRegistry; a backend uploads them when it first meets their id.
#include "engine/core/Color.h"
#include "engine/render/DrawList.h"

namespace eng {

class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual void BeginFrame(Color clearColor) = 0;
    virtual void Submit(const DrawList& drawList) = 0;
    virtual void EndFrame() = 0;
    // The target's size in pixels.
    virtual int Width() const = 0;
    virtual int Height() const = 0;
};

} // namespace eng
