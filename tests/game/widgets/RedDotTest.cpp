// The badges: the shop prices and caps, the level and 900 s boundaries, a badge of several
// types, a badge that starts, changes and goes, and the pulse.
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "game/RedDot/RedDotItem.h"
#include "game/RedDot/RedDotSystem.h"
#include "game/RedDot/RedDotUtils.h"
#include "tests/game/widgets/WidgetFixture.h"

using namespace widgets;
using V::RedDot::RedDotItem;
using V::RedDot::RedDotSystem;
using V::RedDot::RedDotUtils;

namespace {

class RedDots : public WidgetFixture {
protected:
    // A badge with its dot (hidden to begin with) for `types`; it registers on its first frame.
    RedDotItem* Badge(std::vector<RedDotType> types) {
        // The item sits on the button and the dot is its child, so switching the dot off does not
        // deactivate the object that the item runs on.
        eng::SceneObject* button = Rect("Button", {100, 100});
        eng::SceneObject* dot = Rect("Dot", {20, 20}, button);
        // Starting hidden means that a dot seen afterwards was switched on by the item itself.
        dot->SetActive(false);
        auto* item = button->AddComponent<RedDotItem>();
        item->goRedDot = dot;
        item->scaleObj = eng::Handle<eng::Transform>(dot->GetTransform());
        item->redDotTypes = std::move(types);
        // The item's first state is worked out in this frame, so a test that wants a badge to
        // start lit or dark must set its data before calling Badge.
        engine->RunFrames(1);
        return item;
    }
    static bool Shows(RedDotItem* item) { return item->goRedDot.Get()->ActiveSelf(); }

    // `n` unlocked tube skins (normal ones first, then special) and `m` backgrounds.
    void Unlocked(int n, int m) {
        // Clearing first makes the counts absolute: a call with 3 after a call with 8 leaves three
        // unlocked entries. Indexing afterwards creates the entries, so only unlocked ones exist.
        ShopData& shop = Data().ShopData();
        for (auto* items : {&shop.pipeSkinDatas, &shop.spPipeSkinDatas}) {
            items->clear();
        }
        shop.backgroundDatas.clear();
        shop.spBackgroundDatas.clear();
        // The index is not restarted for the special skins: when i reaches PipeSkinCount, the
        // entry goes into spPipeSkinDatas under that same number.
        for (int i = 0; i < n; ++i)
            (i < ShopData::PipeSkinCount ? shop.pipeSkinDatas : shop.spPipeSkinDatas)[i].unlocked = true;
        for (int i = 0; i < m; ++i)
            (i < ShopData::BackgroundCount ? shop.backgroundDatas : shop.spBackgroundDatas)[i].unlocked = true;
    }
};

// The argument is how many are already unlocked, counted from 1. The steps are uneven: the fourth
// tube skin price is 400 above the third, after two steps of 150.
TEST_F(RedDots, ThePricesGrowWithWhatIsUnlocked) {
    const int pipe[] = {700, 850, 1000, 1400, 1650};
    const int background[] = {1200, 1400, 1600, 2000, 2300};
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(RedDotUtils::randomPipeSkinPrice(n), pipe[n - 1]) << n;
        EXPECT_EQ(RedDotUtils::randomBackgroundPrice(n), background[n - 1]) << n;
    }
}

