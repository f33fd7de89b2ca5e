/*
 * Replays one draw list through an offscreen renderer as a single frame and writes the PNG,
 * returning false if the renderer is not valid.
 */
#include "engine/backend/sdl2/Screenshot.h"

#include "engine/backend/sdl2/SdlOffscreenRenderer.h"

namespace eng {

bool Screenshot::Capture(const DrawList& drawList, int width, int height, const std::string& path, Color clearColor) {
    SdlOffscreenRenderer renderer(width, height);
    if (!renderer.IsValid())
        return false;
    renderer.BeginFrame(clearColor);
    renderer.Submit(drawList);
    renderer.EndFrame();
    return renderer.SavePng(path);
}

} // namespace eng
