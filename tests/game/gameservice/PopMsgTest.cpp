// Toasts: one view, a new message replaces the shown one and restarts its timing, and no touch
// is ever caught.
#include <gtest/gtest.h>

#include "engine/ui/CanvasGroup.h"
#include "game/PopMsg/PopMsgSystem.h"
#include "tests/game/gameservice/GameWorld.h"

using namespace gametest;

namespace {

// Sends messages through the PopMsgSystem singleton and reads the toast's alpha at chosen moments:
// rising for 0.5 s, full until 2.0 s, gone at 2.5 s. Show changes the text at once, while the
// alpha moves only as frames run.
TEST(PopMsg, ASecondMessageReplacesTheFirstAndRestartsTheTiming) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    PopMsgSystem::I().Show("first");
    Zembra::PopMsg::PopMsg* view = PopMsgSystem::I().GetPopMsg();
    ASSERT_NE(view, nullptr);
    eng::CanvasGroup* group = view->canvasGroup.Get();
    EXPECT_FALSE(group->BlocksRaycasts) << "buttons under the toast stay usable";
    // Stops inside the 0.5 s fade-in, so the second message arrives with the alpha part way up.
    world.Run(0.3f);
    const float before = group->Alpha;
    PopMsgSystem::I().Show("second");
    EXPECT_EQ(view->text->GetText(), "second") << "at once";
    EXPECT_EQ(PopMsgSystem::I().GetPopMsg(), view) << "one view";
    world.Frames(1);
    EXPECT_GE(group->Alpha, before) << "the fade-in goes on from where it stood";
    world.Run(0.5f);
    EXPECT_NEAR(group->Alpha, 1.0f, 1e-3f) << "full 0.5 s after the second message";
    // About 1.95 s after the second message. Timed from the first it would be 2.25 s, already
    // fading.
    world.Run(1.45f);
    EXPECT_NEAR(group->Alpha, 1.0f, 1e-3f) << "held until 2.0 s after it";
    world.Run(0.55f);
    EXPECT_NEAR(group->Alpha, 0.0f, 1e-3f) << "gone 2.5 s after it";
}

TEST(PopMsg, AMessageDuringTheFadeOutFadesInAgainFromThere) {
    vw::test::TempDir save;
    GameWorld world(save.Path());
    PopMsgSystem::I().Show("one");
    world.Run(2.25f);
    eng::CanvasGroup* group = PopMsgSystem::I().GetPopMsg()->canvasGroup.Get();
    const float fading = group->Alpha;
    // 2.25 s lies midway in the fade-out; without this check the next message might not interrupt
    // a fade at all.
    ASSERT_TRUE(fading > 0.1f && fading < 0.9f);
    PopMsgSystem::I().Show("two");
    world.Run(0.1f);
    EXPECT_GT(group->Alpha, fading);
    // A destroyed view is made again by the next message.
    world.Scene().Destroy(PopMsgSystem::I().GetPopMsg()->GetSceneObject());
    world.Frames(1);
    PopMsgSystem::I().Show("three");
    ASSERT_NE(PopMsgSystem::I().GetPopMsg(), nullptr);
    EXPECT_EQ(PopMsgSystem::I().GetPopMsg()->text->GetText(), "three");
}

} // namespace
