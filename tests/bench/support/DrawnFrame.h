#pragma once
// One drawn frame of a benchmark: the system font set as the texts' default while it lives, one
// engine step at 60 frames a second and the UI draw list of that step. A benchmark holds one on
// its stack.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SystemFontRasterizer.h"
#include "engine/render/DrawList.h"
#include "engine/render/TextShaper.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRenderer.h"

namespace benchsupport {

struct DrawnFrame {
    eng::SystemFontRasterizer fonts;
    eng::TextShaper shaper{fonts};
    eng::UIRenderer renderer;
    eng::DrawList list;
    DrawnFrame() { eng::Text::SetDefaultFont(&shaper); }
    ~DrawnFrame() { eng::Text::SetDefaultFont(nullptr); }
    DrawnFrame(const DrawnFrame&) = delete;
    DrawnFrame& operator=(const DrawnFrame&) = delete;
    void Draw(eng::Engine& engine) {
        list.Clear();
        engine.Step(1.0f / 60.0f);
        renderer.Build(engine.GetScene(), list);
        benchmark::DoNotOptimize(list.Commands.size());
    }
};

} // namespace benchsupport
