// The screen manager: sort orders, the stack, closing, finding, layer canvases, the back key,
// the input lock, and what it does when a template or an animation lets it down.
#include "tests/packages/ui/UIWorld.h"

#include "engine/core/Log.h"
#include "engine/input/EventSystem.h"
#include "engine/resources/Resources.h"
#include "tests/support/TestSupport.h"
#include "packages/com.vortan.ui/Runtime/UIManagerMono.h"

namespace uitest {
namespace {

// A screen class with no template behind it, used to make a load fail.
class Missing : public FadeUIPanel {
public:
    void OnESCClick() override {}
};

// Gives the object names in the order of the list. For the stack this is bottom first, so the last
// name is the current screen.
std::vector<std::string> Names(const std::vector<AbstractUIPanel*>& panels) {
    std::vector<std::string> names;
    for (AbstractUIPanel* p : panels)
        names.push_back(p->GetSceneObject()->Name());
    return names;
}

// The first managed screen gets 1 and each further one gets the top's order plus 5: 1, 6, 11. The
// same value goes to the screen's canvas.
TEST(UIManager, SortOrdersFollowTheStack) {
    UIWorld w;
    UIManager& ui = w.UI();
    ui.ShowUI<FadeA>();
    ui.ShowUI<FadeB>();
    ui.ShowUI<FadeC>();
    // Shows run up to their first animation frame at once, so they stack in call order.
    EXPECT_EQ(ui.GetUI<FadeA>()->SortOrder, 1);
    EXPECT_EQ(ui.GetUI<FadeB>()->SortOrder, 6);
    EXPECT_EQ(ui.GetUI<FadeC>()->SortOrder, 11);
    EXPECT_EQ(ui.GetUI<FadeC>()->Canvas->SortingOrder, 11);
    w.Settle();
    // Back without its destroy argument only hides the screen. It leaves the stack but stays
    // loaded, which is why GetUI still finds it on the next line.
    EXPECT_EQ(w.Await(ui.BackAsync()), "");
    EXPECT_FALSE(ui.GetUI<FadeC>()->IsShow());
    EXPECT_TRUE(ui.GetUI<FadeB>()->IsShow()) << "the screen below stays as it was";
    ui.ShowUI<FadeC>();
    EXPECT_EQ(ui.GetUI<FadeC>()->SortOrder, 11) << "taken from the new top, 6";

    // Unmanaged screens sit at 900, well above the managed ones here, and later shows don't count
    // from them because they aren't on the stack.
    ui.ShowUIUnmanagable<FadeADerived>();
    EXPECT_EQ(ui.GetUI<FadeADerived>()->SortOrder, 900);
    EXPECT_EQ(Names(ui.Stack()), (std::vector<std::string>{"FadeA", "FadeB", "FadeC"})) << "unmanaged: not pushed";
    w.Settle();

    // A preload of a loaded, stacked screen deactivates it and puts it at 0.
    EXPECT_EQ(w.Await(ui.PreloadUIAsync<FadeB>()), "");
    EXPECT_EQ(ui.GetUI<FadeB>()->SortOrder, 0);
    EXPECT_FALSE(ui.GetUI<FadeB>()->IsShow());
    // The preload leaves the stack alone: FadeB keeps its entry although it is now inactive and
    // its order is 0.
    EXPECT_EQ(ui.Stack().size(), 3u);
    EXPECT_EQ(ui.LockCount(), 0);
}

TEST(UIManager, TheOrderIsTakenBeforeTheScreenIsLookedUp) {
    UIWorld w;
    UIManager& ui = w.UI();
    ui.ShowUI<FadeA>();
    // When the second order is worked out, the top is this very screen with order 1, so it moves
    // up to 1 + 5 = 6. It then holds two stack entries but is one loaded copy.
    ui.ShowUI<FadeA>(); // the same screen on top: its own order + 5, pushed twice
    w.Settle();
    FadeA* a = ui.GetUI<FadeA>();
    EXPECT_EQ(a->SortOrder, 6);
    EXPECT_EQ(a->BeforeShows, 2);
    EXPECT_EQ(ui.Stack().size(), 2u);
    EXPECT_EQ(ui.Loaded().size(), 1u) << "listed once";

    // Back pops one entry and hides it; the same screen, now hidden, is on top and shows again.
    EXPECT_EQ(w.Await(ui.BackAsync()), "");
    EXPECT_EQ(ui.Stack().size(), 1u);
    EXPECT_TRUE(a->IsShow());
    EXPECT_TRUE(a->CanInteract());
    EXPECT_FLOAT_EQ(a->CanvasGroup->Alpha, 1.0f);
}

TEST(UIManager, BackAndClose) {
    UIWorld w;
    UIManager& ui = w.UI();
    // Back, close and hide on an empty stack finish without an error, so callers needn't check for
    // a current screen first.
    EXPECT_EQ(w.Await(ui.BackAsync()), "") << "an empty stack: nothing";
    EXPECT_EQ(w.Await(ui.CloseCurrentAsync()), "");
    EXPECT_EQ(w.Await(ui.HideCurrentAsync()), "");
    EXPECT_EQ(ui.CurrentAbstractUIPanel(), nullptr);

    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeA>()), "");
    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeB>()), "");
    eng::Handle<FadeB> firstB = ui.GetUI<FadeB>();
    // With true the closed screen is destroyed instead of kept. The frame that follows lets the
    // destruction complete before the handle is asked.
    EXPECT_EQ(w.Await(ui.BackAsync(true)), "");
    w.Engine.RunFrames(1, kDt);
    EXPECT_FALSE(firstB.IsAlive()) << "destroyed";
    EXPECT_EQ(ui.GetUI<FadeB>(), nullptr) << "and unlisted";
    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeB>()), "");
    EXPECT_NE(ui.GetUI<FadeB>(), firstB.Get()) << "a fresh copy";

    // Hide keeps the screen on the stack; Back from the one above shows it again.
    EXPECT_EQ(w.Await(ui.ShowThenHidePrevAsync<FadeC>()), "");
    EXPECT_FALSE(ui.GetUI<FadeB>()->IsShow());
    EXPECT_EQ(Names(ui.Stack()), (std::vector<std::string>{"FadeA", "FadeB", "FadeC"}));
    EXPECT_EQ(w.Await(ui.BackAsync()), "");
    EXPECT_TRUE(ui.GetUI<FadeB>()->IsShow());

    // Show-then-close takes its order from below the closed screen.
    EXPECT_EQ(w.Await(ui.ShowThenClosePrevAsync<FadeC>()), "");
    EXPECT_EQ(ui.GetUI<FadeC>()->SortOrder, 6);
    EXPECT_FALSE(ui.GetUI<FadeB>()->IsShow());
    EXPECT_EQ(Names(ui.Stack()), (std::vector<std::string>{"FadeA", "FadeC"}));
    EXPECT_EQ(ui.LockCount(), 0);
}

