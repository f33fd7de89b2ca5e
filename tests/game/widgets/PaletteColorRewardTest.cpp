// The palette-colour reward of the challenge end screen: where its locks sit and which one is
// the target for each state of the two required levels, and the lock animation after a win.
#include <gtest/gtest.h>

#include <set>

#include "engine/scene/Scene.h"
#include "game/Data/ChallengeLevelProgressData.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/EndScreen/PaletteColorRewardCtrl.h"
#include "game/Service/IDataService.h"
#include "tests/game/widgets/WidgetFixture.h"

using EndScreen::PaletteColorRewardCtrl;
using namespace widgets;

namespace {

// Writes challenge progress into the game data, creates the reward widget from its template and
// checks what it shows and how its unlock sequence plays. Make sets the data first and then calls
// Init, which works from it; PlayUnlockAnim comes after Init and returns the sequence whose
// elapsed time the animation tests follow. The data outlives a single widget, so a test changes it
// before making the next one.
class PaletteReward : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        PaletteColorRewardCtrl::RegisterTemplate();
    }
    // The widget for challenge level `current`, with the levels of `finished` already won.
    PaletteColorRewardCtrl* Make(int current, std::set<int> finished, bool* initResult = nullptr) {
        Data().UserData().challengeLevel = current;
        auto& list = Data().ChallengeLevelProgressData().challengeLevelProgressList;
        // Level numbers start at 1 and the list at 0, so entry i is level i + 1. Each entry is
        // written, which clears what an earlier Make in the same test had set.
        for (size_t i = 0; i < list.size(); ++i)
            list[i].isFinished = finished.count(static_cast<int>(i) + 1) > 0;
        eng::SceneObject* o = eng::Scene::Current().Instantiate(PaletteColorRewardCtrl::Template, canvasObject);
        auto* ctrl = o->GetComponent<PaletteColorRewardCtrl>();
        bool ok = ctrl->Init();
        if (initResult)
            *initResult = ok;
        return ctrl;
    }
    // Goes from level to colour through the unlock dictionary, so the level has to be one it
    // lists. The result is a reference into the game data: setting unlocked on it changes what the
    // next widget sees.
    ShopData::PaletteColorData& ColourOf(int level) {
        return *Data().ShopData().GetPaletteColorData(Data().ShopData().challengeUnlockDic.at(level));
    }
    static float X(const eng::Handle<eng::Image>& lock) { return lock->GetRectTransform()->AnchoredPosition().x; }
    static bool Shown(const eng::Handle<eng::Image>& image) { return image->GetSceneObject()->ActiveSelf(); }
};

struct LockCase {
    int current;
    std::set<int> finished;
    bool on1, on2;
    // Which of the two locks, 1 or 2, belongs to the current level.
    int target;
    float x1, x2;
};

} // namespace

// Two visible locks sit 55 either side of the middle; a lone one sits at 0. Level 4 with nothing
// won needs levels 3 and 4, so both show and the second is the target. With 16 already won, level
// 15 leaves only lock 1, centred.
TEST_F(PaletteReward, LocksSitByTheLevelsStillToWin) {
    // Palette 2's colour 4 asks for challenge levels 1 and 2, colour 5 for 3 and 4, colour 11 for 15 and 16.
    const LockCase cases[] = {
        {1, {}, true, true, 1, -55, 55},    // both to win, the first is current
        {2, {}, true, true, 2, -55, 55},    // both to win, the second is current
        {1, {2}, true, false, 1, 0, 0},     // one lock left: centred
        {2, {1}, false, true, 2, 0, 0},
        {4, {}, true, true, 2, -55, 55},
        {15, {16}, true, false, 1, 0, 0},
        {16, {15}, false, true, 2, 0, 0},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.current);
        PaletteColorRewardCtrl* w = Make(c.current, c.finished);
        EXPECT_EQ(w->isLockOn1, c.on1);
        EXPECT_EQ(w->isLockOn2, c.on2);
        EXPECT_EQ(w->targetLockId, c.target);
        EXPECT_FLOAT_EQ(X(w->lock1), c.x1);
        EXPECT_FLOAT_EQ(X(w->lock2), c.x2);
        EXPECT_FLOAT_EQ(w->lock1->GetRectTransform()->AnchoredPosition().y, 0.0f);
        EXPECT_EQ(Shown(w->lock1), c.on1);
        EXPECT_EQ(Shown(w->lock2), c.on2);
        // Both numbers are filled in even for a hidden lock: level 2 with 1 won still reads 1 and
        // 2.
        const auto& require = ColourOf(c.current).challengeRequire;
        EXPECT_EQ(w->lockText1->GetText(), std::to_string(require[0]));
        EXPECT_EQ(w->lockText2->GetText(), std::to_string(require[1]));
        eng::Scene::Current().DestroyImmediate(w->GetSceneObject());
    }
}

