// The shop: prices, the random buy and its claim, free coins and their cool-down, the pager's
// snapping and glide, pages against the bottom buttons, the two item lists, and the palette
// screen's colour choices and ad unlocks.
#include <algorithm>

#include "engine/core/Clock.h"
#include "engine/input/KeyCode.h"
#include "engine/input/PointerEventData.h"
#include "engine/tween/Tweens.h"
#include "game/RedDot/RedDotUtils.h"
#include "game/ScrollView/PipeItem.h"
#include "game/UI/PaletteSVCtrl.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "tests/game/screens/ClaimWorld.h"

using V::RedDot::RedDotUtils;

namespace {

// Adds a hand-driven clock to ClaimWorld, so waits such as the free coins' 15:00 are tested by
// moving time on instead of by sleeping. The clock is installed in the constructor body, after
// ClaimWorld is built, so whatever the base constructor does runs without it.
struct ShopWorld : ClaimWorld {
    eng::ManualClock Clock{eng::DateTime(2026, 3, 10, 12, 0, 0)};
    explicit ShopWorld(eng::Vector2 screen = {1080, 1920}, float safeTop = 0, float safeBottom = 0)
        : ClaimWorld(screen, safeTop, safeBottom) {
        eng::Clock::Set(&Clock);
    }
    // The engine is handed a plain pointer to the Clock member. This body runs before members are
    // destroyed, so the pointer is withdrawn while Clock still exists; without it, later code in
    // the process would read a dead object.
    ~ShopWorld() { eng::Clock::Set(nullptr); }