TEST(UIManager, CloseUntil) {
    // The stack is built as FadeA, if wanted, then FadeB and FadeC, and closed down to FadeA. That
    // screen ends up showing whether or not it was hidden; without it, nothing stops the closing.
    struct Case {
        const char* name;
        bool hideA; // FadeA hidden but stacked below the others
        bool aOnStack;
        std::vector<std::string> stackAfter;
        bool aShownAfter;
    };
    const Case cases[] = {
        {"active T below: left as it is", false, true, {"FadeA"}, true},
        {"hidden T below: shown", true, true, {"FadeA"}, true},
        {"no T: the stack runs empty", false, false, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWorld w;
        UIManager& ui = w.UI();
        if (c.aOnStack) {
            EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeA>()), "");
        }
        if (c.hideA) {
            // The only difference between the first two cases: this call hides FadeA but leaves
            // its entry on the stack.
            EXPECT_EQ(w.Await(ui.ShowThenHidePrevAsync<FadeB>()), "");
        } else {
            EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeB>()), "");
        }
        EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeC>()), "");
        EXPECT_EQ(w.Await(ui.CloseUntilAsync<FadeA>()), "");
        w.Settle();
        EXPECT_EQ(Names(ui.Stack()), c.stackAfter);
        EXPECT_FALSE(ui.GetUI<FadeB>()->IsShow());
        EXPECT_FALSE(ui.GetUI<FadeC>()->IsShow());
        // Without FadeA on the stack it was never loaded, and GetUI would return null.
        if (c.aOnStack) {
            EXPECT_EQ(ui.GetUI<FadeA>()->IsShow(), c.aShownAfter);
        }
        EXPECT_EQ(ui.LockCount(), 0);
    }
}

