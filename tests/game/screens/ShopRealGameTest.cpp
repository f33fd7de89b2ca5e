// The started game by real touches through the bonus run and the shop. A player due a bonus run
// wins, taps Next and Continue, and plays the run's boards: each finished tube pays its coins;
// the time runs out, a simulated ad buys 20 s more at triple coins, the time runs out again and
// the total shows with a plus; Close books one run, leads back to a normal level and asks for a
// rating. In the shop: a random skin bought at exactly its price, claimed and worn by the board's
// tubes; a drag to the special backgrounds hides the bottom buttons; palette 2's first colour
// unlocked by two ads, chosen, and the tubes recoloured; free coins pay 200 and wait 15:00.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/Input.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "game/Service/IADService.h"
#include "game/UI/LocalizedText.h"
#include "game/ScrollView/BackgroundsSVCtrl.h"
#include "game/ScrollView/PipeSkinsSVCtrl.h"
#include "game/UI/PaletteSVCtrl.h"
#include "game/UI/ShopScrollView.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/BonusLevelEndUIForm.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "game/UI/UIForms/ClaimRewardUIForm.h"
#include "game/UI/UIForms/PaletteColorUIForm.h"
#include "game/UI/UIForms/ReviewUIForm.h"
#include "game/UI/UIForms/ShopUIForm.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;

template <class T>
T* Showing(RealGame& game) {
    T* screen = game.UI()->GetUI<T>();
    return screen && screen->IsShow() ? screen : nullptr;
}

template <class T>
T* WaitFor(RealGame& game, int frames = 600) {
    T* found = nullptr;
    game.Engine->RunUntil([&] { return (found = Showing<T>(game)) != nullptr; }, frames);
    return found;
}

// Plays the run's boards by touch along their stored solutions until a tube is finished (it
// pays as it finishes); false when the moves run out first. Remembers its place on the board.
struct BonusPlayer {
    std::vector<int> path;
    size_t next = 0;

    bool FinishATube(RealGame& game) {
        const int finished = game.User().bonusLevelPipeFinishCount;
        for (int moves = 0; moves < 40; ++moves) {
            if (!game.Settle())
                return false;
            if (game.Data()->LevelData().hintPath != path) { // a new board
                path = game.Data()->LevelData().hintPath;
                next = 0;
            }
            if (next + 1 >= path.size())
                return false;
            game.TapPipe(path[next] - 1);
            game.TapPipe(path[next + 1] - 1);
            next += 2;
            game.Settle();
            if (game.User().bonusLevelPipeFinishCount > finished)
                return true;
        }
        return false;
    }
};

// A finger pressed on `from`, moved to `to` over a few frames, and lifted.
void Drag(RealGame& game, eng::Vector2 from, eng::Vector2 to) {
    eng::Input::FeedPointerMove(from);
    eng::Input::FeedPointerDown(from);
    game.Engine->RunFrames(2);
    for (int i = 1; i <= 8; ++i) {
        eng::Input::FeedPointerMove(from + (to - from) * (static_cast<float>(i) / 8.0f));
        game.Engine->RunFrames(1);
    }
    eng::Input::FeedPointerUp(to);
    game.Engine->RunFrames(2);
}

// The lowest and highest screen rows (pixels, from the bottom) of a widget's rect.
std::pair<float, float> Rows(eng::Component* widget) {
    auto* rect = dynamic_cast<eng::RectTransform*>(widget->GetTransform());
    const eng::Rect r = rect->GetRect();
    eng::Canvas* canvas = eng::Canvas::Of(widget->GetSceneObject());
    const eng::Vector3 a = rect->TransformPoint({r.x, r.y, 0}), b = rect->TransformPoint({r.x, r.y + r.height, 0});
    return {canvas->WorldToScreen({a.x, a.y}).y, canvas->WorldToScreen({b.x, b.y}).y};
}

bool RewardLoaded() { return FindMainService<IADService>()->IsRewardLoaded(); }

// The simulated ad over the game, watched to its end and closed by its button; true once
// `paid` holds (the reward reaches the game from the library's thread a little after).
bool WatchAd(RealGame& game, const std::function<bool()>& paid) {
    if (!game.RunUntilReal([] { return ADShowUIForm::Showing() != nullptr; }) ||
        !game.RunUntilReal([] {
            ADShowUIForm* ad = ADShowUIForm::Showing();
            return ad && ad->Watched() && ad->CanInteract() && UIManagerExtension::LockCount() == 0;
        }))
        return false;
    game.Engine->RunFor(0.3f);
    game.Touch(ADShowUIForm::Showing()->btnClose.Get(), 0.0f);
    return game.RunUntilReal(paid);
}