    // Goes through the game screen's own coin-button handler, then lets 0.4 s pass before looking
    // the form up. Tests that change flags or data which the shop reads on opening must do so
    // before this call.
    ShopUIForm* Open() {
        Form->OnMoreCoinClick();
        Engine->RunFor(0.4f);
        return UI()->GetUI<ShopUIForm>();
    }
    float BottomAlpha(ShopUIForm* shop) { return shop->bottomBtnsCg->Alpha; }
    // Reads the label through the button's first child, so the price text has to stay child 0 of
    // RandomBuy.
    static std::string Price(ShopUIForm* shop) {
        return shop->RandomBuy->GetTransform()->GetChild(0)->GetSceneObject()->GetComponent<eng::Text>()->GetText();
    }
    // Calls the pager's handlers directly, with no frames between them. The first delta is
    // delivered twice, to OnBeginDrag and again to OnDrag: {{-30, 30}, {-160, 0}} begins with the
    // diagonal, then drags by both steps. OnEndDrag sees the last delta. The list must not be
    // empty, because front() is read first.
    static void Drag(ShopScrollView* pager, std::vector<eng::Vector2> deltas) {
        eng::PointerEventData e;
        e.delta = deltas.front();
        pager->OnBeginDrag(e);
        for (eng::Vector2 d : deltas) {
            e.delta = d;
            pager->OnDrag(e);
        }
        pager->OnEndDrag(e);
    }
    // Left offset of one page's rect. The tests take a value within a pixel of 0 as the page being
    // at rest in view; a page index outside contents is not checked.
    static float Offset(ShopScrollView* pager, int page) { return pager->contents[static_cast<size_t>(page)]->OffsetMin().x; }
};

TEST(Shop, PricesRiseWithEveryItemOwned) {
    // n is the number of items already owned: a shop with one skin asks 700, and 850 once a second
    // is unlocked.
    struct Row {
        int n, skin, background;
    };
    // The steps are uneven, so each count is listed instead of computed: skins rise by 150 twice,
    // jump by 400 at four owned, then rise by 250. Only the first entry spells out Row, which lets
    // the compiler deduce the element type of the braces after it.
    for (Row r : {Row{1, 700, 1200}, {2, 850, 1400}, {3, 1000, 1600}, {4, 1400, 2000}, {5, 1650, 2300}, {6, 1900, 2600}}) {
        EXPECT_EQ(ShopData::RandomPipeSkinPrice(r.n), r.skin) << r.n;
        EXPECT_EQ(ShopData::RandomBackgroundPrice(r.n), r.background) << r.n;
    }
}

// The buy at exactly its price, in its order, then the claim puts the skin on the board.
TEST(Shop, RandomBuyAtExactlyThePriceThenClaimPutsTheSkinInUse) {
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(ShopWorld::Price(shop), "700");
    // Exactly the price is the boundary: a check for strictly more coins than the price would
    // refuse this buy.
    world.User().Coins = 700;
    // Emptied after the shop has opened, so the event and the exact count of two reports below can
    // only come from the purchase.
    world.Analytics->Events.clear();
    world.Achievements->Reports.clear();
    world.Touch(shop->RandomBuy.Get(), 0.1f);

    EXPECT_EQ(world.User().Coins, 0);
    EXPECT_EQ(world.Shop().GetUnlockedSkinCount(), 2);
    EXPECT_EQ(ShopWorld::Price(shop), "850") << "the next price shows at once";
    auto bought = std::find(world.Analytics->Events.begin(), world.Analytics->Events.end(), "OnBuyBottle 2");
    EXPECT_NE(bought, world.Analytics->Events.end()) << "the count after the unlock";
    using R = AchieveRequestType;
    // Both size and order are fixed: the unlock is reported before the coins spent. A further
    // report on this path, or a swap of the two, fails here.
    ASSERT_EQ(world.Achievements->Reports.size(), 2u);
    EXPECT_EQ(world.Achievements->Reports[0], std::make_pair(R::UnlockPipeSkin, 1));
    EXPECT_EQ(world.Achievements->Reports[1], std::make_pair(R::CoinsConsume, 700));

    ClaimRewardUIForm* claim = world.UI()->GetUI<ClaimRewardUIForm>();
    ASSERT_NE(claim, nullptr);
    ItemBase* cell = claim->Data.Get();
    ASSERT_NE(cell, nullptr);
    // The skin is drawn at random, so the test takes the id from the claim screen and follows it,
    // instead of expecting a certain skin.
    int id = cell->ItemData->id;
    EXPECT_EQ(shop->PipeSkinsCtrl->Items[static_cast<size_t>(id)].Get(), cell) << "cell index equals item id";
    world.Engine->RunFor(1.5f);
    world.Touch(claim->ClaimBtn.Get(), 0.4f);
    EXPECT_EQ(world.Shop().CurrentPipeSkinID(), id);
    EXPECT_EQ(shop->PipeSkinsCtrl->SelectedItem.Get(), cell);
    // The cast is unchecked and relies on the skin list being built from ShopItem cells.
    EXPECT_FALSE(static_cast<ShopItem*>(cell)->Locked->ActiveSelf());
}

TEST(Shop, NothingLeftToBuyOrTooFewCoins) {
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    for (auto& [key, skin] : world.Shop().pipeSkinDatas)
        skin.unlocked = true;
    shop->ShowPage(ShopPageEnum::PipeSkins);
    // Asked of the form instead of written as a number, because the price depends on how many
    // skins are owned and they have all just been unlocked.
    int price = shop->randomPipeSkinPrice();
    world.User().Coins = price;
    shop->OnRandomBuyClick();
    EXPECT_EQ(world.User().Coins, price) << "no charge";
    EXPECT_EQ(world.UI()->GetUI<ClaimRewardUIForm>(), nullptr) << "no claim";
    EXPECT_TRUE(world.Toasts.empty());
    // Everything is still unlocked here, so the shortage must be reported even with nothing left
    // to buy. The silent refusal above left Toasts empty, which makes the single toast this
    // click's own.
    world.User().Coins = price - 1;
    shop->OnRandomBuyClick();
    ASSERT_EQ(world.Toasts.size(), 1u);
    EXPECT_EQ(world.User().Coins, price - 1);
}

// Part seconds round up, so 61.2 s reads as 62 s, 01:02, and a last 0.4 s still shows 00:01
// instead of a finished wait. GetCoinWait takes the present first and the last collection second,
// and keeps its answer between 0 and 900: 1000 s ago would give -100 and becomes 0, while three
// days ahead would give 260100 and becomes 900.
TEST(Shop, FreeCoinWait) {
    EXPECT_EQ(ShopUIForm::FormatWait(61.2), "01:02");
    EXPECT_EQ(ShopUIForm::FormatWait(900), "15:00");
    EXPECT_EQ(ShopUIForm::FormatWait(0.4), "00:01");
    eng::DateTime now(2026, 3, 10, 12, 0, 0);
    EXPECT_DOUBLE_EQ(RedDotUtils::GetCoinWait(now, now), 900);
    EXPECT_DOUBLE_EQ(RedDotUtils::GetCoinWait(now, now - eng::TimeSpan::FromSeconds(1000)), 0);
    EXPECT_DOUBLE_EQ(RedDotUtils::GetCoinWait(now, now + eng::TimeSpan::FromDays(3)), 900) << "a clock set back";
}

// Free coins for an ad: +200 after the burst, then 15:00; a record from the future waits at
// most the cool-down, and the badge agrees.
TEST(Shop, FreeCoinsPayAndCoolDown) {
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    // One frame is run before the label is read, as after each later change to the record or the
    // clock, because the form brings its wait text up to date while frames run.
    world.Engine->RunFrames(1);
    EXPECT_EQ(shop->getCoinText->GetText(), "+200");
    EXPECT_FALSE(shop->getCoinMask->GetSceneObject()->ActiveSelf());
    int before = world.User().Coins;
    world.Ads->RewardLoaded = true;
    world.Achievements->Reports.clear();
    world.Touch(shop->getCoinBtn.Get(), 0.3f);
    // The balance is already paid 0.3 s after the tap, while the CoinAmount label is only compared
    // two seconds later, once its display has had time to catch up.
    EXPECT_EQ(world.User().Coins, before + 200);
    world.Engine->RunFrames(1);
    EXPECT_EQ(shop->getCoinText->GetText(), "15:00");
    EXPECT_TRUE(shop->getCoinMask->GetSceneObject()->ActiveSelf());
    EXPECT_FALSE(shop->getCoinBtn->Interactable());
    using R = AchieveRequestType;
    EXPECT_EQ(world.Achievements->Reports, (std::vector<std::pair<R, int>>{{R::AdReward_Shop, 1}, {R::CoinsAcquire, 200}}));
    world.Engine->RunFor(2.0f);
    EXPECT_EQ(shop->CoinAmount->GetText(), std::to_string(before + 200));

    world.Data->DailyRefreshData().lastGetCoinDate = world.Clock.Now() + eng::TimeSpan::FromDays(2);
    EXPECT_FALSE(RedDotUtils::ShopGetCoinDot());
    world.Engine->RunFrames(1);
    EXPECT_EQ(shop->getCoinText->GetText(), "15:00");
    // GetCoinWait answers 900 for a date that is still ahead, so capping alone would leave the
    // label at 15:00 for two days. Reaching +200 after 900.5 s requires the stored date to have
    // been brought back to the present before this step, by the badge check or the frame above.
    // The extra half second puts the time clearly past the limit.
    world.Clock.Advance(eng::TimeSpan::FromSeconds(900.5));
    world.Engine->RunFrames(1);
    EXPECT_EQ(shop->getCoinText->GetText(), "+200") << "a future record counts as now, not as days away";
    EXPECT_TRUE(RedDotUtils::ShopGetCoinDot());
}

TEST(Shop, PagesAndTabsAgainstTheBottomButtons) {
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    EXPECT_FLOAT_EQ(world.BottomAlpha(shop), 1);
    world.Touch(shop->paletteBtn.Get());
    EXPECT_FLOAT_EQ(world.BottomAlpha(shop), 0);
    ShopScrollView* bgPager = shop->BackgroundsCtrl->shopScrollView.Get();
    // The background pager is moved while the palette tab is in front. Opening the Backgrounds tab
    // must therefore ask the pager which page it is on, and not assume the first.
    bgPager->ChangeCurrentPage(1);
    world.Touch(shop->Btn_Backgrounds.Get());
    EXPECT_FLOAT_EQ(world.BottomAlpha(shop), 0) << "the special page keeps them hidden";
    EXPECT_EQ(ShopWorld::Price(shop), "1200");
    // No tab is touched here: the page change alone has to bring the buttons back.
    bgPager->ChangeCurrentPage(0);
    EXPECT_FLOAT_EQ(world.BottomAlpha(shop), 1);
    world.Touch(shop->Btn_PipeSkins.Get());
    EXPECT_FLOAT_EQ(world.BottomAlpha(shop), 1);
    EXPECT_EQ(ShopWorld::Price(shop), "700");
    // The page survives closing and reopening.
    shop->ShowPage(ShopPageEnum::Backgrounds);
    world.UI()->Back(false);
    world.Engine->RunFor(0.4f);
    EXPECT_EQ(world.Open()->CurrentPage, ShopPageEnum::Backgrounds);
}

TEST(Shop, PagerSnapsAtASixthAndSpringsBack) {
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    ShopScrollView* pager = shop->PipeSkinsCtrl->shopScrollView.Get();
    float w = pager->viewport->GetRect().width;
    // The cases are measured against the laid-out width, so a viewport without a real width would
    // make them meaningless.
    ASSERT_GT(w, 100);
    std::vector<int> reports;
    pager->onContentChange.AddListener([&](int page) { reports.push_back(page); });

    // page is where the pager must come to rest, and reportCount how often onContentChange fires
    // on the way. Sliding back to the starting page still counts as one report.
    struct Case {
        const char* what;
        int startPage;
        std::vector<eng::Vector2> deltas;
        int page;
        size_t reportCount;
    };
    // With a width of 960 the limit is 160: a drag of 158 returns and one of 161 turns the page.
    // Drag also passes its first delta to OnBeginDrag, so that call must not add to the travel, or
    // 158 would count twice and turn the page.
    float sixth = w / 6;
    for (const Case& c : std::vector<Case>{
             {"short of a sixth slides back", 0, {{-(sixth - 2), 0}}, 0, 1},
             {"a sixth goes on", 0, {{-(sixth + 1), 0}}, 1, 1},
             {"rightward on the first page", 0, {{sixth + 40, 0}}, 0, 1},
             {"leftward on the last page", 1, {{-(sixth + 40), 0}}, 1, 1},
             {"within a pixel neither slides nor reports", 0, {{-0.5f, 0}}, 0, 0},
             {"a diagonal start keeps the last axis (horizontal)", 0, {{-3, 0}}, 0, 1},
         }) {
        pager->ChangeCurrentPage(c.startPage);
        world.Engine->RunFor(0.4f);
        // Cleared only after the move to the start page has settled, so a report from that set-up
        // is not counted as the drag's.
        reports.clear();
        ShopWorld::Drag(pager, c.deltas);
        world.Engine->RunFor(0.4f);
        EXPECT_EQ(pager->currentContentIndex, c.page) << c.what;
        EXPECT_EQ(reports.size(), c.reportCount) << c.what;
        EXPECT_NEAR(ShopWorld::Offset(pager, c.page), 0, 1.0f) << c.what;
    }
    // A diagonal start after a horizontal drag stays horizontal: the page does not move up.
    pager->ChangeCurrentPage(0);
    world.Engine->RunFor(0.4f);
    // This drag is too short to turn the page. Its purpose is to make horizontal the last axis
    // used, which then decides the evenly diagonal start of the next drag.
    ShopWorld::Drag(pager, {{-10, 0}});
    world.Engine->RunFor(0.4f);
    float y = pager->currentContent()->AnchoredPosition().y;
    ShopWorld::Drag(pager, {{-30, 30}, {-(sixth), 0}});
    world.Engine->RunFor(0.4f);
    EXPECT_EQ(pager->currentContentIndex, 1);
    EXPECT_FLOAT_EQ(pager->currentContent()->AnchoredPosition().y, y);
    // A vertical fling on a short page springs back to the top from either end.
    pager->ChangeCurrentPage(1);
    world.Engine->RunFor(0.4f);
    // Both directions are tried because a page shorter than its viewport has a single resting
    // place, the top, whichever way it was thrown.
    for (float dy : {80.0f, -80.0f}) {
        ShopWorld::Drag(pager, {{0, dy}, {0, dy}});
        world.Engine->RunFor(1.5f);
        EXPECT_NEAR(pager->currentContent()->AnchoredPosition().y, 0, 0.5f) << dy;
    }
}

TEST(Shop, ADragThatMovedBothWaysSnapsAndAGlideEndsWithItsPager) {
    // A world of its own matters here: the pager remembers the axis of its last drag, and the drag
    // below needs one with no earlier axis to fall back on.
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    ShopScrollView* pager = shop->BackgroundsCtrl->shopScrollView.Get();
    shop->ShowPage(ShopPageEnum::Backgrounds);
    // Fresh locks and a tie: both axes move.
    ShopWorld::Drag(pager, {{-20, -20}, {-20, -30}});
    // The finger went 40 to the left and 50 vertically. While the vertical glide runs, the
    // sideways part must also be settled: 40 is short of a sixth, so page 0 returns to its place.
    EXPECT_TRUE(pager->IsGliding());
    world.Engine->RunFor(1.5f);
    EXPECT_NEAR(ShopWorld::Offset(pager, 0), 0, 1.0f) << "no page left between two places";
    EXPECT_NEAR(pager->currentContent()->AnchoredPosition().y, 0, 0.5f);

    ShopWorld::Drag(pager, {{0, 90}, {0, 90}});
    EXPECT_TRUE(pager->IsGliding());
    // Disabling has to end the glide at once, as no frame runs before the check. The content then
    // stays wherever it had got to, not at the top, so its height is recorded and compared after
    // 0.3 s.
    pager->SetEnabled(false);
    EXPECT_FALSE(pager->IsGliding());
    float y = pager->currentContent()->AnchoredPosition().y;
    world.Engine->RunFor(0.3f);
    EXPECT_FLOAT_EQ(pager->currentContent()->AnchoredPosition().y, y);
    pager->SetEnabled(true);
}

TEST(Shop, ListsCapSwitchLockedTapAndABackgroundOutsideANormalLevel) {
    ShopWorld world;
    ShopUIForm* shop = world.Open();
    PipeSkinsSVCtrl* skins = shop->PipeSkinsCtrl.Get();
    ASSERT_EQ(skins->Items.size(), size_t(ShopData::PipeSkinCount + ShopData::SpPipeSkinCount));
    // Other code here indexes Items by item id, as the random-buy test does, so list order and ids
    // must stay equal across normal and special skins.
    for (size_t i = 0; i < skins->Items.size(); ++i)
        EXPECT_EQ(skins->Items[i]->ItemData->id, static_cast<int>(i));
    auto name = [&](int i) { return skins->Items[static_cast<size_t>(i)]->Image->GetSprite()->Name; };
    // The starting state is read from the settings, so the names are checked both before and after
    // the switch whichever state is the default.
    bool cork = world.Data->SettingsData().cork;
    EXPECT_EQ(name(3), std::string(cork ? "nShopCorkPipe_3" : "nShopPipe_3"));
    skins->pipeCorkSliderCtrl->SwitchSlider();
    EXPECT_EQ(name(3), std::string(!cork ? "nShopCorkPipe_3" : "nShopPipe_3"));
    // Special skins follow the normal ones in the list but number their sprites separately: index
    // 11 uses special sprite 1, not 11.
    EXPECT_EQ(name(11), std::string(!cork ? "spShopCorkPipe_1" : "spShopPipe_1"));

    // A locked tap changes nothing and reports nothing.
    world.Analytics->Events.clear();
    ItemBase* locked = skins->Items[6].Get();
    // Confirms the cell really is locked; otherwise the unchanged selection below would prove
    // nothing about locked taps.
    ASSERT_TRUE(locked->IsLocked());
    locked->Button->Press();
    EXPECT_EQ(world.Shop().CurrentPipeSkinID(), 0);
    EXPECT_EQ(skins->SelectedItem.Get(), skins->Items[0].Get());
    EXPECT_TRUE(world.Analytics->Events.empty());

    // A background chosen in a daily level is stored and themes the shop, not the game screen.
    world.Shop().backgroundDatas[2].unlocked = true;
    world.Game->Mode = GameMode::DailyChallenge;
    eng::Sprite* screenBefore = UIManagerExtension::Background()->GetSprite();
    shop->BackgroundsCtrl->Items[2]->Button->Press();
    EXPECT_EQ(world.Shop().CurrentBackgroundID(), 2);
    EXPECT_EQ(UIManagerExtension::Background()->GetSprite(), screenBefore);
    EXPECT_EQ(shop->chosenBtn, PipeManager::ResolveSprite(world.Shop().GetBackgroundData(2)->shopChosenBtn));
    world.Game->Mode = GameMode::Normal;
    // Background 2 is already the selected one, so pressing a selected cell must still apply it.
    // Skipping the press as a repeat would leave the game screen with its old background.
    shop->BackgroundsCtrl->Items[2]->Button->Press();
    EXPECT_NE(UIManagerExtension::Background()->GetSprite(), screenBefore) << "a normal level takes it at once";
}

// Both flags: the tube-skin guide is the one in view; reopening with the flags set adds no second
// listener; the special page brings step 2; the end clears both flags and no guide returns.
TEST(Shop, SpecialItemGuide) {
    ShopWorld world;
    // Both flags are set before the shop opens, since opening is what starts the guide.
    world.User().showSpBackgroundGuide = true;
    world.User().showSpPipeSkinGuide = true;
    ShopUIForm* shop = world.Open();
    ShopScrollView* skins = shop->PipeSkinsCtrl->shopScrollView.Get();
    // Counted after the first opening, so the guide's own listener is part of the baseline and a
    // second one added on reopening would show.
    size_t listeners = skins->onContentChange.ListenerCount();
    EXPECT_TRUE(shop->guidePage->ActiveSelf());
    EXPECT_TRUE(shop->spPipeGuide1Text->ActiveSelf());
    EXPECT_FALSE(shop->spBgGuide1Text->ActiveSelf());
    EXPECT_EQ(shop->CurrentPage, ShopPageEnum::PipeSkins);
    EXPECT_TRUE(eng::Tweens::IsTweening("spBackgroundGuideFingerAnim"));
    world.UI()->Back(false);
    world.Engine->RunFor(0.4f);
    world.Open();
    EXPECT_EQ(skins->onContentChange.ListenerCount(), listeners) << "one guide listener per pager";

    // Step 2 is checked without running a frame, so it must appear within the page-change
    // notification itself.
    skins->ChangeCurrentPage(1);
    EXPECT_TRUE(shop->spGuide2->ActiveSelf());
    EXPECT_FALSE(shop->spGuide1->ActiveSelf());
    EXPECT_TRUE(shop->spPipeGuide2Text->ActiveSelf());
    EXPECT_TRUE(shop->pipeTextBlock->ActiveSelf());
    world.Engine->RunFor(0.4f);
    world.Touch(shop->spGuideBtn.Get());
    // Only the tube-skin guide was shown, yet finishing it clears the background flag as well.
    EXPECT_FALSE(world.User().showSpBackgroundGuide);
    EXPECT_FALSE(world.User().showSpPipeSkinGuide);
    EXPECT_FALSE(shop->guidePage->ActiveSelf());
    EXPECT_FALSE(shop->block->ActiveSelf());
    EXPECT_FALSE(eng::Tweens::IsTweening("spBackgroundGuideFingerAnim"));
    // Leaving and re-entering the special page repeats the change that brought step 2, so a guide
    // that was still listening would show itself again.
    skins->ChangeCurrentPage(0);
    skins->ChangeCurrentPage(1);
    EXPECT_FALSE(shop->guidePage->ActiveSelf()) << "no guide returns after its end";
}

// ---- Palettes ----------------------------------------------------------------------------------

struct PaletteWorld : ShopWorld {
    // The palette is chosen in ShowUI's callback, which copies id, so the form has its paletteId
    // before the 0.4 s of frames run and the cells are used.
    PaletteColorUIForm* OpenPalette(int id) {
        UI()->ShowUI<PaletteColorUIForm>([id](PaletteColorUIForm* f) { f->paletteId = id; });
        Engine->RunFor(0.4f);
        return UI()->GetUI<PaletteColorUIForm>();
    }
    PaletteColorItem* Cell(PaletteColorUIForm* f, int c) { return f->paletteColorItemList[static_cast<size_t>(c)].Get(); }
    // Gives the palette that supplies colour c, where 0 is the base palette. Each colour position
    // holds one palette id, so choosing it from another palette replaces the earlier choice.
    int Slot(int c) { return (*Shop().currentPaletteColorIds)[static_cast<size_t>(c)].paletteId; }
};

TEST(Palette, ColoursSelectDeselectAndReplaceAcrossPalettes) {
    PaletteWorld world;
    for (int p = 1; p <= 2; ++p)
        for (auto& colour : world.Shop().paletteColorDataDic[p].paletteColorList)
            colour.unlocked = true, colour.unlockType = Data::ItemData::PaletteColorUnlockType::None;
    PaletteColorUIForm* form = world.OpenPalette(1);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->paletteColorItemList.size(), 12u);
    world.Touch(world.Cell(form, 4)->itemButton.Get());
    EXPECT_EQ(world.Slot(4), 1);
    EXPECT_EQ(form->paletteExampleItem->waterList[4]->GetColor(), world.Shop().GetPaletteColorData(1, 4)->color);
    world.Touch(world.Cell(form, 4)->itemButton.Get());
    EXPECT_EQ(world.Slot(4), 0) << "deselecting returns the slot to the base palette";
    // The third tap selects the colour again, so palette 1 holds position 4 when palette 2 comes
    // to take it.
    world.Touch(world.Cell(form, 4)->itemButton.Get());
    world.UI()->Back(false);
    world.Engine->RunFor(0.4f);