TEST(UIManager, CloseUntilWithDestroyRemovesWhatItClosed) {
    UIWorld w;
    UIManager& ui = w.UI();
    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeA>()), "");
    EXPECT_EQ(w.Await(ui.ShowThenHidePrevAsync<FadeB>()), ""); // A hidden
    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeC>()), "");
    // No FadeADerived is on the stack, and a plain FadeA doesn't count as one, so the closing runs
    // to the bottom. It meets two shown screens and one hidden one.
    EXPECT_EQ(w.Await(ui.CloseUntilAsync<FadeADerived>(true)), "");
    w.Settle();
    EXPECT_TRUE(ui.Stack().empty());
    EXPECT_TRUE(ui.Loaded().empty()) << "the hidden A at once, the shown ones after their hides";
}

TEST(UIManager, GetUIFindsDerivedClassesAndClearAllForgetsEverything) {
    UIWorld w;
    UIManager& ui = w.UI();
    EXPECT_EQ(ui.GetUI<FadeA>(), nullptr);
    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeADerived>()), "");
    EXPECT_EQ(w.Await(ui.PreloadUIAsync<FadeB>()), "");
    // The search matches base classes and returns the first fit in load order. Asking for a wide
    // base class therefore gives whichever screen was loaded first, here the FadeADerived ahead of
    // FadeB.
    EXPECT_EQ(ui.GetUI<FadeA>(), ui.GetUI<FadeADerived>()) << "a FadeADerived is a FadeA";
    EXPECT_EQ(ui.GetUI<AbstractUIPanel>(), ui.GetUI<FadeADerived>()) << "the first listed";
    EXPECT_EQ(ui.GetUI<FadeC>(), nullptr);

    // FadeB was only preloaded and never stacked, so it shows that ClearAll covers the loaded list
    // and not just the stack.
    eng::Handle<AbstractUIPanel> b = ui.GetUI<FadeB>();
    ui.ClearAll();
    EXPECT_TRUE(ui.Stack().empty());
    EXPECT_TRUE(ui.Loaded().empty());
    EXPECT_EQ(ui.CurrentAbstractUIPanel(), nullptr);
    // No frame has run since ClearAll: the object is already marked as destroyed but can still be
    // reached through the handle.
    EXPECT_TRUE(b->GetSceneObject()->IsDestroyed());
}

TEST(UIManager, CustomLayerCanvases) {
    UIWorld w;
    UIManager& ui = w.UI();
    eng::Canvas* top = ui.GetCustomLayerCanvas("TopLayer", 800);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->GetSceneObject()->Parent(), ui.CanvasRectTransform()->GetSceneObject());
    EXPECT_TRUE(top->OverrideSorting);
    EXPECT_EQ(top->SortingLayerName, "UI");
    EXPECT_EQ(top->GetSceneObject()->Layer(), 5);
    // The name alone identifies a layer canvas. Asking again with another order changes the
    // existing canvas for everyone who uses it.
    EXPECT_EQ(ui.GetCustomLayerCanvas("TopLayer", 810), top) << "the same canvas";
    EXPECT_EQ(top->SortingOrder, 810) << "with the new order";
    ui.SetCustomLayerSortOrder("TopLayer", 820);
    EXPECT_EQ(top->SortingOrder, 820);
    ui.SetCustomLayerSortOrder("Nowhere", 5); // nothing happens
    EXPECT_NE(ui.GetCustomLayerCanvas("Coin", 900), top);
}

TEST(UIManager, TheLockCountsAndTheBlockerBlocksExactlyWhileItIsHeld) {
    UIWorld w;
    UIManager& ui = w.UI();
    eng::CanvasGroup* blocker = ui.CanvasRectTransform()->GetSceneObject()->Find("Blocker")->GetComponent<eng::CanvasGroup>();
    struct Step {
        bool on;
        int count;
    };
    // The count stops at 0. After the two releases in a row at zero's edge, a single lock must
    // bring it to 1 at once; a count gone negative would leave the input open.
    const Step steps[] = {{false, 0}, {true, 1}, {true, 2}, {false, 1}, {false, 0}, {false, 0}, {true, 1}};
    for (const Step& s : steps) {
        ui.SetLockInput(s.on);
        EXPECT_EQ(ui.LockCount(), s.count);
        EXPECT_EQ(ui.IsLockInput(), s.count > 0);
        EXPECT_EQ(blocker->BlocksRaycasts, s.count > 0);
    }
}

