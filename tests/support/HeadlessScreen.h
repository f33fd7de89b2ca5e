#pragma once
// A headless screen of a given size and safe-area insets for the screens' tests: the built
// resources, the camera and screen sizes, a fixed random seed, fresh UI and particle managers,
// and a new engine that decodes the game's PNG sheets.
#include <memory>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Random.h"
#include "engine/core/Vector2.h"
#include "engine/platform/Screen.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "game/ParticleControl/ParticleManager.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/TestSupport.h"

namespace vw::test {

inline std::unique_ptr<eng::Engine> StartHeadlessScreen(eng::Vector2 screen, float safeTop = 0, float safeBottom = 0) {
    eng::Resources::SetRoot(AssetBuildDir());
    eng::Camera::SetScreenSize(screen);
    eng::Screen::SetResolution(static_cast<int>(screen.x), static_cast<int>(screen.y));
    eng::Screen::SetDisplaySize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    eng::Screen::SetSafeAreaInsets(0, 0, safeTop, safeBottom);
    eng::Random::Default().Seed(20261229);
    ParticleManager::ResetForTests();
    Vortan::UI::UIManager::ResetForTests();
    auto engine = std::make_unique<eng::Engine>();
    eng::SdlImageIO::Install();
    return engine;
}

} // namespace vw::test
