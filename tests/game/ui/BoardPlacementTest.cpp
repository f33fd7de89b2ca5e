// The board stands on the game screen: under the UI root's "DefaultRoot", with the background
// layer behind it and the root's blocker over it while the lock is held.
#include <gtest/gtest.h>

#include "engine/input/EventSystem.h"
#include "engine/ui/UIRaycaster.h"
#include "tests/support/RealGame.h"

namespace {

using Vortan::UI::UIManager;

TEST(BoardPlacement, TheBoardLivesUnderTheUIRootAndTheLockBlocksItsTubes) {
    realgame::RealGame game({540, 960}, {{"Level", 1}});
    ASSERT_TRUE(game.StartAndAgree());
    eng::Engine& engine = *game.Engine;
    auto* ui = dynamic_cast<UIManager*>(UIManager::I());
    ASSERT_NE(ui, nullptr);
    eng::SceneObject* screen = game.Board()->GetSceneObject();
    while (screen && screen->Parent() != ui->DefaultRoot()->GetSceneObject())
        screen = screen->Parent();
    ASSERT_NE(screen, nullptr) << "the board's screen is a child of DefaultRoot";
    EXPECT_EQ(screen, game.Form()->GetSceneObject()) << "and it is the game screen";
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<eng::EventSystem>(true).size(), 1u) << "one event system";
    EXPECT_EQ(engine.GetScene().FindObjectsOfType<eng::Camera>(true).size(), 1u) << "one UI camera";
    ASSERT_NE(UIManagerExtension::Background(), nullptr);

    // The first tube the stored solution pours from: a touch on it lifts it.
    const int from = game.Data()->LevelData().hintPath.at(0) - 1;
    eng::SceneObject* pipe = game.Board()->PipeAt(from)->GetSceneObject();
    eng::Vector3 world = pipe->GetTransform()->Position();
    eng::Vector2 tube = eng::Canvas::Of(pipe)->WorldToScreen({world.x, world.y});
    eng::UIRaycaster caster;
    auto topAt = [&] {
        auto hits = caster.RaycastAll(engine.GetScene(), tube);
        return hits.empty() ? std::string() : hits.front().Object->Name();
    };
    EXPECT_NE(topAt(), "Blocker");
    ui->SetLockInput(true);
    EXPECT_EQ(topAt(), "Blocker") << "the lock's blocker is over the board";
    game.TapPipe(from);
    EXPECT_NE(game.Board()->PipeAt(from)->status, PipeStatusEnum::Selected) << "a touch on a tube goes nowhere";
    ui->SetLockInput(false);
    EXPECT_NE(topAt(), "Blocker");
    game.TapPipe(from);
    EXPECT_EQ(game.Board()->PipeAt(from)->status, PipeStatusEnum::Selected) << "and lifts it once the lock is gone";
}

} // namespace