// The comparison includes equality: with three skins the price is 1000, so 1000 coins show the
// badge and 999 do not. From nine skins or eight backgrounds no amount of coins shows it.
TEST_F(RedDots, TheShopRulesWeighCoinsAgainstThePriceUpToTheCaps) {
    struct Case {
        const char* What;
        int Coins, Skins, Backgrounds;
        bool Pipe, Background;
    };
    // Each row checks both rules, so the second column matters too. In the first row one
    // background costs 1200, which 1000 coins don't reach; in the last row the nine skins are at
    // their cap while 1600 coins exactly meet the third background price.
    const Case cases[] = {
        {"1000 coins, three skins: price 1000", 1000, 3, 1, true, false},
        {"1000 coins, four skins: price 1400", 1000, 4, 1, false, false},
        {"999 coins, three skins", 999, 3, 1, false, false},
        {"rich, eight skins: one below the cap", 100000, 8, 7, true, true},
        {"rich, nine skins and eight backgrounds: capped", 100000, 9, 8, false, false},
        {"1600 coins, three backgrounds: price 1600", 1600, 9, 3, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        Data().UserData().Coins = c.Coins;
        Unlocked(c.Skins, c.Backgrounds);
        EXPECT_EQ(RedDotSystem::I().Check(RedDotType::ShopPipe), c.Pipe);
        EXPECT_EQ(RedDotSystem::I().Check(RedDotType::ShopBackground), c.Background);
    }
}

TEST_F(RedDots, TheDailyEventShowsFromLevelElevenWhileTodayIsUnplayed) {
    // The data service is lent the address of this local record, so the pointer has to go back to
    // null before the test returns. That reset also serves as the case without a record.
    DCDayData today;
    Data().DailyChallengeData().TodayData = &today;
    struct Case {
        int Level, Passed;
        bool Shows;
    };
    // Level 10 stays dark and 11 lights, so the lower bound is inclusive. One pass at level 11
    // puts the badge out, and level 40 shows that the rule still holds far above the bound.
    for (const Case& c : {Case{10, 0, false}, Case{11, 0, true}, Case{11, 1, false}, Case{40, 0, true}}) {
        Data().UserData().Level = c.Level;
        today.Passed = c.Passed;
        EXPECT_EQ(RedDotSystem::I().Check(RedDotType::DailyEvent), c.Shows) << "level " << c.Level;
    }
    Data().DailyChallengeData().TodayData = nullptr;
    EXPECT_FALSE(RedDotSystem::I().Check(RedDotType::DailyEvent)) << "no day record";
}

TEST_F(RedDots, TheFreeCoinBadgeWaitsNineHundredSeconds) {
    RedDotItem* coins = Badge({RedDotType::ShopGetCoin});
    EXPECT_TRUE(Shows(coins)) << "a new player's zero date";
    // Taking the coins is imitated by stamping the current time. NotifyAll then makes the badge
    // look at the data again.
    Data().DailyRefreshData().lastGetCoinDate = clock.Now();
    RedDotSystem::I().NotifyAll(RedDotType::ShopGetCoin);
    EXPECT_FALSE(Shows(coins));
    clock.Advance(eng::TimeSpan::FromSeconds(899));
    RedDotSystem::I().NotifyAll(RedDotType::ShopGetCoin);
    EXPECT_FALSE(Shows(coins));
    // 899 s and then 1 s more make exactly 900, so the badge returns at the boundary itself and
    // not one second after it.
    clock.Advance(eng::TimeSpan::FromSeconds(1));
    RedDotSystem::I().NotifyAll(RedDotType::ShopGetCoin);
    EXPECT_TRUE(Shows(coins));
}

TEST_F(RedDots, ABadgeShowsWhenAnyOfItsTypesHoldsWhicheverIsNotified) {
    RedDotItem* settings = Badge({RedDotType::Settings, RedDotType::Achievement});
    RedDotItem* empty = Badge({});
    EXPECT_FALSE(Shows(settings));
    achievements->Ready = 2;
    // The badge is lit through a notify for one of its types and put out through the other, which
    // shows that it is registered under both.
    RedDotSystem::I().NotifyAll(RedDotType::Settings);
    EXPECT_TRUE(Shows(settings));
    achievements->Ready = 0;
    RedDotSystem::I().NotifyAll(RedDotType::Achievement);
    EXPECT_FALSE(Shows(settings));
    EXPECT_FALSE(Shows(empty));
    // Any-of over an empty list is false, which is also why the badge without types stays dark.
    // Naming the vector type selects the list form of Check.
    EXPECT_FALSE(RedDotSystem::I().Check(std::vector<RedDotType>{}));
    EXPECT_FALSE(RedDotSystem::I().Check(RedDotType::None));
}

TEST_F(RedDots, TheDotIsTouchedOnlyWhenItsStateChanges) {
    // Set before the badge is made, so that its first frame already finds something to collect.
    achievements->Ready = 1;
    RedDotItem* badge = Badge({RedDotType::Achievement});
    ASSERT_TRUE(Shows(badge)) << "set, forced, when it starts";
    // Someone else hides the dot: a notify with the same state leaves it alone.
    badge->goRedDot.Get()->SetActive(false);
    RedDotSystem::I().NotifyAll(RedDotType::Achievement);
    EXPECT_FALSE(Shows(badge));
    // The item still remembers the shown state, so the second argument is needed: it forces the
    // dot to be set even though the value has not changed.
    badge->SetData(true, true);
    EXPECT_TRUE(Shows(badge));
}

TEST_F(RedDots, SpecialLevelsAndTheShopRefresh) {
    auto& levels = Data().SpecialLevelProgressData().specialLevelProgresses;
    for (auto& l : levels)
        l = {};
    EXPECT_FALSE(RedDotSystem::I().Check(RedDotType::UnFinishSpecialLevel));
    // A level counts only while it is unlocked and not finished. Level 1 is both unlocked and
    // finished and gives nothing; level 2, unlocked alone, turns the answer true.
    levels[1].isUnlocked = true;
    levels[1].isFinished = true;
    EXPECT_FALSE(RedDotSystem::I().Check(RedDotType::UnFinishSpecialLevel));
    levels[2].isUnlocked = true;
    EXPECT_TRUE(RedDotSystem::I().Check(RedDotType::UnFinishSpecialLevel));

    Unlocked(1, 1);
    // No coins and a coin date of now keep all three badges dark when they start, so the later
    // checks can pass only through the refresh.
    Data().UserData().Coins = 0;
    Data().DailyRefreshData().lastGetCoinDate = clock.Now();
    RedDotItem* pipe = Badge({RedDotType::ShopPipe});
    RedDotItem* background = Badge({RedDotType::ShopBackground});
    RedDotItem* coin = Badge({RedDotType::ShopGetCoin});
    // With one of each unlocked the prices are 700 and 1200, so 5000 coins cover both, and the 900
    // s below bring back the free coins. A single refresh call must then reach all three types.
    Data().UserData().Coins = 5000;
    clock.Advance(eng::TimeSpan::FromSeconds(900));
    RedDotUtils::RefreshShopPageRedDot();
    EXPECT_TRUE(Shows(pipe));
    EXPECT_TRUE(Shows(background));
    EXPECT_TRUE(Shows(coin));
}

TEST_F(RedDots, ADestroyedBadgeLeavesTheRegistry) {
    achievements->Ready = 1;
    RedDotItem* gone = Badge({RedDotType::Achievement, RedDotType::Settings});
    RedDotItem* kept = Badge({RedDotType::Achievement});
    // Destroy is deferred, so the item can still be in the registry during the next notify. The
    // frame that follows completes the removal under both of its types.
    eng::Scene::Current().Destroy(gone->GetSceneObject());
    // Destroyed but not yet freed: skipped by the walk.
    RedDotSystem::I().NotifyAll(RedDotType::Achievement);
    engine->RunFrames(1);
    EXPECT_EQ(RedDotSystem::I().Items(RedDotType::Achievement), std::vector<RedDotItem*>{kept});
    EXPECT_TRUE(RedDotSystem::I().Items(RedDotType::Settings).empty());
    // This walk runs after the other item is gone, so it must reach the kept badge without going
    // through a stale pointer.
    achievements->Ready = 0;
    RedDotSystem::I().NotifyAll(RedDotType::Achievement);
    EXPECT_FALSE(Shows(kept));
}

TEST_F(RedDots, ThePulseRunsFromOneAndEndsAtOne) {
    RedDotItem* badge = Badge({RedDotType::Settings});
    // A straight curve from 0 to 1 makes the scale at a given moment easy to predict: 1.05 after
    // 0.75 s.
    badge->animationCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    badge->DoScaleAnim();
    Seconds(0.75f);
    EXPECT_NEAR(badge->scaleObj.Get()->LocalScale().x, 1.05f, 1e-3f);
    // The restart comes while the scale is 1.05. Without going back to 1 first, repeated pulses
    // would each begin from a larger size.
    badge->DoScaleAnim();
    EXPECT_EQ(badge->scaleObj.Get()->LocalScale(), eng::Vector3(1, 1, 1)) << "a new pulse starts from 1";
    Seconds(0.3f);
    // Killing the pulse part way must put the scale back to 1 and not leave it where the animation
    // stopped.
    badge->KillScaleAnim();
    EXPECT_EQ(badge->scaleObj.Get()->LocalScale(), eng::Vector3(1, 1, 1));
}

} // namespace
