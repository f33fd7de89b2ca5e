// The game's helpers over the screen manager: the background layer's placement on several
// screen shapes, the skin offset, DelayToDo and LockWhileAnim under the real input lock, and the
// UI service on the first row of start-up.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/backend/sdl2/SdlImageIO.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Data/BackgroundData.h"
#include "game/Service/IUIService.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIManagerExtension.h"
#include "game/UI/UIService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"
#include "tests/support/TestSupport.h"
#include "tests/support/StartServices.h"

namespace {

using Vortan::UI::UIManager;

// The game's start-up with only the UI service built: the UI root and the background layer.
struct UIStartup {
    // As a member, the engine is built before the constructor's body runs and destroyed after the
    // destructor's body, so the services and the UI root are released while it still exists.
    eng::Engine Engine;
    explicit UIStartup(eng::Vector2 screen = {1080, 1920}) {
        eng::Resources::SetRoot(vw::test::AssetBuildDir());
        eng::SdlImageIO::Install();
        eng::Camera::SetScreenSize(screen);
        UIManager::ResetForTests();
        UIManagerExtension::ResetForTests();
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        // ResetSteps has just restored the full list of start-up steps; withdrawing 2 to 16 leaves
        // the first, which builds the UI service. Withdrawing before the reset would have no
        // effect.
        for (int i = 2; i <= 16; ++i)
            MainServiceLocator::Withdraw(i);
        // A fatal gtest assertion cannot be used in a constructor, so a failed start throws, and
        // gtest reports that as a failure of the test.
        if (!vw::test::StartServices(Engine))
            throw std::runtime_error("the services did not start");
    }
    // The locator lets go of the service first, and only then are the background layer and the
    // manager's static state cleared.
    ~UIStartup() {
        MainServiceLocator::Reset();
        MainServiceLocator::ResetSteps();
        UIManagerExtension::ResetForTests();
        UIManager::ResetForTests();
    }
    UIManager& UI() { return *dynamic_cast<UIManager*>(UIManager::Instance()); }
    eng::RectTransform* BgRect() { return UIManagerExtension::Background()->GetRectTransform(); }
};

TEST(UIService, IsRegisteredFirstAsTheOneScreenManagerAndBuildsTheBackgroundLayer) {
    UIStartup s;
    auto& locator = MainServiceLocator::I();
    ASSERT_FALSE(locator.Services().empty());
    auto* service = locator.GetService<IUIService>();
    // The service is reached through two different base types, whose addresses may differ within
    // one object; converting to a common type makes the comparison meaningful.
    EXPECT_EQ(static_cast<Vortan::UI::IUIManager*>(service), UIManager::I()) << "the same object both ways";
    EXPECT_EQ(dynamic_cast<IUIService*>(locator.Services().front().get()), service);
    ASSERT_NE(UIManagerExtension::Background(), nullptr);
    eng::Canvas* bg = UIManagerExtension::Background()->GetComponent<eng::Canvas>();
    EXPECT_EQ(bg->GetSceneObject()->Name(), "Bg");
    EXPECT_EQ(bg->SortingLayerName, "BG");
    EXPECT_EQ(bg->SortingOrder, 0);
    EXPECT_EQ(bg->GetSceneObject()->Parent(), s.UI().CanvasRectTransform()->GetSceneObject());

    eng::Transform* top = UIManagerExtension::TopLayer(service);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetSceneObject()->Name(), "TopLayer");
    EXPECT_EQ(top->GetSceneObject()->GetComponent<eng::Canvas>()->SortingOrder, 800);
    EXPECT_EQ(UIManagerExtension::TopLayer(service), top) << "made once";
}