TEST(UIManager, TheBackKeyReachesOnlyAnInteractableCurrentScreenWhileUnlocked) {
    // Each case after the first breaks one condition for the back key, and the number of clicks
    // drops from one to none.
    struct Case {
        const char* name;
        bool show;
        bool midAnimation;
        bool lock;
        bool heldNotDown;
        int clicks;
    };
    const Case cases[] = {
        {"shown and settled", true, false, false, false, 1},
        {"no screen", false, false, false, false, 0},
        {"lock held", true, false, true, false, 0},
        {"entry still playing", true, true, false, false, 0},
        {"key held from before", true, false, false, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UIWorld w;
        UIManager& ui = w.UI();
        FadeA* a = nullptr;
        if (c.show) {
            ui.ShowUI<FadeA>();
            a = ui.GetUI<FadeA>();
            if (!c.midAnimation)
                w.Settle();
        }
        if (c.lock)
            ui.SetLockInput(true);
        // The key is fed by hand here, as the point is a key that stays down over several frames:
        // only the frame in which it goes down may count.
        if (c.heldNotDown) {
            eng::Input::FeedKeyDown(eng::KeyCode::Escape);
            w.Engine.RunFrames(1, kDt);
            a->EscClicks = 0; // the down frame itself may click; only later frames count here
            w.Engine.RunFrames(2, kDt);
            eng::Input::FeedKeyUp(eng::KeyCode::Escape);
            w.Engine.RunFrames(1, kDt);
        } else {
            if (c.midAnimation) {
                // The lock of the show would refuse on its own; take it out of the way to see
                // that a screen that cannot interact yet is not asked either.
                while (ui.IsLockInput())
                    ui.SetLockInput(false);
            }
            w.PressEscape();
        }
        if (a) {
            EXPECT_EQ(a->EscClicks, c.clicks);
        }
    }
}

TEST(UIManager, StaticAccessLogsWhenUninitialisedOrInitialisedTwice) {
    // A bare engine instead of a UIWorld, because the test needs a moment at which the manager is
    // not initialised. The manager is static, so it is reset both before and at the end.
    eng::Engine engine;
    UIManager::ResetForTests();
    {
        eng::LogCapture log;
        EXPECT_EQ(UIManager::I(), nullptr);
        // The static call must cope with a missing manager, so this line passes by not failing.
        UIManager::LockInput(true); // nothing to lock
        EXPECT_TRUE(log.Contains("UIManager not initialized, please call UIManager.Init() first.", eng::LogLevel::Error));
    }
    UIManager::Init();
    {
        // A second capture with its own scope, so the message of the first block can't satisfy the
        // check here.
        eng::LogCapture log;
        Vortan::UI::IUIManager* first = UIManager::I();
        UIManager::Init();
        EXPECT_TRUE(log.Contains("UIManager already initialized.", eng::LogLevel::Error));
        // The repeated Init logs an error and keeps the existing manager, so pointers taken
        // earlier stay valid.
        EXPECT_EQ(UIManager::I(), first);
    }
    UIManager::ResetForTests();
}

TEST(UIManager, TheUIRootIsBuiltFromTheSettings) {
    // The world has already initialised the manager, so the test only inspects the result: a
    // persistent root with the camera and the canvas below it, and the blocker and the default
    // root below the canvas.
    UIWorld w;
    UIManager& ui = w.UI();
    eng::SceneObject* root = w.Engine.GetScene().Find("UIManager");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(w.Engine.GetScene().IsPersistent(root));
    EXPECT_EQ(root->GetComponent<Vortan::UI::UIManagerMono>(), ui.Mono());
    eng::Camera* cam = ui.UICamera();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->GetSceneObject()->Parent(), root);
    EXPECT_EQ(cam->ClearFlags, eng::CameraClearFlags::Depth);
    EXPECT_EQ(cam->CullingMask, 32);
    EXPECT_FLOAT_EQ(cam->NearClipPlane, 1);
    EXPECT_FLOAT_EQ(cam->FarClipPlane, 15);
    EXPECT_FLOAT_EQ(cam->GetTransform()->LocalPosition().z, -10);
    eng::SceneObject* canvas = root->Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_EQ(ui.CanvasRectTransform()->GetSceneObject(), canvas);
    EXPECT_NE(canvas->Find("Blocker"), nullptr);
    EXPECT_EQ(ui.DefaultRoot()->GetSceneObject(), canvas->Find("DefaultRoot"));
    EXPECT_EQ(canvas->Find("Blocker")->GetComponent<eng::Canvas>()->SortingLayerName, "Blocker");
    EXPECT_EQ(ui.Settings().assetPathPrefix, "UI/");
    // The UI also needs an event system in the scene, and one is there after initialisation.
    EXPECT_NE(w.Engine.GetScene().FindObjectOfType<eng::EventSystem>(), nullptr);
}

