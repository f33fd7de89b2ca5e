// The in-level screens played headless through real touches: a normal level won on the game
// screen, the end screen paying its coins into the counter, Next and the next level; the props
// used from their buttons; a prop bought with coins; and the faults a double tap or a cut
// flight used to cause.
#include "game/Data/SpecialLevelData.h"
#include "game/EndScreen/GiftCtrl.h"
#include "game/Handler/CoinHandler.h"
#include "game/Handler/FireworkHandler.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "game/UI/UndoBtn.h"
#include "tests/game/screens/ScreenWorld.h"

namespace {

using UI::UIForms::PropsBuyUIForm;

// stoi reads the leading number and stops at the first other character, so "1,200" would give 1.
// Text with no leading number, such as the "-" of an armed tap button, makes it throw.
int TextInt(eng::Text* text) { return std::stoi(text->GetText()); }

TEST(ScreenFlow, ANormalLevelWonOnTheGameScreenPaysItsCoinsAndNextStartsTheNextLevel) {
    // No special level is due after this win (its announcement would open over the next level).
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) {
        // A known balance makes the payout easy to follow: if 18 coins are paid, the saved balance
        // is 118 at once, while the counter reads 100 until the flight has brought it up to 118.
        u.Coins = 100;
        u.specialLevelCountDown = 1;
    });
    // ASSERT leaves the test here on a null form, whereas EXPECT would go on and dereference it.
    ASSERT_NE(world.Form, nullptr);
    EXPECT_TRUE(world.Shot("game_rest_1080x1920"));
    EXPECT_EQ(world.Game->Starts, 1) << "the screen's entry starts the player's level";

    // Mid-pour: a first move of the solution, caught while the tube tilts.
    std::vector<int> path = world.Data->LevelData().hintPath;
    // Guards the two indexed reads below. The path counts tubes from 1 and TapPipe from 0, hence
    // the minus one: an entry of 3 taps tube 2.
    ASSERT_GE(path.size(), 2u);
    world.TapPipe(path[0] - 1);
    world.TapPipe(path[1] - 1);
    // Short enough to stop inside the pour; after a longer run the board could be at rest and the
    // next check would fail.
    world.Engine->RunFor(0.35f);
    EXPECT_FALSE(world.Board()->CheckCanUseTool()) << "a pour is running";
    EXPECT_TRUE(world.Shot("game_mid_pour_1080x1920"));

    world.PlaySolution();
    ASSERT_TRUE(world.Engine->RunUntil([&] { return world.UI()->GetUI<EndScreenUIForm>() != nullptr; }, 600));
    EndScreenUIForm* end = world.UI()->GetUI<EndScreenUIForm>();
    EXPECT_EQ(world.User().Level, 13);
    // The amount may be any value from 15 to 25, so it is read once from the screen and then
    // serves as the exact figure for the balance and the counter.
    int paid = end->coinsToAdd;
    EXPECT_GE(paid, 15);
    EXPECT_LE(paid, 25);
    EXPECT_EQ(world.User().Coins, 100 + paid) << "the level's coins are paid when the screen shows";
    EXPECT_EQ(TextInt(end->CoinBar_Text.Get()), 100) << "the counter still shows the old balance";

    // The flight: 25 coins leave at 1.0 s and the first lands on the counter's coin about 1 s later.
    world.Engine->RunFor(1.55f);
    CoinHandler* coins = CoinHandler::I();
    ASSERT_NE(coins, nullptr);
    EXPECT_TRUE(world.Shot("end_coins_flying_1080x1920"));
    eng::Vector3 target = end->CoinBar_Coin->Position();
    int landed = 0;
    for (size_t i = 0; i < coins->GetTransform()->ChildCount(); ++i) {
        eng::Transform* c = coins->GetTransform()->GetChild(i);
        // A coin counts as landed when it is active and less than 1 unit from the counter's coin.
        // The active check keeps out hidden children that happen to rest there.
        if (c->GetSceneObject()->ActiveSelf() && (c->Position() - target).Magnitude() < 1.0f)
            ++landed;
    }
    EXPECT_GT(landed, 0) << "coins sit on the counter's coin as they arrive";
    EXPECT_TRUE(FireworkHandler::I().IsPlaying());

    world.Engine->RunFor(0.9f);
    EXPECT_TRUE(world.Shot("end_gift_fireworks_1080x1920"));
    world.Engine->RunFor(1.1f);
    EXPECT_EQ(TextInt(end->CoinBar_Text.Get()), 100 + paid) << "the counter has counted up to the new balance";
    EXPECT_TRUE(end->Case_3->Interactable) << "a bar below full and a more-coins count above 0: Next alone";

    world.Touch(end->Case_3_Claim.Get(), 0.5f);
    EXPECT_EQ(world.Game->Starts, 2);
    EXPECT_FALSE(end->IsShow()) << "the end screen has closed";
    EXPECT_FALSE(FireworkHandler::I().IsPlaying());
    EXPECT_EQ(world.UI()->CurrentAbstractUIPanel(), world.Form) << "the next level is on the game screen";
    // Compares the argument given to the caption, not the finished text, so the wording around the
    // number does not matter.
    EXPECT_EQ(world.Form->LevelText->args, std::vector<std::string>{"13"});
}

