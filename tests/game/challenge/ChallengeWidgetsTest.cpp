// The challenge widgets as the game screen's template builds them, on a real count-down service:
// the clocks' text and fill, hiding when there is nothing to follow, and the bar's points,
// sliders and stars through a level's scenes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelWidgets.h"
#include "game/Service/CountDownService.h"
#include "tests/support/TestSupport.h"

namespace {

using ChallengeLevel::ChallengeLevelProgressPointCtrl;

struct Widgets : ::testing::Test {
    std::unique_ptr<eng::Engine> engine;
    CountDownService countDowns;
    ChallengeLevelCountDownCtrl* level = nullptr;
    ChallengeLevelProgressCtrl* bar = nullptr;

    void SetUp() override {
        engine = std::make_unique<eng::Engine>();
        eng::Screen::SetResolution(1080, 1920);
        eng::Screen::SetDisplaySize(1080, 1920);
        eng::SceneObject* canvas = eng::Scene::Current().CreateObject<eng::RectTransform>("Canvas");
        canvas->AddComponent<eng::Canvas>();
        canvas->AddComponent<eng::CanvasScaler>()->ReferenceResolution = {1080, 1920};
        countDowns.Init();
        eng::TemplateRegistry::Instance().Register("Test/ChallengeArea", [this](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* area = scene.CreateObject<eng::RectTransform>("challengeUIArea", parent);
            const ChallengeLevel::Widgets w = ChallengeLevel::BuildWidgets(scene, area);
            level = w.LevelClock;
            bar = w.Progress;
            return area;
        });
        eng::Scene::Current().Instantiate("Test/ChallengeArea", canvas);
        eng::TemplateRegistry::Instance().Unregister("Test/ChallengeArea");
        level->countDownService = &countDowns;
        for (auto& clock : bar->countDownList)
            clock->countDownService = &countDowns;
    }
    void TearDown() override {
        countDowns.DeInit();
        engine.reset();
        eng::Screen::Reset();
    }
    void Frames(int n = 1) { engine->RunFrames(n, 0.01f); }
    // A started count-down of `seconds` that has counted `elapsed` of them.
    void Watch(const std::string& id, float seconds, float elapsed = 0) {
        countDowns.CreateCountDownWatch(seconds, [] {}, id);
        countDowns.SetCountDown(id, seconds - elapsed);
    }
    static std::string Text(ChallengeLevelCountDownCtrl* c) { return c->timeText->GetText(); }
    static float Fill(ChallengeLevelCountDownCtrl* c) { return c->fillImage->FillAmount(); }
    static bool Shown(eng::Component* c) { return c->GetSceneObject()->ActiveSelf(); }
    static float Star(ChallengeLevelProgressPointCtrl* p) { return p->starImage->GetTransform()->LocalScale().x; }
    static float Ring(ChallengeLevelProgressPointCtrl* p) { return p->outFillImage->FillAmount(); }
    ChallengeLevelProgressPointCtrl* Point(int j) { return bar->pointList[static_cast<size_t>(j)].Get(); }
    float Slider(int j) { return bar->sliderList[static_cast<size_t>(j)]->fillImage->FillAmount(); }
};

TEST_F(Widgets, TheLevelClockReadsItsCountDownEveryFrame) {
    Watch("ChallengeLevel", 125);
    level->InitCountDown(125, "ChallengeLevel");
    EXPECT_TRUE(Shown(level));
    EXPECT_EQ(Text(level), "02:05");
    EXPECT_FLOAT_EQ(Fill(level), 1.0f);

    countDowns.SetCountDown("ChallengeLevel", 62.7f); // whole seconds, cut toward zero
    Frames();
    EXPECT_EQ(Text(level), "01:02");
    EXPECT_FLOAT_EQ(Fill(level), 62.0f / 125.0f);

    struct Case {
        int seconds;
        const char* text;
    };
    for (Case c : {Case{65, "01:05"}, Case{0, "00:00"}, Case{600, "10:00"}, Case{-3, "00:00"}}) {
        level->SetTimeText(c.seconds);
        EXPECT_EQ(Text(level), c.text) << c.seconds;
    }
}

TEST_F(Widgets, AClockWithNothingToFollowHides) {
    Watch("ChallengeLevel", 90);
    level->InitCountDown(90, "ChallengeLevel");
    // Time 0 hides and keeps what the clock followed.
    level->InitCountDown(0, "Other");
    EXPECT_FALSE(Shown(level));
    EXPECT_FLOAT_EQ(level->totalTime, 90.0f);
    EXPECT_EQ(level->countDownWatchId, "ChallengeLevel");

    // An empty id hides on the next frame.
    level->InitCountDown(30, "");
    EXPECT_TRUE(Shown(level));
    Frames();
    EXPECT_FALSE(Shown(level));

    // A count-down the service does not know never draws its "no count-down" number.
    eng::LogCapture log;
    level->InitCountDown(40, "Gone");
    Frames();
    EXPECT_FALSE(Shown(level));
    EXPECT_EQ(Text(level), "00:40");
    EXPECT_TRUE(log.Contains("no count-down \"Gone\"", eng::LogLevel::Warning));

    // A total of 0 (a closed clock whose object was shown again) draws no fill from a division by 0.
    level->InitCountDown(20, "ChallengeLevel");
    level->CloseCountDown();
    EXPECT_FALSE(Shown(level));
    EXPECT_EQ(level->countDownWatchId, "");
    level->countDownWatchId = "ChallengeLevel";
    level->GetSceneObject()->SetActive(true);
    Frames();
    EXPECT_FALSE(Shown(level));
}

TEST_F(Widgets, AThreeSceneBarThroughItsWins) {
    ASSERT_EQ(bar->pointList.size(), 5u);
    ASSERT_EQ(bar->sliderList.size(), 4u);
    bar->InitProgress(3, 1);
    for (int j = 0; j < 5; ++j) {
        EXPECT_EQ(Shown(Point(j)), j < 3) << j;
        EXPECT_FLOAT_EQ(Star(Point(j)), 0.0f) << j;
        EXPECT_FLOAT_EQ(Ring(Point(j)), j == 0 ? 1.0f : 0.0f) << j;
    }
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(Shown(bar->sliderList[static_cast<size_t>(j)].Get()), j < 2) << j;
    // Three points sit centred on the bar.
    auto x = [this](int j) { return static_cast<eng::RectTransform*>(Point(j)->GetTransform())->AnchoredPosition().x; };
    EXPECT_FLOAT_EQ(x(0), -x(2));
    EXPECT_FLOAT_EQ(x(1), 0.0f);

    // Scene 1 won: its star grows in 0.2 s; slider 1 fills over the next 0.3 s, ring 2 over 0.15 s.
    eng::Sequence s = bar->UpdateProgress(2, true);
    EXPECT_TRUE(s.IsAlive());
    EXPECT_NEAR(s.Duration(), 1.15f, 1e-3f); // the second point's swell ends last
    Frames(10);
    EXPECT_GT(Star(Point(0)), 1.0f) << "the star overshoots on its way in";
    EXPECT_FLOAT_EQ(Slider(0), 0.0f);
    Frames(15);
    EXPECT_NEAR(Star(Point(0)), 1.0f, 1e-3f);
    EXPECT_GT(Slider(0), 0.0f);
    EXPECT_LT(Slider(0), 1.0f);
    EXPECT_FLOAT_EQ(Ring(Point(1)), 0.0f);
    Frames(40);
    EXPECT_FLOAT_EQ(Slider(0), 1.0f);
    EXPECT_FLOAT_EQ(Ring(Point(1)), 1.0f);
    EXPECT_FLOAT_EQ(Star(Point(1)), 0.0f);
    Frames(50);
    EXPECT_FALSE(s.IsAlive());
    EXPECT_NEAR(Point(1)->GetTransform()->LocalScale().x, 1.0f, 1e-3f);

    // Scene 3 (the last) won without scene 2's animation having been seen: only point 3 pops and
    // gains its star, nothing past the bar's last point moves.
    bar->UpdateProgress(3, false);
    EXPECT_FLOAT_EQ(Star(Point(1)), 1.0f);
    EXPECT_FLOAT_EQ(Slider(1), 1.0f);
    EXPECT_FLOAT_EQ(Ring(Point(2)), 1.0f);
    s = bar->UpdateProgress(4, true);
    EXPECT_NEAR(s.Duration(), 0.5f, 1e-3f);
    Frames(60);
    for (int j = 0; j < 3; ++j)
        EXPECT_FLOAT_EQ(Star(Point(j)), 1.0f) << j;
    EXPECT_FLOAT_EQ(Ring(Point(3)), 0.0f);
    EXPECT_FLOAT_EQ(Slider(2), 0.0f);
}

TEST_F(Widgets, ALevelLongerThanTheBarDrawsWhatFitsAndLogs) {
    eng::LogCapture log;
    bar->InitProgress(7, 6);
    EXPECT_TRUE(log.Contains("a level of 7 scenes on a bar of 5 points", eng::LogLevel::Warning));
    for (int j = 0; j < 5; ++j) {
        EXPECT_TRUE(Shown(Point(j)));
        EXPECT_FLOAT_EQ(Star(Point(j)), 1.0f) << j;
    }
    EXPECT_NO_FATAL_FAILURE(bar->UpdateProgress(7, true));
    EXPECT_NO_FATAL_FAILURE(bar->UpdateProgress(8, false));
    Frames(80);
    Watch("ChallengeLevelScene", 30);
    bar->InitCountDown(6, 30, "ChallengeLevelScene");
    for (auto& clock : bar->countDownList)
        EXPECT_FALSE(Shown(clock.Get()));
    EXPECT_TRUE(log.Contains("scene 6 has no clock on the bar", eng::LogLevel::Warning));
}

TEST_F(Widgets, OnlyTheCurrentScenesClockShows) {
    Watch("ChallengeLevelScene", 115);
    bar->InitProgress(2, 1);
    bar->InitCountDown(2, 115, "ChallengeLevelScene");
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(Shown(bar->countDownList[static_cast<size_t>(j)].Get()), j == 1) << j;
    EXPECT_EQ(Text(bar->countDownList[1].Get()), "01:55");
    // A scene won closes them all; a scene without a limit leaves them so.
    bar->CloseCountDown();
    for (auto& clock : bar->countDownList)
        EXPECT_FALSE(Shown(clock.Get()));
}

} // namespace