    form = world.OpenPalette(2);
    world.Touch(world.Cell(form, 4)->itemButton.Get());
    EXPECT_EQ(world.Slot(4), 2);
    world.UI()->Back(false);
    world.Engine->RunFor(0.4f);
    // Palette 1 was not open when its colour was replaced, so the frame must follow the shared
    // slot on opening and not what was last tapped in this palette.
    form = world.OpenPalette(1);
    EXPECT_FALSE(world.Cell(form, 4)->itemSelectFrame->GetSceneObject()->ActiveSelf()) << "replaced by palette 2";
}

TEST(Palette, AdColourCountsUpUnlocksAndEquipAllWakesWithoutReopening) {
    PaletteWorld world;
    auto& colours = world.Shop().paletteColorDataDic[2].paletteColorList;
    for (auto& colour : colours)
        colour.unlocked = true, colour.unlockType = Data::ItemData::PaletteColorUnlockType::None;
    // Colour 7 is made the one locked colour of the palette, so it alone decides whether equip-all
    // is available. With two ads required, the first must move only the count and the second must
    // unlock.
    colours[7].unlocked = false;
    colours[7].unlockType = Data::ItemData::PaletteColorUnlockType::AD;
    colours[7].adRequire = 2;
    colours[7].adFinish = 0;
    PaletteColorUIForm* form = world.OpenPalette(2);
    PaletteColorItem* cell = world.Cell(form, 7);
    EXPECT_EQ(cell->adUnlockText->GetText(), "0/2");
    EXPECT_FLOAT_EQ(form->equipAllBtnCg->Alpha, 0.5f);
    EXPECT_FALSE(form->equipAllBtnCg->Interactable);
    world.Ads->RewardLoaded = true;
    world.Touch(cell->adUnlockButton.Get());
    EXPECT_EQ(cell->adUnlockText->GetText(), "1/2");
    EXPECT_FALSE(colours[7].unlocked);
    world.Touch(cell->adUnlockButton.Get());
    EXPECT_TRUE(colours[7].unlocked);
    EXPECT_FALSE(cell->adUnlockButton->GetSceneObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(form->equipAllBtnCg->Alpha, 1.0f) << "live, without reopening";
    EXPECT_EQ(world.Slot(7), 0) << "an unlock does not put the colour in use";
    world.Touch(form->equipAllBtn.Get());
    for (int c = 0; c < 12; ++c)
        EXPECT_EQ(world.Slot(c), 2) << c;
}

TEST(Palette, ChallengeColourReadsOnlyListedLevelsAndAnAdRewardOutlivesItsCell) {
    PaletteWorld world;
    auto& colour = world.Shop().paletteColorDataDic[1].paletteColorList[3];
    colour.unlocked = false;
    colour.unlockType = Data::ItemData::PaletteColorUnlockType::Challenge;
    colour.challengeRequire = {2, 40};  // the second lies beyond the progress list: unfinished
    // Required levels count from 1 and the progress list from 0, so index 1 is level 2. Level 40
    // would be index 39, which has to be checked against the list's size before it is read. One
    // finished level of two keeps the colour locked.
    world.Data->ChallengeLevelProgressData().challengeLevelProgressList[1].isFinished = true;
    PaletteColorUIForm* form = world.OpenPalette(1);
    PaletteColorItem* cell = world.Cell(form, 3);
    EXPECT_TRUE(cell->lockImage->GetSceneObject()->ActiveSelf());
    EXPECT_TRUE(cell->challengeUnlockPage->ActiveSelf());
    world.Toasts.clear();
    world.Touch(cell->itemButton.Get());
    // A single message must name both required levels, including the one that has no progress
    // entry.
    ASSERT_EQ(world.Toasts.size(), 1u);
    EXPECT_NE(world.Toasts[0].find("2"), std::string::npos);
    EXPECT_NE(world.Toasts[0].find("40"), std::string::npos);

    // A reward that arrives after the screen closed is booked by palette and colour.
    auto& ad = world.Shop().paletteColorDataDic[1].paletteColorList[5];
    ad.unlocked = false;
    ad.unlockType = Data::ItemData::PaletteColorUnlockType::AD;
    ad.adRequire = 3;
    ad.adFinish = 0;
    world.UI()->Back(false);
    world.Engine->RunFor(0.4f);
    // Called with no palette screen open: the palette and colour numbers are enough to find the
    // record, so a late reward does not depend on the cell that asked for it. Here it books the
    // first of three ads.
    PaletteColorItem::GrantAdReward(1, 5);
    EXPECT_EQ(ad.adFinish, 1);
}

} // namespace