// The picture keeps 9:16 and covers the canvas. At 1080 x 1440 the scale is 0.75 and the canvas
// 1440 x 1920; a picture 1440 wide is 2560 high, so 640 spare units are split into 256 below and
// 384 above. A skin offset of 0.2 leaves 128 above and 512 below. At 1080 x 2340 the picture is
// 1316.25 wide, with 118.125 spare on each side. The extra 1 in some offsets is part of the
// expected placement.
TEST(FullScreenBackground, FitsA9To16PictureToEveryScreenShape) {
    struct Case {
        const char* name;
        eng::Vector2 screen;     // pixels; the canvas expands its 1080 x 1920 reference to it
        eng::Vector2 size;       // the canvas in units
        eng::Vector2 offsetMin, offsetMax;
        bool canOffset;
        eng::Vector2 skinMin, skinMax; // after a skin with CustomOffsetY 0.2
    };
    const Case cases[] = {
        {"exactly 9:16", {1080, 1920}, {1080, 1920}, {0, 0}, {1, 1}, false, {0, 0}, {1, 1}},
        {"3:4, wider", {1080, 1440}, {1440, 1920}, {1, -256}, {1, 384}, true, {1, -512}, {1, 128}},
        {"9:19.5, narrower", {1080, 2340}, {1080, 2340}, {-118.125f, 0}, {119.125f, 1}, false, {-118.125f, 0}, {119.125f, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIStartup s(c.screen);
        EXPECT_NEAR(UIManagerExtension::ScreenSize().x, c.size.x, 1e-3f);
        EXPECT_NEAR(UIManagerExtension::ScreenSize().y, c.size.y, 1e-3f);
        // The same rect is read before and after the skin change, so the reskin must move the
        // existing layer and not replace it.
        eng::RectTransform* r = s.BgRect();
        EXPECT_NEAR(r->OffsetMin().x, c.offsetMin.x, 1e-3f);
        EXPECT_NEAR(r->OffsetMin().y, c.offsetMin.y, 1e-3f);
        EXPECT_NEAR(r->OffsetMax().x, c.offsetMax.x, 1e-3f);
        EXPECT_NEAR(r->OffsetMax().y, c.offsetMax.y, 1e-3f);
        EXPECT_EQ(UIManagerExtension::CanOffset(), c.canOffset);

        BackgroundData skin;
        // Set for every shape, although only the wider screen has spare height. On the other two
        // the offsets must come out unchanged.
        skin.CustomOffsetY = 0.2f;
        UIManagerExtension::ChangeBackground(UIManager::I(), skin);
        EXPECT_NEAR(r->OffsetMin().x, c.skinMin.x, 1e-3f);
        EXPECT_NEAR(r->OffsetMin().y, c.skinMin.y, 1e-3f);
        EXPECT_NEAR(r->OffsetMax().x, c.skinMax.x, 1e-3f);
        EXPECT_NEAR(r->OffsetMax().y, c.skinMax.y, 1e-3f);
    }
}

TEST(FullScreenBackground, ARectWithoutSizeIsLeftAsItIs) {
    UIStartup s;
    eng::SceneObject* o = s.Engine.GetScene().CreateObject<eng::RectTransform>("Zero");
    auto* r = static_cast<eng::RectTransform*>(o->GetTransform());
    // With both anchors on one point the size delta is the size itself, so the rect is 0 wide and
    // 300 high: one empty side is enough to be turned away.
    r->SetAnchorMin({0.5f, 0.5f});
    r->SetAnchorMax({0.5f, 0.5f});
    r->SetSizeDelta({0, 300});
    // The measured screen size is static and shared, so the rejected rect must not overwrite it
    // for later callers.
    eng::Vector2 before = UIManagerExtension::ScreenSize();
    eng::LogCapture log;
    UIManagerExtension::FullScreenBackground(r);
    EXPECT_EQ(r->AnchorMin().x, 0.5f);
    EXPECT_EQ(r->SizeDelta().y, 300.0f);
    EXPECT_EQ(UIManagerExtension::ScreenSize().x, before.x) << "the measured size is kept";
    EXPECT_TRUE(log.Contains("no size", eng::LogLevel::Warning));
}

TEST(ChangeBackground, BeforeTheGameScreenIsLoadedShowsThePictureAndLogsTheSkippedReskin) {
    // A 3:4 screen is used because it has spare height to shift; on 9:16 the offset would leave no
    // trace. The -512 below is 0.8 of the 640 spare units.
    UIStartup s({1080, 1440});
    BackgroundData skin;
    skin.sprite = {"Bg_Cover_SA", "bg_cover_0"};
    skin.CustomOffsetY = 0.2f;
    eng::LogCapture log;
    UIManagerExtension::ChangeBackground(UIManager::I(), skin);
    ASSERT_NE(UIManagerExtension::Background()->GetSprite(), nullptr);
    EXPECT_EQ(s.BgRect()->OffsetMin().y, -512.0f) << "the offset is applied";
    EXPECT_TRUE(log.Contains("before the game screen is loaded", eng::LogLevel::Warning));
}

TEST(DelayToDo, RunsLaterAndHoldsTheLockOnlyWhenAskedAndUntilItHasRun) {
    struct Case {
        const char* name;
        float time;
        bool block;
        int framesBefore; // frames in which the callback has not run yet
    };
    // At 60 frames a second 0.1 seconds is six frames, so five must pass without the callback. A
    // time of 0 has no such frames, yet still does not run inside the call itself.
    const Case cases[] = {
        {"no block", 0.1f, false, 5},
        {"block", 0.1f, true, 5},
        {"time 0: the next tween update", 0.0f, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIStartup s;
        // Starting at -1 keeps "never ran" apart from "ran with no lock held".
        int runs = 0, lockDuringCallback = -1;
        UIManagerExtension::DelayToDo(UIManager::I(), c.time, [&] {
            ++runs;
            lockDuringCallback = s.UI().LockCount();
        }, c.block);
        // The lock is taken within the DelayToDo call, before any frame has run, so no touch can
        // slip in between.
        EXPECT_EQ(s.UI().LockCount(), c.block ? 1 : 0);
        for (int f = 0; f < c.framesBefore; ++f) {
            s.Engine.RunFrames(1);
            EXPECT_EQ(runs, 0) << "frame " << f;
        }
        // Up to three frames are allowed, so that rounding in the summed frame times cannot fail
        // the test.
        EXPECT_TRUE(s.Engine.RunUntil([&] { return runs == 1; }, 3));
        EXPECT_EQ(lockDuringCallback, c.block ? 1 : 0) << "the callback runs under the block";
        // The lock is still held while the callback runs, so its release is checked afterwards.
        // The extra frames would also expose a second run.
        s.Engine.RunFrames(2);
        EXPECT_EQ(s.UI().LockCount(), 0);
        EXPECT_EQ(runs, 1);
    }
}

TEST(DelayToDo, AKilledDelayOrAThrowingCallbackStillGivesTheLockBack) {
    {
        UIStartup s;
        bool ran = false;
        UIManagerExtension::DelayToDo(UIManager::I(), 1.0f, [&] { ran = true; }, true);
        s.Engine.RunFrames(2);
        EXPECT_EQ(s.UI().LockCount(), 1);
        // Killing drops the delay without completing it: the callback must not run, but the lock
        // has to come back all the same.
        eng::Tweens::KillAll();
        s.Engine.RunFrames(2);
        EXPECT_FALSE(ran);
        EXPECT_EQ(s.UI().LockCount(), 0);
    }
    {
        UIStartup s;
        int reported = 0;
        // The exception is expected to reach this handler exactly once, leaving the frame loop
        // running so that the lock can be checked afterwards.
        s.Engine.SetUnhandledExceptionHandler([&](std::exception_ptr) { ++reported; });
        eng::LogCapture log;
        UIManagerExtension::DelayToDo(UIManager::I(), 0.05f, [] { throw std::runtime_error("callback broke"); }, true);
        // The delay of 0.05 seconds takes three frames at 60 a second; six leave room for the
        // release.
        s.Engine.RunFrames(6);
        EXPECT_EQ(s.UI().LockCount(), 0);
        EXPECT_EQ(reported, 1);
        EXPECT_TRUE(log.Contains("callback broke", eng::LogLevel::Error));
    }
}

TEST(LockWhileAnim, HoldsWhileATweenOfTheIdExistsPausedOrNot) {
    UIStartup s;
    UIManager& ui = s.UI();
    eng::SceneObject* o = s.Engine.GetScene().CreateObject("Mover");

    // No tween with the id: blocked until the next frame's check.
    UIManagerExtension::LockWhileAnim(UIManager::I(), "nothing");
    EXPECT_EQ(ui.LockCount(), 1);
    s.Engine.RunFrames(1);
    EXPECT_EQ(ui.LockCount(), 0);

    // A paused tween still holds; two overlapping locks keep the block until both let go.
    eng::Tween a = eng::TransformTweens::Move(o->GetTransform(), {10, 0, 0}, 0.5f).SetId("a");
    // The lengths are chosen for the steps below: 0.3 seconds is past the end of b but short of
    // the 0.5 that a would need.
    eng::TransformTweens::Move(o->GetTransform(), {0, 10, 0}, 0.2f).SetId("b");
    UIManagerExtension::LockWhileAnim("a"); // the board's form, on the static manager
    UIManagerExtension::LockWhileAnim(UIManager::I(), "b");
    EXPECT_EQ(ui.LockCount(), 2);
    a.Pause();
    s.Engine.RunFor(0.3f);
    EXPECT_EQ(ui.LockCount(), 1) << "b has ended, a is paused";
    EXPECT_TRUE(ui.IsLockInput());
    // Longer than the whole of a, so a lock that merely waited out the tween's length would be
    // gone by now. Only the tween's existence counts.
    s.Engine.RunFor(1.0f);
    EXPECT_EQ(ui.LockCount(), 1);
    // With a killed no tween carries its id any more, and the last lock is released by the check
    // in a following frame.
    a.Kill();
    s.Engine.RunFrames(2);
    EXPECT_EQ(ui.LockCount(), 0);
}

} // namespace

#include "game/UI/AsyncPanelLoader.h"

namespace {

TEST(AsyncPanelLoader, AnswersOnTheNextFrameAndTheShowStillBalancesItsLock) {
    eng::Engine engine;
    eng::Camera::SetScreenSize({1080, 1920});
    // An earlier test's manager has to go first, so that the one made here works with the
    // asynchronous loader.
    Vortan::UI::UIManager::ResetForTests();
    Vortan::UI::UIManager::Init(std::make_shared<AsyncPanelLoader>());
    auto* ui = dynamic_cast<Vortan::UI::UIManager*>(Vortan::UI::UIManager::I());
    bool done = false;
    std::string error;
    // The lambda captures nothing because it is a temporary that is gone once Start returns, while
    // the coroutine lives on. Parameters are copied into the coroutine's frame, and the locals
    // they point to last until the end of the test.
    engine.GetScheduler().Start([](Vortan::UI::UIManager* ui, bool* done, std::string* error) -> eng::Task<void> {
        // Named, not a braced temporary inside the await: g++ 12 mishandles those in coroutines.
        Vortan::UI::PanelType missing{"NotThere", [](const Vortan::UI::Panels::AbstractUIPanel*) { return true; }};
        // A missing template comes out of the await as an exception. Catching it here lets the
        // coroutine finish and hand the message to the test.
        try {
            co_await ui->PreloadUIAsync(missing, "UI");
        } catch (const std::exception& e) {
            *error = e.what();
        }
        *done = true;
    }(ui, &done, &error));
    EXPECT_FALSE(done) << "the loader answers on a later frame";
    // Start has already run the coroutine up to its await, so the lock is held before the first
    // frame.
    EXPECT_EQ(ui->LockCount(), 1) << "touches wait for the template";
    engine.RunFrames(1);
    EXPECT_TRUE(done);
    EXPECT_NE(error.find("UI/NotThere"), std::string::npos);
    // The load failed, and the lock taken for it is returned nevertheless.
    EXPECT_EQ(ui->LockCount(), 0);
    // The manager is static and would otherwise outlive the local engine it was used with.
    Vortan::UI::UIManager::ResetForTests();
}

} // namespace