// ---- When things fail --------------------------------------------------------------------------

TEST(UIManagerFailure, AMissingTemplateFailsNamingItsPathAndLeavesNothingBehind) {
    UIWorld w;
    UIManager& ui = w.UI();
    // Counted after the UI root has been built, so a difference at the end can only come from the
    // failed show.
    size_t before = w.Engine.GetScene().ObjectCount();
    eng::LogCapture log;
    std::string error = w.Await(ui.ShowUIAsync<Missing>());
    EXPECT_NE(error.find("UI/Missing"), std::string::npos) << error;
    EXPECT_TRUE(ui.Stack().empty());
    EXPECT_TRUE(ui.Loaded().empty());
    EXPECT_EQ(ui.LockCount(), 0);
    EXPECT_EQ(w.Engine.GetScene().ObjectCount(), before);
}

TEST(UIManagerFailure, ATemplateWithoutItsScreenComponentFailsAndItsCopyGoes) {
    UIWorld w;
    UIManager& ui = w.UI();
    std::string error = w.Await(ui.ShowUIAsync<NotAScreen>());
    EXPECT_NE(error.find("UI/NotAScreen"), std::string::npos) << error;
    // Unlike with a missing template, a copy was made before the fault was noticed. It takes a
    // frame until the destroyed copy is gone from its parent.
    w.Engine.RunFrames(1, kDt);
    EXPECT_EQ(ui.DefaultRoot()->GetSceneObject()->ChildCount(), 0u) << "the orphan copy is destroyed";
    EXPECT_TRUE(ui.Stack().empty());
    EXPECT_TRUE(ui.Loaded().empty());
    EXPECT_EQ(ui.LockCount(), 0);
}

TEST(UIManagerFailure, AFailingAnimationGivesTheLockBack) {
    UIWorld w;
    UIManager& ui = w.UI();
    ui.SetLockInput(true); // a count held by someone else stays held
    // Preloading creates the copy without playing its entry, which gives the test a chance to set
    // the flag before the show.
    EXPECT_EQ(w.Await(ui.PreloadUIAsync<Throwing>()), "");
    Throwing* t = ui.GetUI<Throwing>();
    t->ThrowIn = true;
    EXPECT_EQ(w.Await(ui.ShowUIAsync<Throwing>()), "entry failed");
    // The show gives back its own count and no more. Setting the lock to 0 on failure would
    // release the count taken at the top.
    EXPECT_EQ(ui.LockCount(), 1);
    EXPECT_FALSE(t->CanInteract()) << "an entry that failed does not make the screen interactable";

    t->ThrowIn = false;
    t->ThrowOut = true;
    // The exit's error can only arise if Back found the screen, so a screen whose entry failed is
    // still on the stack.
    EXPECT_EQ(w.Await(ui.BackAsync()), "exit failed");
    EXPECT_EQ(ui.LockCount(), 1);
    EXPECT_FALSE(t->IsShow()) << "a failed hide still deactivates the screen";
}

