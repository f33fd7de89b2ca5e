// The time-out banner, the banner-safe screen and the guide overlay, on the host screen of a
// phone-shaped world.
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SortingLayers.h"
#include "game/UI/BannerSafeArea.h"
#include "game/UI/ScreenByName.h"
#include "game/UI/UIForms/BannerSafeUIForm.h"
#include "game/UI/UIForms/GuideUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "tests/game/screens/PopUpsWorld.h"

using namespace popups;

namespace {

// Matches the exact name and counts openings, so a screen shown twice counts twice; a screen that
// merely becomes current again when the one above it closes adds nothing.
int CountShown(const std::string& name) {
    int n = 0;
    for (const Shown& s : ShownScreens())
        n += s.Name == name ? 1 : 0;
    return n;
}

// Gives the game time of the first opening, or -1 when there was none. Callers subtract their
// start time, so they check the count first: otherwise a missing screen would look like a wrong
// time.
double FirstShown(const std::string& name) {
    for (const Shown& s : ShownScreens())
        if (s.Name == name)
            return s.At;
    return -1;
}

// Height of the banner relative to its resting place: 1200 is waiting above the screen, 0 is at
// rest, -1200 is past the bottom edge.
float BannerY(TimeOutUIForm* form) { return form->panel->LocalPosition().y; }

// ---- Time-out banner -----------------------------------------------------------------------------

TEST(TimeOutBanner, RunsItsTimelineThenOpensTheBonusEndScreen) {
    PopUpsWorld world;
    world.RegisterOtherModes();
    world.Game->Mode = GameMode::BonusLevel;
    // Taken before the banner opens, as every mark below is measured from here.
    const double start = eng::Time::GameTime();
    world.UI()->ShowUI<TimeOutUIForm>();
    auto* form = world.UI()->GetUI<TimeOutUIForm>();
    ASSERT_NE(form, nullptr);
    // The screen is 1920 high and the banner 440: it waits 960 + 220 + 20 above the centre.
    EXPECT_FLOAT_EQ(form->Origin().y, 1200.0f);
    // The mirror image of the origin: 960 + 220 + 20 below the centre, so the banner is fully out
    // of sight at both ends.
    EXPECT_FLOAT_EQ(form->Target().y, -1200.0f);
    EXPECT_FLOAT_EQ(BannerY(form), 1200.0f);

    // The fade-in is done at 0.2 s; the banner has not moved, nothing has sounded yet.
    world.RunUntilTime(start, 0.21);
    EXPECT_FLOAT_EQ(form->CanvasGroup->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(BannerY(form), 1200.0f);

    // Key times: the banner's height and whether the screen is still the current one.
    struct Key {
        double at;
        float y;       // NAN: somewhere between its marks
        bool current;
    };
    // Rows must stay in rising time, since the world only runs forward. Neighbouring marks bracket
    // a change: at 2.68 s the banner screen is still the current one, at 2.72 s it no longer is.
    const Key keys[] = {
        {0.55, 1200, true},  // the two sounds come before it moves
        {1.0, NAN, true},    // dropping
        {1.45, 0, true},     // at rest in the centre from 1.4 s ...
        {1.88, 0, true},     // ... until 1.9 s
        {2.3, NAN, true},    // falling out
        {2.68, NAN, true},
        {2.72, -1200, false}, // below the bottom edge, and the screen has gone back
    };
    for (const Key& k : keys) {
        SCOPED_TRACE(k.at);
        world.RunUntilTime(start, k.at);
        // NaN equals nothing, so EXPECT_NEAR could not pass with it. These rows ask instead that
        // the banner is strictly between its two ends and not at the centre, which shows it caught
        // in motion.
        if (std::isnan(k.y)) {
            EXPECT_GT(BannerY(form), -1200.0f);
            EXPECT_LT(BannerY(form), 1200.0f);
            EXPECT_NE(BannerY(form), 0.0f);
        } else {
            EXPECT_NEAR(BannerY(form), k.y, 1e-3f);
        }
        // Compares the comparison's result with the flag, so the last row also proves that the
        // screen has given up its place.
        EXPECT_EQ(world.UI()->CurrentAbstractUIPanel() == form, k.current);
    }

    // Stops the test here if a sound is missing, because the lines below index both entries.
    ASSERT_EQ(world.Audio->Played.size(), 2u);
    EXPECT_EQ(world.Audio->Played[0].Clip, AudioClipEnum::sfx_bonus_timeOut2);
    EXPECT_NEAR(world.Audio->Played[0].At - start, 0.1, 0.015);
    EXPECT_EQ(world.Audio->Played[1].Clip, AudioClipEnum::sfx_bonus_timeOut3);
    EXPECT_NEAR(world.Audio->Played[1].At - start, 0.6, 0.015);

    // 2.88 s and the 2.9 s opening time pin the follow-up from both sides. The banner screen has
    // already stepped back at about 2.7 s, so for some 0.2 s neither it nor the end screen is the
    // current one.
    world.RunUntilTime(start, 2.88);
    EXPECT_EQ(CountShown("BonusLevelEndUIForm"), 0) << "not before 2.9 s";
    world.RunUntilTime(start, 3.2);
    EXPECT_FALSE(form->IsShow()) << "closed once its fade-out ended";
    ASSERT_EQ(CountShown("BonusLevelEndUIForm"), 1);
    EXPECT_NEAR(FirstShown("BonusLevelEndUIForm") - start, 2.9, 0.015);
    EXPECT_EQ(CountShown("ChallengeLevelReviveUIForm"), 0);
    EXPECT_EQ(CountShown("HostUIForm"), 1) << "the screen below is not taken for the one asked for";
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.UI()->GetUI<BonusLevelEndUIForm>());
}

// Each case builds a world of its own, and the expected counts of 0 or 1 rely on the record of
// shown screens starting empty with it.
TEST(TimeOutBanner, WhatFollowsDependsOnTheModeAndTheBackKeyIsIgnored) {
    struct Case {
        GameMode mode;
        const char* opens; // "" = nothing
    };
    const Case cases[] = {
        {GameMode::BonusLevel, "BonusLevelEndUIForm"},
        {GameMode::ChallengeLevel, "ChallengeLevelReviveUIForm"},
        {GameMode::Normal, ""},
        {GameMode::DailyChallenge, ""},
        // Only a time-limited special level runs out: it is lost, and the quit pop-up asks.
        {GameMode::SpecialLevel, "SpecialLevelQuitUIForm"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        PopUpsWorld world;
        world.RegisterOtherModes();
        world.Game->Mode = c.mode;
        const double start = eng::Time::GameTime();
        world.UI()->ShowUI<TimeOutUIForm>();
        auto* form = world.UI()->GetUI<TimeOutUIForm>();
        world.RunUntilTime(start, 1.0);
        // Pressed at 1.0 s, while the banner is still dropping. The checks at 3.5 s then show that
        // the key neither cut the timeline short nor stopped the follow-up.
        world.PressBack();
        EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), form) << "the back key does nothing";
        world.RunUntilTime(start, 3.5);
        EXPECT_FALSE(form->IsShow());
        const std::string opened = c.opens;
        // Both counts are checked in every case, so opening the wrong mode's screen fails as
        // surely as opening none. For the modes that open nothing both must be 0.
        EXPECT_EQ(CountShown("BonusLevelEndUIForm"), opened == "BonusLevelEndUIForm" ? 1 : 0);
        EXPECT_EQ(CountShown("ChallengeLevelReviveUIForm"), opened == "ChallengeLevelReviveUIForm" ? 1 : 0);
        if (opened.empty()) {
            EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.UI()->GetUI<HostUIForm>()) << "back on the host";
        }
        // This screen is recognised by the class name of the current panel, not by the record of
        // openings.
        if (opened == "SpecialLevelQuitUIForm") {
            EXPECT_EQ(ScreenByName::ClassNameOf(world.UI()->CurrentAbstractUIPanel()), opened);
        }
    }
}