TEST(ShopRealGame, ABonusRunPaysItsTubesContinuesOnAnAdAndEndsOnANormalLevel) {
    RealGame game({720, 1280}, {{"Level", 16},
                                {"Coins", 100},
                                {"GiftPercent", 0.2},
                                {"rewardLevelCount", 3},
                                {"specialLevelCountDown", 1},
                                {"bonusLevelCountDown", 1},
                                {"bonusLevelTime", 20}});
    game.UseSimulatedAds(RealGame::QuickAds(100, 1.0f));
    ASSERT_TRUE(game.StartAndAgree());
    ASSERT_TRUE(game.PlayToEndScreen());
    EndScreenUIForm* end = game.UI()->GetUI<EndScreenUIForm>();
    game.Engine->RunFor(4.5f);
    ASSERT_TRUE(end->Case_3->Interactable);
    game.Touch(end->Case_3_Claim.Get(), 0.6f);
    ASSERT_EQ(game.Game()->GameMode(), GameMode::BonusLevel) << "Next started the bonus run";
    auto* hint = WaitFor<BonusLevelHintUIForm>(game);
    ASSERT_NE(hint, nullptr) << "under its announcement";
    game.Engine->RunFor(2.5f);
    game.Touch(hint->continueButton.Get(), 1.0f);
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form()) << "the run's board is in front";
    ASSERT_TRUE(game.ToastsGone());

    // A finished tube pays its coins into the counter.
    BonusPlayer player;
    const int coinsBefore = game.User().Coins;
    ASSERT_TRUE(player.FinishATube(game));
    const int firstPay = game.User().bonusLevelTotalCoinNum;
    EXPECT_TRUE(firstPay == 5 || firstPay == 8) << firstPay;
    EXPECT_TRUE(game.Engine->RunUntil([&] { return game.User().Coins == coinsBefore + firstPay; }, 300))
        << "the coins landed";

    // Time-out: the end screen offers a continue, bought with a simulated ad.
    auto* bonusEnd = WaitFor<BonusLevelEndUIForm>(game, 60 * 40);
    ASSERT_NE(bonusEnd, nullptr) << "the time ran out";
    EXPECT_EQ(game.Game()->GameState(), GameStatus::Lost);
    EXPECT_FLOAT_EQ(bonusEnd->case1Cg->Alpha, 1.0f) << "the offer";
    game.Engine->RunFor(1.5f);
    ASSERT_TRUE(game.RunUntilReal(RewardLoaded));
    game.Touch(bonusEnd->continueButton.Get(), 0.2f);
    ASSERT_TRUE(WatchAd(game, [&] { return game.User().bonusLevelContinued; })) << "the ad paid";
    ASSERT_TRUE(game.Engine->RunUntil([&] { return !bonusEnd->IsShow(); }, 120));
    EXPECT_EQ(game.Game()->GameState(), GameStatus::Start);
    EXPECT_NE(game.Form()->TimeText->GetText().find("0:20"), std::string::npos) << game.Form()->TimeText->GetText();

    // The continued run pays three times as much a tube.
    ASSERT_TRUE(game.Settle());
    const int totalBefore = game.User().bonusLevelTotalCoinNum;
    ASSERT_TRUE(player.FinishATube(game));
    const int thirdPay = game.User().bonusLevelTotalCoinNum - totalBefore;
    EXPECT_TRUE(thirdPay == 15 || thirdPay == 24) << thirdPay;

    // The second time-out shows the total with its plus; Close books the run.
    bonusEnd = WaitFor<BonusLevelEndUIForm>(game, 60 * 40);
    ASSERT_NE(bonusEnd, nullptr);
    const int total = game.User().bonusLevelTotalCoinNum;
    EXPECT_FLOAT_EQ(bonusEnd->case2Cg->Alpha, 1.0f) << "no second offer";
    EXPECT_EQ(bonusEnd->coinTotalNum->GetText(), "+" + std::to_string(total));
    EXPECT_TRUE(game.Shot("shop_real_bonus_total"));
    game.Engine->RunFor(1.5f);
    game.Touch(bonusEnd->quitButton2.Get(), 0.2f);
    EXPECT_EQ(game.User().todayBonusLevelFinisCount, 1) << "one run booked";
    game.Touch(bonusEnd->quitButton2.Get(), 0.2f);
    EXPECT_EQ(game.User().todayBonusLevelFinisCount, 1) << "a second tap books nothing more";
    auto* prompt = WaitFor<ReviewUIForm>(game, 300);
    ASSERT_NE(prompt, nullptr) << "the first run of the day asks for a rating";
    EXPECT_EQ(game.Game()->GameMode(), GameMode::Normal) << "a normal level under it";
    EXPECT_EQ(game.Form()->LevelText->args, std::vector<std::string>{"17"});
}