TEST(UIManagerFailure, AScreenDestroyedMidAnimationIsLeftAloneAndTheLockBalanced) {
    for (bool duringHide : {false, true}) {
        SCOPED_TRACE(duringHide ? "during its hide" : "during its show");
        UIWorld w;
        UIManager& ui = w.UI();
        int showEnds = 0, hideEnds = 0;
        ui.OnShowEnd() = [&](AbstractUIPanel*) { ++showEnds; };
        ui.OnHideEnd() = [&](AbstractUIPanel*) { ++hideEnds; };
        if (duringHide) {
            EXPECT_EQ(w.Await(ui.ShowUIAsync<TestPop>()), "");
            // The finished show has already called its end hook once; the sum below must count
            // only what follows.
            showEnds = 0;
            ui.Back();
        } else {
            ui.ShowUI<TestPop>();
        }
        // Two frames are 0.125 s of the pop's 0.3 s, so the animation is surely still running. The
        // assertion on the lock confirms it before the screen is destroyed.
        w.Engine.RunFrames(2, kDt);
        ASSERT_GT(ui.LockCount(), 0);
        AbstractUIPanel* pop = ui.GetUI<TestPop>();
        w.Engine.GetScene().Destroy(pop->GetSceneObject());
        // These frames let the destruction complete and the waiting animation notice it. The
        // manager must then return the lock and drop its entries without the end hook.
        w.Engine.RunFrames(3, kDt);
        EXPECT_EQ(ui.LockCount(), 0);
        EXPECT_EQ(showEnds + hideEnds, 0) << "no end hook for a dead screen";
        EXPECT_TRUE(ui.Stack().empty());
        EXPECT_TRUE(ui.Loaded().empty());
    }
}

TEST(UIManagerFailure, WaitingForTheHideOfAScreenNeverLoadedEndsAtOnce) {
    UIWorld w;
    UIManager& ui = w.UI();
    eng::LogCapture log;
    eng::Task<void> wait = ui.WaitUntilUIHideEnd<FadeA>();
    bool done = false;
    // The task is moved into the coroutine's parameter, so the coroutine's frame owns it for as
    // long as it waits.
    eng::Scheduler::Current().Start([](eng::Task<void> t, bool* d) -> eng::Task<void> {
        co_await t;
        *d = true;
    }(std::move(wait), &done));
    EXPECT_TRUE(done) << "in the same call, without a frame";
    EXPECT_TRUE(log.Contains("WaitUntilUIHideEnd of FadeA"));

    EXPECT_EQ(w.Await(ui.ShowUIAsync<FadeA>()), "");
    bool hidden = false;
    eng::Scheduler::Current().Start([](eng::Task<void> t, bool* d) -> eng::Task<void> {
        co_await t;
        *d = true;
    }(ui.WaitUntilUIHideEnd<FadeA>(), &hidden));
    // For a loaded, visible screen the wait really waits: two idle frames don't end it, only the
    // hide does. The limit of 20 frames keeps a wait that never ends from hanging the test.
    w.Engine.RunFrames(2, kDt);
    EXPECT_FALSE(hidden);
    ui.Back();
    EXPECT_TRUE(w.Engine.RunUntil([&] { return hidden; }, 20, kDt));
    EXPECT_FALSE(ui.GetUI<FadeA>()->IsShow());
}

} // namespace
} // namespace uitest

namespace uitest {
namespace {

TEST(UISettings, TheShippedAssetHoldsTheDefaultsAndAMissingOneFallsBackToThemWithAWarning) {
    eng::Engine engine;
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    {
        eng::LogCapture log;
        Vortan::UI::UISettings shipped = Vortan::UI::UISettings::Load();
        // The shipped asset must load without a warning. The fallback holds the same defaults, so
        // the values alone couldn't tell the two apart.
        EXPECT_EQ(log.Count(eng::LogLevel::Warning), 0);
        EXPECT_EQ(shipped.screenMatchMode, eng::ScreenMatchMode::Expand);
        EXPECT_EQ(shipped.cameraClearFlags, eng::CameraClearFlags::Depth);
        EXPECT_EQ(shipped.referenceResolution.y, 1920.0f);
        EXPECT_EQ(shipped.assetPathPrefix, "UI/");
    }
    vw::test::TempDir empty;
    eng::Resources::SetRoot(empty.Path());
    // The cache is cleared along with the change of root; otherwise the asset loaded above could
    // still answer for the missing one.
    eng::Resources::ClearCache();
    {
        eng::LogCapture log;
        Vortan::UI::UISettings fallback = Vortan::UI::UISettings::Load();
        EXPECT_TRUE(log.Contains("UISettings", eng::LogLevel::Warning));
        EXPECT_EQ(log.Count(eng::LogLevel::Error), 0);
        EXPECT_EQ(fallback.cullingMask, 32);
        EXPECT_EQ(fallback.matchWidthOrHeight, 1.0f);
        EXPECT_EQ(fallback.farClipPlane, 15.0f);
    }
    // Root and cache are static too, so both are put back for the tests that follow.
    eng::Resources::SetRoot({});
    eng::Resources::ClearCache();
}

} // namespace
} // namespace uitest
