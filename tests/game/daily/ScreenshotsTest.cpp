// The daily challenge's screens drawn as a player sees them, in the shapes the game supports:
// 1080 x 1920, 720 x 1600 with insets, 3:4 and 21:9. Each shape also checks that the calendar's
// parts stay inside the safe area and its rows never overlap.
#include "game/DailyChallenge/TrophiesCtrl.h"
#include "game/UI/UIForms/DailyChallengeEndScreenUIForm.h"
#include "game/UI/UIForms/DailyChallengeLoseUIForm.h"
#include "game/UI/UIForms/DailyChallengeReviveUIForm.h"
#include "tests/game/daily/DailyWorld.h"
#include "tests/game/screens/PictureShapes.h"
#include "tests/support/ScreenRect.h"

namespace {

using pictureshapes::Shape;
using vw::test::ScreenRect;

eng::Rect ScreenRect(eng::Component* widget) { return ScreenRect(static_cast<eng::RectTransform*>(widget->GetTransform())); }

TEST(DailyScreenshots, EveryScreenInEveryShape) {
    for (const Shape& shape : pictureshapes::kScreenShapes) {
        SCOPED_TRACE(shape.name);
        const std::string suffix = std::string("_") + shape.name;
        // March 2025: 31 days from a Saturday, six rows; twelve days won, bronze reached.
        DailyWorld w(eng::DateTime(2025, 3, 16, 10, 0), {shape.w, shape.h}, shape.top, shape.bottom);
        w.SavedWins(eng::DateTime(2025, 3, 1), 14);
        w.Daily().Bronze = 3;
        w.Daily().Silver = 1;
        DailyChallengeCalendarUIForm* calendar = w.OpenCalendar();
        ASSERT_NE(calendar, nullptr);
        w.World->Engine->RunFor(0.3f);
        EXPECT_TRUE(w.World->Shot("daily_calendar" + suffix));

        // Inside the safe area: the grid, the bar's marks and the start button; rows apart.
        const eng::Rect safe = eng::Screen::SafeArea();
        for (eng::Component* part : {static_cast<eng::Component*>(w.Grid()), static_cast<eng::Component*>(calendar->Btn_Start.Get()),
                                     static_cast<eng::Component*>(calendar->progressBarCtrl->gold.text.Get()),
                                     static_cast<eng::Component*>(calendar->Btn_Back.Get())}) {
            const eng::Rect r = ScreenRect(part);
            EXPECT_GE(r.y, safe.y - 1) << part->GetSceneObject()->Name();
            EXPECT_LE(r.y + r.height, safe.y + safe.height + 1) << part->GetSceneObject()->Name();
        }
        const eng::Rect first = ScreenRect(w.Cell(1)), below = ScreenRect(w.Cell(8));
        EXPECT_GT(first.y, below.y + below.height) << "rows never overlap";
        const eng::Rect barTop = ScreenRect(calendar->progressBarCtrl->bronze.trophy.Get());
        EXPECT_LT(barTop.y + barTop.height, ScreenRect(w.Cell(30)).y) << "the bar stays under the grid";

        w.World->Touch(calendar->Btn_Trophies.Get(), 0.3f);
        EXPECT_TRUE(w.World->Shot("daily_trophies" + suffix));
        w.World->Touch(calendar->Btn_Challenges.Get(), 0.3f);

        // The fifteenth win: the win screen at 2.8 s, then the calendar's silver gift mid-flight.
        w.World->Touch(calendar->Btn_Start.Get(), 0.5f);
        calendar->SelectDayPass(true);
        w.World->UI()->ShowUI<DailyChallengeEndScreenUIForm>();
        w.World->Engine->RunFor(3.0f);
        EXPECT_TRUE(w.World->Shot("daily_win" + suffix));
        auto* win = w.World->UI()->GetUI<DailyChallengeEndScreenUIForm>();
        w.World->Engine->RunFor(0.6f);
        w.World->Touch(win->Btn_Next.Get(), 0.0f);
        w.World->Engine->RunFor(0.3f + 0.8f + 0.4f + 1.3f);
        EXPECT_TRUE(w.World->Shot("daily_reward_gift" + suffix));
        w.World->Engine->RunFor(1.5f);
        EXPECT_TRUE(w.World->Shot("daily_reward_open" + suffix));

        w.World->UI()->CloseUntil<GameUIForm>();
        w.World->Engine->RunFor(0.6f);
        w.World->UI()->ShowUI<DailyChallengeReviveUIForm>();
        w.World->Engine->RunFor(0.5f);
        EXPECT_TRUE(w.World->Shot("daily_revive" + suffix));
        w.World->UI()->Back();
        w.World->UI()->ShowUI<DailyChallengeLoseUIForm>();
        w.World->Engine->RunFor(0.5f);
        EXPECT_TRUE(w.World->Shot("daily_lose" + suffix));
    }
}

} // namespace