TEST(ScreenFlow, TheUndoExtraTubeAndTapPropsWorkFromTheirButtonsAndSpendTheirStocks) {
    ScreenWorld world({1080, 1920}, 12);
    // A reference, so later reads see the live stocks, while the ints copied below keep the
    // starting values. The checks are relative and hold for any starting stock above 0.
    UserData& user = world.User();
    int undo = user.Undo, addPipe = user.AddPipe, tap = user.Tap;
    ASSERT_GT(undo, 0);
    ASSERT_GT(addPipe, 0);
    ASSERT_GT(tap, 0);
    std::vector<int> path = world.Data->LevelData().hintPath;
    world.TapPipe(path[0] - 1);
    world.TapPipe(path[1] - 1);
    // The pour must end first: the board refuses tools while one is running, and the undo needs a
    // finished move to take back.
    ASSERT_TRUE(world.Settle());
    ASSERT_EQ(world.Game->MoveStackCount(), 1);
    std::vector<int> poured = world.Board()->PipesToIntArr();

    world.Touch(world.Form->UndoBtn.Get());
    EXPECT_EQ(world.Game->MoveStackCount(), 0);
    EXPECT_EQ(user.Undo, undo - 1);
    EXPECT_EQ(world.Form->UndoBtn->txt->GetText(), std::to_string(undo - 1));
    EXPECT_NE(world.Board()->PipesToIntArr(), poured) << "the pour was taken back";
    EXPECT_TRUE(world.Game->IsToolUsed());

    int tubes = world.Board()->PipeCount();
    world.Touch(world.Form->AddPipeBtn.Get(), 0.5f);
    EXPECT_EQ(user.AddPipe, addPipe - 1);
    EXPECT_EQ(world.Game->PipeAddCount(), 1);
    EXPECT_EQ(world.Board()->PipeCount(), tubes + 1) << "the first use makes the extra tube";

    world.Touch(world.Form->TapBtn.Get());
    EXPECT_TRUE(world.Board()->TapShow());
    // The unit is taken when the prop is armed, not when a tube is tapped: a stock of 3 goes to 2
    // here and back to 3 on the second press.
    EXPECT_EQ(user.Tap, tap - 1);
    EXPECT_EQ(world.Form->TapBtn->txt->GetText(), "-");
    world.Touch(world.Form->TapBtn.Get());
    EXPECT_FALSE(world.Board()->TapShow()) << "a second press disarms it";
    EXPECT_EQ(user.Tap, tap) << "and gives the unit back";
    EXPECT_TRUE(world.Game->IsToolUsed()) << "the undo and the extra tube still count as props used";
}

