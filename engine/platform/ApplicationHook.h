#pragma once
// Points Application::Quit at the frame driver, so a quit from the game delivers focus loss
// and pause (and the saves they trigger) before the run ends. Header-only: eng_platform never
// links the frame driver. Call once after the Engine is made; Disconnect before it goes.
#include "engine/Engine.h"
#include "engine/platform/Application.h"

namespace eng {

class ApplicationHook {
public:
    static void Connect(Engine& engine) {
        Application::SetQuitHandler([&engine] { engine.RequestQuit(); });
    }
    static void Disconnect() { Application::SetQuitHandler(nullptr); }
};

} // namespace eng