TEST_F(PaletteReward, LockedColourIsSealedAndAnOwnedOneFramedBright) {
    PaletteColorRewardCtrl* locked = Make(1, {});
    const auto& colour = ColourOf(1);
    // The checks below depend on the colour starting out locked, so the test stops here if the
    // data says otherwise.
    ASSERT_FALSE(colour.unlocked);
    EXPECT_TRUE(Shown(locked->cork));
    EXPECT_TRUE(Shown(locked->greyFrame));
    EXPECT_FALSE(Shown(locked->lightFrame));
    EXPECT_FLOAT_EQ(locked->lockPart->Alpha, 1.0f);
    EXPECT_EQ(locked->water->GetColor(), colour.color);
    ASSERT_NE(locked->water->GetMaterial(), nullptr);
    EXPECT_EQ(locked->water->GetMaterial()->Name, colour.material);
    EXPECT_EQ(locked->lock1->GetMaterial(), nullptr);
    EXPECT_EQ(locked->lockText1->GetColor(), eng::Color(1, 1, 1, 1));

    // Set before Make, since the widget takes its state while Init runs.
    ColourOf(3).unlocked = true;
    PaletteColorRewardCtrl* owned = Make(3, {3, 4});
    EXPECT_FALSE(Shown(owned->cork));
    EXPECT_FALSE(Shown(owned->greyFrame));
    EXPECT_TRUE(Shown(owned->lightFrame));
    EXPECT_FLOAT_EQ(owned->lockPart->Alpha, 0.0f);
}

TEST_F(PaletteReward, FirstOfTwoDissolvesAndTheOtherSlidesToTheMiddle) {
    PaletteColorRewardCtrl* w = Make(1, {});
    eng::Sequence s = w->PlayUnlockAnim();
    EXPECT_FLOAT_EQ(s.Duration(), 2.0f);
    // The target lock has a copy of the dissolve material, not the template's own.
    auto material = w->lock1->GetMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_NE(material, w->dissolveMat);
    EXPECT_EQ(w->lock2->GetMaterial(), nullptr);

    // In the first 0.5 s the number doubles in size and fades while the dissolve and the slide
    // wait. The 0.05 tolerances leave room for the 0.02 s steps overshooting the moment.
    engine->RunUntil([&] { return s.Elapsed() >= 0.5f; }, 200, 0.02f);
    EXPECT_NEAR(w->lockText1->GetTransform()->LocalScale().x, 2.0f, 0.05f);
    EXPECT_NEAR(w->lockText1->GetColor().a, 0.0f, 0.05f);
    EXPECT_NEAR(material->GetFloat(PaletteColorRewardCtrl::DissolveAmount), 0.0f, 0.05f);
    EXPECT_FLOAT_EQ(X(w->lock2), 55.0f);
    engine->RunUntil([&] { return s.Elapsed() >= 1.0f; }, 200, 0.02f);
    float half = material->GetFloat(PaletteColorRewardCtrl::DissolveAmount);
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.95f);
    EXPECT_LT(w->lock1->FillAmount(), 0.7f) << "a dissolving lock empties as it goes";
    // From 1.0 s this runs to about 2.2 s, past the end at 2.0, so the final values can be
    // checked.
    engine->RunFor(1.2f, 0.02f);
    EXPECT_FLOAT_EQ(material->GetFloat(PaletteColorRewardCtrl::DissolveAmount), 1.0f);
    EXPECT_FLOAT_EQ(w->dissolveMat->GetFloat(PaletteColorRewardCtrl::DissolveAmount), 0.0f);
    EXPECT_FLOAT_EQ(X(w->lock2), 0.0f);
    // Still locked by the second level: no pop, no bright frame.
    EXPECT_FALSE(Shown(w->lightFrame));
    EXPECT_FLOAT_EQ(w->lockPart->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(w->GetTransform()->LocalScale().x, 1.0f);
}

