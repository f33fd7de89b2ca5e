#pragma once
// A picture of the board world as the player would see it on a 1080 x 1920 screen, written as a
// PNG into "screenshots" next to the build's resource folder (never into git).
#include <filesystem>
#include <string>

#include "engine/backend/sdl2/Screenshot.h"
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"
#include "tests/game/board/BoardWorld.h"

namespace boardtest {

inline bool CaptureBoard(BoardWorld& world, const std::string& name) {
    std::filesystem::path folder = vw::test::AssetBuildDir().parent_path() / "screenshots";
    std::filesystem::create_directories(folder);
    eng::DrawList list;
    eng::UIRenderer renderer;
    renderer.Build(world.Scene(), list);
    return eng::Screenshot::Capture(list, 1080, 1920, (folder / name).string(), eng::Color(0.16f, 0.2f, 0.32f, 1));
}

} // namespace boardtest