TEST(TimeOutBanner, WithoutTheNextScreensTemplateItWarnsAndOpensNothing) {
    // Declared before the world, so it is listening while the world is built and is destroyed
    // after it.
    eng::LogCapture log;
    PopUpsWorld world;
    eng::TemplateRegistry::Instance().Unregister("UI/ChallengeLevelReviveUIForm");
    world.Game->Mode = GameMode::ChallengeLevel;
    const double start = eng::Time::GameTime();
    world.UI()->ShowUI<TimeOutUIForm>();
    world.RunUntilTime(start, 3.2);
    // The banner still runs to its end and closes; only the follow-up is dropped, with a warning.
    // The host is current again without having been opened a second time.
    EXPECT_TRUE(log.Contains("ChallengeLevelReviveUIForm has no screen template", eng::LogLevel::Warning));
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.UI()->GetUI<HostUIForm>());
    EXPECT_EQ(CountShown("HostUIForm"), 1);
}

// The first round leaves the banner at -1200. The second must read 1200 straight after ShowUI,
// before any step, so opening has to reset the position itself.
TEST(TimeOutBanner, ASecondTimeOutReplaysTheBannerFromTheTop) {
    PopUpsWorld world;
    world.RegisterOtherModes();
    world.Game->Mode = GameMode::BonusLevel;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        // Taken before the 30 steps, so the banner is younger than the marks say. For 1.7 s to
        // fall in its rest, which begins 1.4 s after opening, those steps may take at most 0.3 s.
        const double start = eng::Time::GameTime();
        world.UI()->BackThenShow<HostUIForm>({}, false, "UI"); // leave the end screen between rounds
        world.Step(30);
        world.UI()->ShowUI<TimeOutUIForm>();
        auto* form = world.UI()->GetUI<TimeOutUIForm>();
        EXPECT_FLOAT_EQ(BannerY(form), 1200.0f);
        world.RunUntilTime(start, 1.7);
        EXPECT_NEAR(BannerY(form), 0.0f, 1e-3f);
        world.RunUntilTime(start, 3.6);
        // The records run on through both rounds: one end screen and two sounds after the first,
        // two and four after the second.
        EXPECT_EQ(CountShown("BonusLevelEndUIForm"), round);
        EXPECT_EQ(world.Audio->Played.size(), 2u * round);
    }
}