TEST(ScreenFlow, APropWithoutStockIsBoughtWithCoinsInItsPopUp) {
    for (eng::Vector2 screen : {eng::Vector2{1080, 1920}, eng::Vector2{720, 1600}}) {
        bool narrow = screen.x < 1000;
        ScreenWorld world(screen, 12, [](UserData& u) {
            // An empty stock makes the button open the pop-up instead of adding a tube.
            u.AddPipe = 0;
            u.Coins = 800;
        }, narrow ? 80.0f : 0.0f, narrow ? 40.0f : 0.0f);
        world.Touch(world.Form->AddPipeBtn.Get(), 0.5f);
        auto* buy = world.UI()->GetUI<PropsBuyUIForm>();
        ASSERT_NE(buy, nullptr);
        EXPECT_TRUE(buy->CanInteract());
        EXPECT_EQ(buy->uiType, PropsBuyUIType::AddPipe);
        EXPECT_EQ(buy->caseAddPipe->Alpha, 1.0f);
        EXPECT_EQ(buy->coinNum->GetText(), "800");
        EXPECT_TRUE(world.Shot(std::string("props_buy_") + (narrow ? "720x1600_inset" : "1080x1920")));

        world.Touch(buy->buyButton.Get(), 0.5f);
        EXPECT_EQ(world.User().Coins, 0) << "exactly 800 coins buy the pack";
        EXPECT_EQ(world.User().AddPipe, 1);
        EXPECT_EQ(world.Form->AddPipeBtn->txt->GetText(), "1");
        EXPECT_FALSE(buy->IsShow());
        // The 1 is the number of the prop type as the recorder writes it, not the quantity bought.
        EXPECT_EQ(world.Analytics->Events.back(), "OnPropBuy 1");
    }
}

// Fault mended: between the first press of Next and the screen's exit, a second press started
// another level (and a second Collect paid twice).
TEST(ScreenFlow, ADoubleTapOnAScreenThatIsLeavingDoesNothing) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.specialLevelCountDown = 1; });
    world.Game->LevelWin();
    world.Engine->RunFor(3.5f);
    EndScreenUIForm* end = world.UI()->GetUI<EndScreenUIForm>();
    ASSERT_NE(end, nullptr);
    int starts = world.Game->Starts;
    // Two presses with no frame run between them, so the second arrives before the screen has had
    // time to leave.
    end->Case_3_Claim->Press();
    end->Case_3_Claim->Press();
    world.Engine->RunFor(0.5f);
    EXPECT_EQ(world.Game->Starts, starts + 1);

    world.User().AddPipe = 0;
    // Enough for two packs at 800. One purchase leaves 1200 and two would leave 400; with just 800
    // coins, the lack of money would hide a second purchase.
    world.User().Coins = 2000;
    world.Touch(world.Form->AddPipeBtn.Get(), 0.5f);
    auto* buy = world.UI()->GetUI<PropsBuyUIForm>();
    ASSERT_NE(buy, nullptr);
    buy->buyButton->Press();
    buy->buyButton->Press();
    world.Engine->RunFor(0.5f);
    EXPECT_EQ(world.User().Coins, 1200) << "one purchase";
    EXPECT_EQ(world.User().AddPipe, 1);
}