TEST(ShopRealGame, ARandomBuyTheSpecialPagePaletteTwoAndFreeCoinsByTouches) {
    RealGame game({720, 1280}, {{"Level", 12}, {"Coins", 700}, {"rewardLevelCount", 3}});
    game.UseSimulatedAds(RealGame::QuickAds(100, 1.0f));
    ASSERT_TRUE(game.StartAndAgree());
    game.Engine->RunFor(7.0f); // the start-up toast has landed
    ShopData& shop = game.Data()->ShopData();

    // The coin button opens the shop; a random skin at exactly its price leaves nothing.
    game.Touch(game.Form()->MoreCoin->GetComponent<eng::Button>(), 0.6f);
    auto* form = WaitFor<ShopUIForm>(game);
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->randomPipeSkinPrice(), 700);
    // The bottom buttons stay clear of the banner at the bottom of the screen.
    ADBannerUIForm* banner = game.UI()->GetUI<ADBannerUIForm>();
    ASSERT_TRUE(banner && banner->IsShow()) << "a banner shows";
    EXPECT_GT(Rows(form->RandomBuy.Get()).first, Rows(banner->strip.Get()).second);
    game.Touch(form->RandomBuy.Get(), 0.3f);
    EXPECT_EQ(game.User().Coins, 0);
    auto* claim = WaitFor<ClaimRewardUIForm>(game);
    ASSERT_NE(claim, nullptr);
    const int bought = claim->Data->ItemData->id;
    game.Engine->RunFor(1.6f);
    game.Touch(claim->ClaimBtn.Get(), 0.6f);
    EXPECT_EQ(shop.CurrentPipeSkinID(), bought);
    PipeSkinData* skin = shop.GetCurrentPipeSkinData();
    ASSERT_NE(skin, nullptr);
    eng::Sprite* worn = PipeManager::ResolveSprite(skin->PipeSprite);
    ASSERT_NE(worn, nullptr);
    EXPECT_EQ(game.Board()->PipeAt(0)->pipeImage->GetSprite(), worn) << "the board's tubes wear it";

    // Backgrounds: a drag to the special page hides the bottom buttons.
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.UI()->CurrentAbstractUIPanel() == form; }, 120));
    game.Touch(form->Btn_Backgrounds.Get(), 0.4f);
    EXPECT_FLOAT_EQ(form->bottomBtnsCg->Alpha, 1.0f);
    ShopScrollView* pager = form->BackgroundsCtrl->shopScrollView.Get();
    const eng::Vector2 middle = game.At(pager->viewport.Get());
    Drag(game, middle + eng::Vector2{200, 0}, middle - eng::Vector2{200, 0});
    game.Engine->RunFor(0.5f);
    EXPECT_EQ(pager->currentContentIndex, 1) << "on the special page";
    EXPECT_FLOAT_EQ(form->bottomBtnsCg->Alpha, 0.0f) << "the bottom buttons hide";
    EXPECT_TRUE(game.Shot("shop_real_special_backgrounds"));

    // Palette 2: its first colour takes two ads; chosen, it recolours the board.
    game.Touch(form->paletteBtn.Get(), 0.4f);
    PaletteItem* second = form->paletteSvCtrl->paletteItemDic.at(2).Get();
    ASSERT_NE(second, nullptr);
    game.Touch(second->itemButton.Get(), 0.6f);
    auto* palette = WaitFor<PaletteColorUIForm>(game);
    ASSERT_NE(palette, nullptr);
    PaletteColorItem* colour = palette->paletteColorItemList[0].Get();
    const auto* record = shop.GetPaletteColorData(2, 0);
    ASSERT_EQ(record->adRequire, 2);
    for (int ad = 1; ad <= 2; ++ad) {
        ASSERT_TRUE(game.RunUntilReal(RewardLoaded));
        game.Touch(colour->adUnlockButton.Get(), 0.2f);
        ASSERT_TRUE(WatchAd(game, [&] { return shop.GetPaletteColorData(2, 0)->adFinish == ad; })) << "ad " << ad;
        game.Engine->RunFor(0.3f);
        if (ad == 1) {
            EXPECT_EQ(colour->adUnlockText->GetText(), "1/2");
        }
    }
    ASSERT_TRUE(shop.GetPaletteColorData(2, 0)->unlocked);
    game.Touch(colour->itemButton.Get(), 0.3f);
    EXPECT_EQ((*shop.currentPaletteColorIds)[0].paletteId, 2) << "the colour chosen";
    EXPECT_EQ(game.Board()->colorList.colorList[0].color, record->color) << "the tubes recoloured";
    game.Touch(palette->backBtn.Get(), 0.5f);

    // Free coins: +200, then a 15:00 wait.
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.UI()->CurrentAbstractUIPanel() == form; }, 120));
    game.Touch(form->Btn_PipeSkins.Get(), 0.4f);
    EXPECT_EQ(form->getCoinText->GetText(), "+200");
    ASSERT_TRUE(game.RunUntilReal(RewardLoaded));
    const int coins = game.User().Coins;
    game.Touch(form->getCoinBtn.Get(), 0.2f);
    ASSERT_TRUE(WatchAd(game, [&] { return game.UI()->CurrentAbstractUIPanel() == form && !ADShowUIForm::Showing(); }));
    game.Engine->RunFor(2.5f);
    EXPECT_EQ(game.User().Coins, coins + 200);
    EXPECT_EQ(form->CoinAmount->GetText(), std::to_string(coins + 200));
    EXPECT_EQ(form->getCoinText->GetText(), "15:00") << "the next free coins wait the whole cool-down";
    EXPECT_TRUE(game.Shot("shop_real_free_coins"));
}

} // namespace
