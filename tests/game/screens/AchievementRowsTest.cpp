// The achievement rows over the game's own service: each shows its achievement's own name (not
// its set's title); the progress fill stands at its share of the bar, never past it and never
// narrower than it is tall, and shows nothing at 0; a collected one-time row hides the bar and
// its count; the finish-count badge shows for daily and repeatable achievements only, once
// counted.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/Achievement/AchieveFinishHintPopup.h"
#include "game/Achievement/AchievementRow.h"
#include "game/Service/AchievementService.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/AchievementUIForm.h"
#include "tests/game/screens/RealAchievements.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

std::vector<Achievement*> Rows(AchievementUIForm* form) {
    std::vector<Achievement*> rows;
    for (const auto& t : form->achieveSetView->achieveSetTitles)
        for (const auto& r : t->rows)
            if (Achievement* row = r.Get())
                rows.push_back(row);
    return rows;
}

struct AchievementRows : ::testing::Test {
    ScreenWorld world{{1080, 1920}, 12, nullptr, 0, 0, RealAchievements};
    AchievementUIForm* form = nullptr;
    void SetUp() override {
        world.UI()->ShowUI<AchievementUIForm>();
        world.Engine->RunFor(0.5f);
        form = world.UI()->GetUI<AchievementUIForm>();
        ASSERT_TRUE(form && form->IsShow());
    }
};

TEST_F(AchievementRows, EachShowsItsOwnNameAndCondition) {
    const std::vector<Achievement*> rows = Rows(form);
    ASSERT_EQ(rows.size(), 36u);
    auto* texts = FindMainService<ILocalizationService>();
    for (Achievement* row : rows) {
        const AchievementData& a = *row->achievementData;
        EXPECT_EQ(row->achieveName->Key, a.achieveName);
        EXPECT_EQ(row->achieveName->GetText()->GetText(), texts->GetText(a.achieveName));
        EXPECT_NE(row->achieveName->GetText()->GetText(), a.achieveName) << "a text, not its key";
        EXPECT_EQ(row->achieveRequest->Key, a.achieveRequest.requestDescription);
    }
    EXPECT_EQ(rows[0]->achieveName->GetText()->GetText(), "First Steps");
}

TEST_F(AchievementRows, TheFillTakesItsShareAndTheBadgeCountsDailyAndRepeatableOnly) {
    Achievement* row = Rows(form).front();
    AchievementData& a = *row->achievementData;
    const AchievementData kept = a;
    struct Case {
        AchieveRefreshType refresh;
        int finished, target, count;
        float fill;
        bool badge;
    };
    using R = AchieveRefreshType;
    for (Case c : {Case{R::Onetime, 3, 10, 0, 0.3f, false}, Case{R::Repeatable, 25, 10, 0, 1.0f, false},
                   Case{R::Repeatable, 5, 10, 2, 0.5f, true}, Case{R::Daily, 0, 1, 2, 0.0f, true},
                   Case{R::Onetime, 10, 10, 2, 1.0f, false}, Case{R::LevelRepeat, 1, 3, 2, 1.0f / 3, false},
                   Case{R::DailyContinue, 2, 10, 2, 0.2f, false}}) {
        a.achieveRefreshType = c.refresh;
        a.achieveRequest.finishAmount = c.finished;
        a.achieveRequest.requestAmount = c.target;
        a.finishCount = c.count;
        a.isCollected = false;
        row->UpdateAchievement();
        // An empty bar shows no fill; a started one is never narrower than the fill is tall.
        eng::Image* fill = row->progressFillImage.Get();
        EXPECT_EQ(fill->GetSceneObject()->ActiveSelf(), c.fill > 0) << c.finished << "/" << c.target;
        if (c.fill > 0) {
            EXPECT_NEAR(fill->GetComponent<eng::RectTransform>()->SizeDelta().x, std::max(28.0f, c.fill * row->barWidth), 0.5f)
                << c.finished << "/" << c.target;
        }
        EXPECT_EQ(row->achieveFinishCountBackground->ActiveSelf(), c.badge)
            << static_cast<int>(c.refresh) << " counted " << c.count;
    }
    // Collected for good: the bar and its count go together.
    a.achieveRefreshType = R::Onetime;
    a.isCollected = true;
    row->UpdateAchievement();
    EXPECT_FALSE(row->progressSliderBottom->ActiveSelf());
    EXPECT_FALSE(row->achieveProgress->GetSceneObject()->ActiveSelf());
    a = kept;
    row->UpdateAchievement();
}

} // namespace