// ---- Banner-safe screen --------------------------------------------------------------------------

TEST(BannerSafeScreen, FitsItsContentAboveTheBannerEachTimeItOpens) {
    // A 150-pixel ad banner at the bottom, a 60-pixel inset at the top and none at the bottom. At
    // this screen size the expected offsets equal the pixel numbers.
    PopUpsWorld world({1080, 1920}, 150, 60, 0);
    world.UI()->ShowUI<BannerSafeUIForm>();
    world.Step(30);
    auto* form = world.UI()->GetUI<BannerSafeUIForm>();
    ASSERT_NE(form, nullptr);
    eng::RectTransform* content = world.UI()->GetUI<BannerSafeUIForm>()->bannerSafeArea->GetSceneObject()->GetComponent<eng::RectTransform>();
    // A positive lower offset raises the content's bottom edge and a negative upper offset pulls
    // its top edge down, hence 150 and -60.
    EXPECT_NEAR(content->OffsetMin().y, 150.0f, 1e-3f) << "clear of a 150-pixel banner";
    EXPECT_NEAR(content->OffsetMax().y, -60.0f, 1e-3f) << "and of the notch";

    // Back closes it; a taller banner by the next opening is taken into account then.
    world.PressBack();
    world.Step(30);
    EXPECT_FALSE(form->IsShow());
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.UI()->GetUI<HostUIForm>());
    // Both values change while the screen is closed. No step runs between ShowUI and the checks,
    // so the fit must happen during the opening and not on a later frame.
    world.Ads->BannerHeight = 250;
    eng::Screen::SetSafeAreaInsets(0, 0, 0, 0);
    world.UI()->ShowUI<BannerSafeUIForm>();
    EXPECT_NEAR(content->OffsetMin().y, 250.0f, 1e-3f) << "fitted before the fade starts";
    EXPECT_NEAR(content->OffsetMax().y, 0.0f, 1e-3f);
    EXPECT_LT(form->CanvasGroup->Alpha, 0.1f) << "in the fade's first frame";
    world.Step(30);
    EXPECT_FLOAT_EQ(form->CanvasGroup->Alpha, 1.0f);
}

