#pragma once
// The game binary's board host started headless on a screen of the given size, with a fresh
// save folder: the UI root, the background layer and the board of one normal level.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "game/InGame/BoardHost.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/MainServiceLocator.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/TestSupport.h"

struct HostedBoard {
    vw::test::TempDir Save;
    std::unique_ptr<eng::Engine> Engine;
    std::unique_ptr<BoardHost> Host;
    bool Started = false;

    HostedBoard(eng::Vector2 screen, int level) {
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::Camera::SetScreenSize(screen);
        ParticleManager::ResetForTests();
        Vortan::UI::UIManager::ResetForTests();
        Engine = std::make_unique<eng::Engine>();
        eng::SdlImageIO::Install();
        Host = std::make_unique<BoardHost>();
        Started = Host->Start(vw::test::AssetBuildDir(), Save.Path(), level);
        EXPECT_TRUE(Started);
        Engine->RunFrames(2);
    }
    ~HostedBoard() {
        Host.reset();
        MainServiceLocator::ResetSteps();
        ParticleManager::ResetForTests();
    }
};
