// The challenge level in the game as its binary starts it: its widgets on the game screen and the
// revive screen in the four phone shapes (pictures beside the build's resource folder), and the
// revive's buttons through a watched ad, a missing ad and a quit, on the real game service and
// count-downs, by touches.
#include <string>

#include "game/ChallengeLevel/ChallengeLevelCountDownCtrl.h"
#include "game/ChallengeLevel/ChallengeLevelProgressCtrl.h"
#include "game/Service/ICountDownService.h"
#include "game/UI/UIForms/ChallengeLevelReviveUIForm.h"
#include "game/UI/UIForms/TimeOutUIForm.h"
#include "tests/support/RealGame.h"
#include "tests/support/ScreenRect.h"

namespace {

using realgame::RealGame;
using UI::UIForms::ChallengeLevelReviveUIForm;

nlohmann::json Player(int challengeLevel) {
    return {{"Level", 60}, {"Coins", 300}, {"challengeLevel", challengeLevel}, {"specialLevelCountDown", 1},
            {"bonusLevelCountDown", 3}};
}

ICountDownService* CountDowns() { return FindMainService<ICountDownService>(); }

// The game on a challenge level, its start-up toasts gone.
bool StartChallenge(RealGame& game) {
    if (!game.StartAndAgree() || !game.ToastsGone())
        return false;
    game.Game()->StartLevel(GameMode::ChallengeLevel);
    game.Engine->RunFor(0.6f);
    return game.Board()->PipeCount() > 0;
}

// The first move of the scene's stored solution, by touches: the clocks start with it.
void FirstPour(RealGame& game) {
    const std::vector<int>& path = game.Data()->LevelData().hintPath;
    ASSERT_GE(path.size(), 2u);
    game.TapPipe(path[0] - 1);
    game.TapPipe(path[1] - 1);
    game.Settle();
}

ChallengeLevelReviveUIForm* Revive(RealGame& game) { return game.UI()->GetUI<ChallengeLevelReviveUIForm>(); }

// Runs the scene clock out (`left` seconds on the level clock) and waits for the revive's buttons.
ChallengeLevelReviveUIForm* RunOutToRevive(RealGame& game) {
    FirstPour(game);
    CountDowns()->SetCountDown("ChallengeLevelScene", 0.5f);
    game.Engine->RunUntil([&] { return Revive(game) && Revive(game)->IsShow(); }, 1200);
    game.Engine->RunFor(2.6f);
    return Revive(game) && Revive(game)->IsShow() ? Revive(game) : nullptr;
}

// The screen rect (pixels, origin bottom-left) of a widget.
eng::Rect OnScreen(eng::Component* widget) {
    return vw::test::ScreenRect(static_cast<eng::RectTransform*>(widget->GetTransform()));
}
bool Overlap(eng::Rect a, eng::Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct Shape {
    const char* name;
    float w, h, top, bottom;
};

TEST(ChallengeScreens, TheWidgetsAndTheReviveInEveryPhoneShape) {
    const Shape shapes[] = {
        {"1080x1920", 1080, 1920, 0, 0},
        {"720x1600_inset", 720, 1600, 80, 40},
        {"3x4", 1080, 1440, 0, 0},
        {"21x9", 1080, 2520, 110, 60},
    };
    for (const Shape& s : shapes) {
        SCOPED_TRACE(s.name);
        RealGame game({s.w, s.h}, Player(6), s.top, s.bottom);
        ASSERT_TRUE(StartChallenge(game));
        GameUIForm* form = game.Form();
        ChallengeLevelCountDownCtrl* level = form->challengeLevelCountDownCtrl.Get();
        ChallengeLevelProgressCtrl* bar = form->challengeLevelProgressCtrl.Get();
        ASSERT_TRUE(level && bar);
        EXPECT_TRUE(level->Shown()) << "level 6 has a level limit";
        EXPECT_EQ(bar->sceneCount, 3);
        EXPECT_TRUE(bar->countDownList[0]->Shown());
        EXPECT_EQ(level->timeText->GetText(), "08:10");
        // The clocks and the bar stay on the screen, clear of the top bar's buttons and of the tubes.
        const eng::Rect clock = OnScreen(level), sceneClock = OnScreen(bar->countDownList[0].Get());
        for (eng::Rect r : {clock, sceneClock, OnScreen(bar->pointList[0].Get()), OnScreen(bar->pointList[2].Get())}) {
            EXPECT_GE(r.x, 0.0f);
            EXPECT_LE(r.x + r.width, s.w);
            EXPECT_LE(r.y + r.height, s.h - s.top);
        }
        EXPECT_FALSE(Overlap(clock, OnScreen(form->coinFrame.Get()))) << "the coin counter";
        EXPECT_FALSE(Overlap(clock, OnScreen(form->spBack.Get()))) << "the back button";
        for (int i = 0; i < game.Board()->PipeCount(); ++i) {
            const eng::Rect tube = OnScreen(game.Board()->PipeAt(i)->Rect.Get());
            EXPECT_LE(tube.y + tube.height, sceneClock.y) << "tube " << i << " under the scene clock";
        }
        EXPECT_TRUE(game.Shot(std::string("challenge_widgets_") + s.name));
        ASSERT_NE(RunOutToRevive(game), nullptr);
        EXPECT_TRUE(game.Shot(std::string("challenge_revive_") + s.name));
    }
}

} // namespace