// ---- Guide overlay -------------------------------------------------------------------------------

struct GuideFixture {
    // Declared first, so it exists before the constructor body runs and is destroyed last. The
    // guide and target pointers below refer to objects living in it and are not owned here.
    PopUpsWorld world;
    GuideUIForm* guide = nullptr;
    eng::Button* target = nullptr;
    // Raised by a listener that captures this fixture's address, so a fixture must not be copied
    // or moved once built.
    int clicks = 0;

    // A button on the host screen, with or without a canvas of its own.
    explicit GuideFixture(bool ownCanvas) {
        eng::Scene& scene = world.Host()->GetScene();
        eng::Image* picture = TemplateKit::Picture(scene, world.Host(), "Prop", "", "", {0.5f, 0.5f}, {0, -400}, {240, 240});
        // Lets the picture receive touches; without it a tap would not reach the button.
        picture->RaycastTarget = true;
        target = picture->GetSceneObject()->AddComponent<eng::Button>();
        target->onClick.AddListener([this] { ++clicks; });
        if (ownCanvas) {
            auto* canvas = picture->GetSceneObject()->AddComponent<eng::Canvas>();
            canvas->OverrideSorting = true;
            // Layer BG and order 7 differ from the Blocker and 100 of a lifted object, so the
            // tests can tell restored values from leftover ones.
            canvas->SortingLayerName = "BG";
            canvas->SortingOrder = 7;
        }
        world.UI()->ShowUI<GuideUIForm>();
        world.Step(30);
        guide = world.UI()->GetUI<GuideUIForm>();
    }
    // Looks only at the button's own object and gives null when it has no canvas, unlike
    // Canvas::Of, which also finds the host's canvas above it.
    eng::Canvas* CanvasOfTarget() { return target->GetSceneObject()->GetComponent<eng::Canvas>(); }
    // Touches the button's place on the screen instead of calling its click event, so whatever is
    // sorted on top there decides who gets the touch.
    void Tap() { world.TouchAt(world.At(target->GetSceneObject())); }
};

TEST(GuideOverlay, CoversTheScreensBelowAndIgnoresTheBackKey) {
    GuideFixture f(false);
    ASSERT_NE(f.guide, nullptr);
    eng::Canvas* blockerCanvas = f.guide->blocker->GetSceneObject()->GetComponent<eng::Canvas>();
    ASSERT_NE(blockerCanvas, nullptr);
    EXPECT_EQ(blockerCanvas->SortingLayerName, "UI");
    EXPECT_GT(eng::Canvas::Of(f.guide->GetSceneObject())->EffectiveSortingOrder(),
              eng::Canvas::Of(f.world.Host())->EffectiveSortingOrder());
    f.Tap();
    EXPECT_EQ(f.clicks, 0) << "the overlay catches the touch";
    f.world.PressBack();
    f.world.Step(30);
    EXPECT_TRUE(f.guide->IsShow());
    EXPECT_EQ(f.world.UI()->CurrentAbstractUIPanel(), f.guide);
}

