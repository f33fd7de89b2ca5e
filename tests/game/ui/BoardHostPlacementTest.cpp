// The game binary's board stands where the game screen will: under the UI root's "DefaultRoot",
// with the background layer behind it and the root's blocker over it while the lock is held.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UIRaycaster.h"
#include "game/InGame/BoardHost.h"
#include "game/GamePlay/Pipe.h"
#include "game/Manager/PipeManager.h"
#include "game/ParticleControl/ParticleManager.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/game/ui/HostedBoard.h"

namespace {

using Vortan::UI::UIManager;

TEST(BoardHostPlacement, TheBoardLivesUnderTheUIRootAndTheLockBlocksItsTubes) {
    HostedBoard board({540, 960}, 1);
    ASSERT_TRUE(board.Started);
    eng::Engine& engine = *board.Engine;
    BoardHost& host = *board.Host;
    {
        auto* ui = dynamic_cast<UIManager*>(UIManager::I());
        ASSERT_NE(ui, nullptr);
        eng::SceneObject* screen = host.Board()->GetSceneObject();
        // The climb stops at the ancestor that hangs directly under DefaultRoot. A board placed
        // anywhere else runs out of parents, so screen ends as null and the assertion below fails.
        while (screen && screen->Parent() != ui->DefaultRoot()->GetSceneObject())
            screen = screen->Parent();
        ASSERT_NE(screen, nullptr) << "the board's screen is a child of DefaultRoot";
        EXPECT_EQ(engine.GetScene().FindObjectsOfType<eng::EventSystem>(true).size(), 1u) << "one event system";
        EXPECT_EQ(engine.GetScene().FindObjectsOfType<eng::Camera>(true).size(), 1u) << "one UI camera";
        ASSERT_NE(UIManagerExtension::Background(), nullptr);

        eng::SceneObject* pipe = host.Board()->PipeAt(0)->GetSceneObject();
        eng::Vector3 world = pipe->GetTransform()->Position();
        // The pipe's position is in world units while the raycaster takes a screen point, so it is
        // converted through the canvas the pipe is drawn on.
        eng::Vector2 tube = eng::Canvas::Of(pipe)->WorldToScreen({world.x, world.y});
        eng::UIRaycaster caster;
        // Each call casts again, so the same point can be compared before, during and after the
        // lock. No hit gives an empty name, which also counts as "not the blocker".
        auto topAt = [&] {
            auto hits = caster.RaycastAll(engine.GetScene(), tube);
            return hits.empty() ? std::string() : hits.front().Object->Name();
        };
        // Checked before the lock is taken, so that the blocker found afterwards can only have
        // come from SetLockInput.
        EXPECT_NE(topAt(), "Blocker");
        ui->SetLockInput(true);
        EXPECT_EQ(topAt(), "Blocker") << "the lock's blocker is over the board";
        // Gives back the one lock taken above; the same point must then be free of the blocker
        // again.
        ui->SetLockInput(false);
        EXPECT_NE(topAt(), "Blocker");
    }
}

} // namespace