TEST_F(PaletteReward, LastLockDissolvesAndTheColourPopsFree) {
    PaletteColorRewardCtrl* w = Make(2, {1});
    eng::Sequence s = w->PlayUnlockAnim();
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    ASSERT_NE(w->lock2->GetMaterial(), nullptr);
    EXPECT_EQ(w->lock1->GetMaterial(), nullptr);
    float widest = 1.0f;
    bool frameBefore = false;
    while (s.IsAlive()) {
        engine->RunFrames(1, 0.02f);
        // The sequence can end inside the frame just run, so it is checked again before Elapsed is
        // read.
        if (!s.IsAlive())
            break;
        float e = s.Elapsed();
        widest = std::max(widest, w->GetTransform()->LocalScale().x);
        // The frame is due at 1.7 s, 0.2 s after a pop that starts at 1.5. Leaving out 1.68 to
        // 1.72 allows for a 0.02 s step landing on either side.
        if (e < 1.68f)
            frameBefore = frameBefore || Shown(w->lightFrame);
        if (e > 1.72f && e < 2.4f) {
            EXPECT_TRUE(Shown(w->lightFrame)) << e;
            EXPECT_FLOAT_EQ(w->lockPart->Alpha, 0.0f) << e;
        }
    }
    EXPECT_FALSE(frameBefore) << "the bright frame waits 0.2 s into the pop";
    EXPECT_GT(widest, 1.05f);
    engine->RunFor(0.2f, 0.02f);
    EXPECT_NEAR(w->GetTransform()->LocalScale().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(w->lock2->GetMaterial()->GetFloat(PaletteColorRewardCtrl::DissolveAmount), 1.0f);
}

TEST_F(PaletteReward, NothingMovesWhenTheLevelWasWonBefore) {
    PaletteColorRewardCtrl* w = Make(1, {1});
    eng::Sequence s = w->PlayUnlockAnim();
    EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
    // Longer than the 2.5 s of the longest sequence in these tests, so a late start would still be
    // seen.
    engine->RunFor(3.0f, 0.05f);
    EXPECT_EQ(w->lock1->GetMaterial(), nullptr);
    EXPECT_EQ(w->lock2->GetMaterial(), nullptr);
    EXPECT_FLOAT_EQ(w->lockText1->GetTransform()->LocalScale().x, 1.0f);
    EXPECT_FALSE(Shown(w->lightFrame));
}

TEST_F(PaletteReward, ChallengeLevelNoColourListsShowsNothingNew) {
    // The levels just below 1 and just above 16. PlayUnlockAnim has to be callable after a failed
    // Init too, and gives an empty sequence.
    for (int level : {0, 17}) {
        SCOPED_TRACE(level);
        bool ok = true;
        PaletteColorRewardCtrl* w = Make(level, {}, &ok);
        EXPECT_FALSE(ok);
        EXPECT_EQ(w->lockText1->GetText(), "1") << "the template's own number stays";
        eng::Sequence s = w->PlayUnlockAnim();
        EXPECT_FLOAT_EQ(s.Duration(), 0.0f);
        engine->RunFor(0.5f, 0.05f);
        EXPECT_EQ(w->lock1->GetMaterial(), nullptr);
        eng::Scene::Current().DestroyImmediate(w->GetSceneObject());
    }
}