// Fault mended: coins of a burst that adds them were lost when the burst was cut short, and the
// end screen's payout must not depend on its flight.
TEST(ScreenFlow, CoinsArePaidOncePerPayoutWhateverHappensToTheFlight) {
    ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.Coins = 0; });
    world.Game->LevelWin();
    world.Engine->RunFor(1.2f);
    EndScreenUIForm* end = world.UI()->GetUI<EndScreenUIForm>();
    ASSERT_NE(end, nullptr);
    int paid = end->coinsToAdd;
    world.UI()->Back();
    // Runs well past the flight, so that a late second payment would show in the balance.
    world.Engine->RunFor(3.0f);
    EXPECT_EQ(world.User().Coins, paid) << "closing mid-flight neither loses nor repeats the payout";

    CoinHandler* coins = CoinHandler::I();
    ASSERT_NE(coins, nullptr);
    int before = world.User().Coins;
    eng::Sequence burst = coins->GenerateCoins(20, {0, 0, 0}, nullptr, true);
    world.Engine->RunFor(1.1f);
    int arrived = world.User().Coins - before;
    EXPECT_GT(arrived, 0);
    EXPECT_LT(arrived, 20) << "some coins are still flying";
    // Cuts the burst while coins are in the air. If 7 had arrived, the other 13 must be credited
    // by the time two more frames have run.
    burst.Kill(false);
    world.Engine->RunFrames(2);
    EXPECT_EQ(world.User().Coins, before + 20) << "the burst pays its 20 coins once, even cut short";
    world.Engine->RunFor(1.0f);
    EXPECT_EQ(world.User().Coins, before + 20);
}

// In a special level the extra tube grows to the level's own size for it, not to the board's
// largest tube; a level whose file already fills the extra tube's place refuses the prop.
TEST(ScreenFlow, TheExtraTubeOfASpecialLevelFollowsTheLevelsOwnLimit) {
    struct Case {
        const char* name;
        // One run of entries per tube, 6 + 6 + 6 = 18. The second case has two more, which fill an
        // extra tube of size 2.
        std::vector<int> ids;
        // Presses made, presses that took effect, and units spent. In the first case the third
        // press is refused, so a stock of 5 ends at 3.
        int presses, added, spent;
        const char* toast;
    };
    const Case cases[] = {
        {"limit 2 among tubes of 6", {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2}, 3, 2, 2,
         "This tube can't get any bigger"},
        {"a pre-filled extra tube", {0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 2, 2, 2, 2, 2, 2, 0, 2}, 1, 0, 0,
         "This level already has its extra tube"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScreenWorld world({1080, 1920}, 12, [](UserData& u) { u.AddPipe = 5; });
        ASSERT_TRUE(world.Data->ReadSpecialLevel(1));
        // A cast to a reference throws if the loaded level is of another type. The edits below
        // change the loaded record itself, so Init and the board setup come after them.
        auto& record = dynamic_cast<SpecialLevelData&>(world.Data->LevelData());
        record.ids = c.ids;
        record.pipesMaxVolume = {6, 6, 6};
        record.pipesProperty.clear();
        record.pipesOriginPosX = {-300, 0, 300};
        record.pipesOriginPosY = {200, 200, 200};
        // Set well below the tubes' 6, so that a tube grown to the wrong limit would be noticed.
        record.addPipeMaxVolume = 2;
        record.addPipePosX = 0;
        record.addPipePosY = -500;
        record.Init();
        world.Game->Mode = GameMode::SpecialLevel;
        world.Board()->Init();
        world.Board()->InitSpecialLevelPipes(&record);
        world.Form->SetUICG(GameMode::SpecialLevel);
        world.Engine->RunFrames(2);
        const int tubes = world.Board()->PipeCount();
        for (int i = 0; i < c.presses; ++i)
            world.Touch(world.Form->AddPipeBtn.Get(), 0.3f);
        EXPECT_EQ(world.Game->PipeAddCount(), c.added);
        EXPECT_EQ(world.User().AddPipe, 5 - c.spent);
        // Two uses still add one tube: the first creates it and the second enlarges it. Indices
        // start at 0, so the new tube sits at index `tubes`.
        EXPECT_EQ(world.Board()->PipeCount(), tubes + (c.added > 0 ? 1 : 0));
        if (c.added > 0) {
            EXPECT_EQ(world.Board()->PipeAt(tubes)->maxVolume, 2);
        }
        // back() on an empty list is undefined, so the test stops here if no toast was shown.
        ASSERT_FALSE(world.Toasts.empty());
        EXPECT_EQ(world.Toasts.back(), c.toast);
    }
}

} // namespace