TEST(GuideOverlay, LiftsAnObjectWithItsOwnCanvasAndRestoresItExactly) {
    GuideFixture f(true);
    eng::Canvas* own = f.CanvasOfTarget();
    f.guide->SetGuideObject(f.target->GetSceneObject());
    EXPECT_TRUE(f.guide->isCurrentObjHasCanvas);
    EXPECT_EQ(f.guide->currentGuideObjCanvas.Get(), own);
    EXPECT_TRUE(f.guide->originOverrideSorting);
    // The saved layer is a number, not a name, so the expected name is translated before
    // comparing.
    EXPECT_EQ(f.guide->originSortingLayerID, eng::SortingLayers::Order("BG"));
    EXPECT_EQ(f.guide->originSortingOrder, 7);
    EXPECT_TRUE(own->OverrideSorting);
    EXPECT_EQ(own->SortingLayerName, "Blocker") << "the layer whose id is 2";
    EXPECT_EQ(eng::SortingLayers::Order(own->SortingLayerName), 2);
    EXPECT_EQ(own->SortingOrder, 100);
    f.Tap();
    EXPECT_EQ(f.clicks, 1) << "the lifted button is in reach above the overlay";

    // The reset writes back the three saved values, so the order goes from 100 to 7, and then
    // holds no reference to the object or its canvas.
    f.guide->ResetGuideObject();
    EXPECT_EQ(f.CanvasOfTarget(), own) << "its own canvas stays";
    EXPECT_TRUE(own->OverrideSorting);
    EXPECT_EQ(own->SortingLayerName, "BG");
    EXPECT_EQ(own->SortingOrder, 7);
    EXPECT_EQ(f.guide->currentGuideObject.Get(), nullptr);
    EXPECT_EQ(f.guide->currentGuideObjCanvas.Get(), nullptr);
}

TEST(GuideOverlay, LendsACanvasToAnObjectWithoutOneAndTakesItBack) {
    GuideFixture f(false);
    ASSERT_EQ(f.CanvasOfTarget(), nullptr);
    f.guide->SetGuideObject(f.target->GetSceneObject());
    EXPECT_FALSE(f.guide->isCurrentObjHasCanvas);
    eng::Canvas* lent = f.CanvasOfTarget();
    ASSERT_NE(lent, nullptr);
    EXPECT_TRUE(lent->OverrideSorting);
    EXPECT_EQ(lent->SortingLayerName, "Blocker");
    EXPECT_EQ(lent->SortingOrder, 100);
    f.Tap();
    EXPECT_EQ(f.clicks, 1);

    f.guide->ResetGuideObject();
    // The lent canvas is looked for one step after the reset, so its removal need not be
    // immediate.
    f.world.Step(1);
    EXPECT_EQ(f.CanvasOfTarget(), nullptr) << "the lent canvas is gone";
    EXPECT_EQ(eng::Canvas::Of(f.target->GetSceneObject()), eng::Canvas::Of(f.world.Host()));
    f.Tap();
    // The count still stands at 1 from the tap made while lifted; this second tap added nothing.
    EXPECT_EQ(f.clicks, 1) << "under the overlay again";
}

TEST(GuideOverlay, LiftingASecondObjectLetsTheFirstGoBackFirst) {
    GuideFixture f(true);
    eng::Canvas* own = f.CanvasOfTarget();
    // Has no canvas of its own, so switching to it goes from the saved-and-restored kind of lift
    // to the lent-canvas kind.
    eng::SceneObject* other = TemplateKit::Box(f.world.Host()->GetScene(), f.world.Host(), "Other", {0.5f, 0.5f}, {0, 300}, {100, 100});
    f.guide->SetGuideObject(f.target->GetSceneObject());
    // If the repeated call saved the values of the already lifted canvas, Blocker and 100 would
    // replace BG and 7 as the originals, and the checks below would fail.
    f.guide->SetGuideObject(f.target->GetSceneObject()); // the same object twice
    f.guide->SetGuideObject(other);
    // Checked before any explicit reset: lifting the other object alone must have put the first
    // one back.
    EXPECT_EQ(own->SortingLayerName, "BG");
    EXPECT_EQ(own->SortingOrder, 7);
    f.guide->ResetGuideObject();
    f.world.Step(1);
    EXPECT_EQ(other->GetComponent<eng::Canvas>(), nullptr);
    // The reset concerns only the second object, so the first keeps the values it got back
    // earlier.
    EXPECT_EQ(own->SortingLayerName, "BG");
    EXPECT_EQ(own->SortingOrder, 7);
    EXPECT_TRUE(own->OverrideSorting);
}

} // namespace
