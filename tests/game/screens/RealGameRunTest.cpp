// The game started as the binary starts it and played by touches alone: a normal level won on
// the game screen, the end screen's coins flying into its counter and its fireworks over its
// cover, Next and the next level; the undo, extra-tube and tap props spent from their buttons; a
// prop bought with coins in its pop-up; a banner arriving mid-level. The first three run on a
// 9:16 phone, a taller one with a notch and a home bar, a 3:4 tablet and a 21:9 phone with insets.
#include <algorithm>
#include <set>

#include "engine/fx/ParticleSystem.h"
#include "game/Handler/CoinHandler.h"
#include "game/Handler/FireworkHandler.h"
#include "game/UI/AddPipeBtn.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/TapBtn.h"
#include "game/UI/UIForms/ADShowUIForm.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/PropsBuyUIForm.h"
#include "game/UI/UndoBtn.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::LevelIds;
using realgame::RealGame;
using UI::UIForms::PropsBuyUIForm;

struct Shape {
    eng::Vector2 Size;
    float SafeTop, SafeBottom;
    const char* Name;
};
const Shape kShapes[] = {
    {{1080, 1920}, 0, 0, "1080x1920"},
    {{720, 1600}, 80, 40, "720x1600_inset"},
    {{1200, 1600}, 0, 0, "3x4"},
    {{1080, 2520}, 100, 60, "21x9_inset"},
};

// A player twelve levels in, with a gift bar well below full and more-coins offers still two
// wins away, so the end screen shows Next alone; no special or bonus level is due.
nlohmann::json Player(int coins) {
    return {{"Level", 12},          {"Coins", coins},         {"GiftPercent", 0.2},
            {"rewardLevelCount", 3}, {"specialLevelCountDown", 1}, {"bonusLevelCountDown", 5}};
}

int TextInt(const eng::Text* text) { return std::stoi(text->GetText()); }

eng::Vector2 ScreenOf(eng::Transform* t) {
    eng::Vector3 w = t->Position();
    return eng::Canvas::Of(t->GetSceneObject())->WorldToScreen({w.x, w.y});
}

// The firework effect's shared instance, once a burst has made it.
eng::ParticleSystem* Firework() {
    eng::SceneObject* particles = ParticleManager::I().ParticlesObject();
    for (size_t i = 0; particles && i < particles->GetTransform()->ChildCount(); ++i) {
        eng::SceneObject* o = particles->GetTransform()->GetChild(i)->GetSceneObject();
        if (o->Name() == "Firework" && o->ActiveSelf())
            return o->GetComponent<eng::ParticleSystem>();
    }
    return nullptr;
}

// In the frame's draw order a burst comes after the end screen's dark cover (so the cover does
// not dim it) and before the screen's own title.
void ExpectDrawnBetweenCoverAndScreen(RealGame& game, eng::ParticleSystem& firework, EndScreenUIForm& end) {
    eng::UIRenderer renderer;
    eng::DrawList list;
    renderer.Build(game.Engine->GetScene(), list);
    const auto& items = renderer.Collected().Items();
    auto at = [&](eng::SceneObject* object) {
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].Target && items[i].Target->GetSceneObject() == object && items[i].Visible)
                return static_cast<int>(i);
        return -1;
    };
    int cover = at(end.darkCanvas->GetSceneObject());
    int burst = at(firework.GetSceneObject());
    int title = at(end.victoryText->GetSceneObject());
    ASSERT_GE(cover, 0);
    ASSERT_GE(burst, 0) << "the burst is drawn";
    ASSERT_GE(title, 0);
    EXPECT_GT(burst, cover) << "over the dark cover";
    EXPECT_LT(burst, title) << "behind the end screen";
}

TEST(RealGameRun, ALevelWonByTouchesPaysItsCoinsIntoTheCounterAndNextShowsTheNextLevel) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.Name);
        RealGame game(shape.Size, Player(100), shape.SafeTop, shape.SafeBottom);
        ASSERT_TRUE(game.StartAndAgree());
        GameUIForm* form = game.Form();
        EXPECT_EQ(form->LevelText->args, std::vector<std::string>{"12"});
        EXPECT_EQ(form->CoinNumText->GetText(), "100");
        EXPECT_EQ(game.Board()->PipesToIntArr(), LevelIds(12)) << "the board holds level 12";
        EXPECT_TRUE(game.Shot(std::string("real_game_rest_") + shape.Name));

        // The stored solution, tube by tube; the first pour caught while the tube tilts.
        ASSERT_TRUE(game.PlayToEndScreen([&](size_t move) {
            if (move != 0)
                return;
            game.Engine->RunFor(0.35f);
            EXPECT_FALSE(game.Board()->CheckCanUseTool()) << "the first pour is running";
            EXPECT_EQ(game.Game()->MoveStackCount(), 1) << "a touch on each tube poured";
            EXPECT_TRUE(game.Shot(std::string("real_game_mid_pour_") + shape.Name));
        })) << "the last pour wins and the end screen opens";
        EndScreenUIForm* end = game.UI()->GetUI<EndScreenUIForm>();
        EXPECT_EQ(game.User().Level, 13);
        const int paid = end->coinsToAdd;
        EXPECT_GE(paid, 15);
        EXPECT_LE(paid, 25);
        EXPECT_TRUE(FireworkHandler::I().IsPlaying());

        // Frame by frame through the flight: the balance is paid once, the counter counts up
        // once from the old balance to the new, and the coins are seen reaching its coin.
        CoinHandler* coins = nullptr;
        std::set<eng::SceneObject*> near;
        int arrivals = 0, shown = 100;
        bool flyingShot = false, fireworkShot = false;
        int firstFirework = -1, flightStart = -1;
        for (int frame = 0; frame < 60 * 4; ++frame) {
            game.Engine->RunFrames(1);
            ASSERT_EQ(game.User().Coins, 100 + paid) << "frame " << frame;
            int text = TextInt(end->CoinBar_Text.Get());
            EXPECT_GE(text, shown) << "the counter never counts down";
            EXPECT_LE(text, 100 + paid);
            shown = text;
            if (!coins)
                coins = CoinHandler::I();
            // Where the counter's coin is drawn now (the screen fits its safe area on its first frame).
            const eng::Vector2 counterCoin = ScreenOf(end->CoinBar_Coin.Get());
            int flying = 0;
            std::set<eng::SceneObject*> nowNear;
            for (size_t i = 0; coins && i < coins->GetTransform()->ChildCount(); ++i) {
                eng::Transform* c = coins->GetTransform()->GetChild(i);
                bool active = c->GetSceneObject()->ActiveSelf();
                if (!active) {
                    if (near.count(c->GetSceneObject()))
                        ++arrivals; // it shrank away on the counter
                    continue;
                }
                if (c->GetSceneObject()->Name() != "Coin")
                    continue;
                ++flying;
                if ((ScreenOf(c) - counterCoin).Magnitude() < 0.05f * shape.Size.x)
                    nowNear.insert(c->GetSceneObject());
            }
            near = nowNear;
            if (flying > 0 && flightStart < 0)
                flightStart = frame;
            if (!flyingShot && flightStart >= 0 && frame == flightStart + 40) {
                // 0.67 s in: the coins have popped out and are on their way up.
                flyingShot = true;
                EXPECT_GE(flying, 20);
                EXPECT_EQ(text, 100) << "the counter waits while the coins fly";
                EXPECT_TRUE(game.Shot(std::string("real_end_coins_flying_") + shape.Name));
            }
            if (eng::ParticleSystem* firework = Firework(); firework && firework->ParticleCount() > 0) {
                if (firstFirework < 0)
                    firstFirework = frame;
                if (!fireworkShot && frame == firstFirework + 20) {
                    fireworkShot = true;
                    ExpectDrawnBetweenCoverAndScreen(game, *firework, *end);
                    EXPECT_TRUE(game.Shot(std::string("real_end_fireworks_") + shape.Name));
                }
            }
        }
        EXPECT_TRUE(flyingShot) << "the coins flew";
        EXPECT_TRUE(fireworkShot) << "a firework burst behind the screen";
        EXPECT_NEAR(firstFirework / 60.0f, FireworkHandler::Interval, 0.1f) << "the first burst 2 s in";
        EXPECT_EQ(arrivals, EndScreenUIForm::FlyingCoins) << "every coin landed on the counter's coin";
        EXPECT_EQ(TextInt(end->CoinBar_Text.Get()), 100 + paid);
        EXPECT_EQ(game.User().Coins, 100 + paid);
        ASSERT_TRUE(end->Case_3->Interactable) << "a bar below full and offers still due: Next alone";

        game.Touch(end->Case_3_Claim.Get(), 0.6f);
        ASSERT_TRUE(game.Settle());
        EXPECT_FALSE(end->IsShow()) << "the end screen has closed";
        EXPECT_FALSE(FireworkHandler::I().IsPlaying());
        if (eng::ParticleSystem* firework = Firework()) {
            for (eng::ParticleSystem* part : firework->GetComponentsInChildren<eng::ParticleSystem>(true))
                EXPECT_EQ(part->ParticleCount(), 0) << "no sparks left over the next level";
        }
        EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), form) << "the game screen is on top again";
        EXPECT_EQ(form->LevelText->args, std::vector<std::string>{"13"});
        EXPECT_EQ(game.Board()->PipesToIntArr(), LevelIds(13)) << "the board holds level 13";
        EXPECT_EQ(form->CoinNumText->GetText(), std::to_string(100 + paid));
        EXPECT_TRUE(game.Shot(std::string("real_game_next_level_") + shape.Name));
    }
}

// The colours of tube `tube` (from 0) of a level's ids, top first, without the empty slots.
std::vector<int> TubeColours(const std::vector<int>& ids, int tube) {
    std::vector<int> out;
    for (int i = tube * 4; i < tube * 4 + 4; ++i)
        if (ids[static_cast<size_t>(i)] != 0)
            out.push_back(ids[static_cast<size_t>(i)]);
    return out;
}

TEST(RealGameRun, TheUndoExtraTubeAndTapPropsSpendTheirStocksFromTheirButtons) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.Name);
        nlohmann::json player = Player(100);
        player["Undo"] = 2;
        player["AddPipe"] = 1;
        player["Tap"] = 1;
        RealGame game(shape.Size, player, shape.SafeTop, shape.SafeBottom);
        ASSERT_TRUE(game.StartAndAgree());
        GameUIForm* form = game.Form();
        EXPECT_EQ(form->UndoBtn->txt->GetText(), "2");
        EXPECT_EQ(form->AddPipeBtn->txt->GetText(), "1");
        EXPECT_EQ(form->TapBtn->txt->GetText(), "1");
        const std::vector<int> start = game.Board()->PipesToIntArr();

        // Undo: a pour by touches, taken back by the button.
        std::vector<int> path = game.Data()->LevelData().hintPath;
        game.TapPipe(path[0] - 1);
        game.TapPipe(path[1] - 1);
        ASSERT_TRUE(game.Settle());
        ASSERT_EQ(game.Game()->MoveStackCount(), 1);
        ASSERT_NE(game.Board()->PipesToIntArr(), start);
        game.Touch(form->UndoBtn.Get());
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(game.Game()->MoveStackCount(), 0);
        EXPECT_EQ(game.Board()->PipesToIntArr(), start) << "the pour went back where it came from";
        EXPECT_EQ(game.User().Undo, 1);
        EXPECT_EQ(form->UndoBtn->txt->GetText(), "1");

        // The extra tube: one more, empty tube, and the last unit of stock.
        const int tubes = game.Board()->PipeCount();
        game.Touch(form->AddPipeBtn.Get(), 0.5f);
        ASSERT_TRUE(game.Settle());
        ASSERT_EQ(game.Board()->PipeCount(), tubes + 1);
        Pipe* extra = game.Board()->PipeAt(tubes);
        ASSERT_NE(extra, nullptr);
        EXPECT_EQ(extra->GetTotalCount(), 0);
        EXPECT_EQ(game.User().AddPipe, 0);
        EXPECT_EQ(form->AddPipeBtn->txt->GetText(), "AD");

        // The tap: armed by its button, it pours tube 1's bottom run into the extra tube.
        game.Touch(form->TapBtn.Get());
        EXPECT_TRUE(game.Board()->TapShow());
        EXPECT_EQ(game.User().Tap, 0);
        EXPECT_EQ(form->TapBtn->txt->GetText(), "-");
        std::vector<int> source = TubeColours(start, 0);
        ASSERT_FALSE(source.empty());
        int bottom = source.back();
        int run = 0;
        for (auto it = source.rbegin(); it != source.rend() && *it == bottom; ++it)
            ++run;
        game.TapPipe(0);
        game.TapPipe(tubes);
        ASSERT_TRUE(game.Settle());
        EXPECT_EQ(extra->GetTotalCount(), run);
        EXPECT_EQ(extra->TopType(), bottom) << "the bottom run came out";
        EXPECT_FALSE(game.Board()->TapShow()) << "one pour per tap";
        EXPECT_EQ(form->TapBtn->txt->GetText(), "AD");

        // The stocks as the save files hold them once the game loses focus.
        game.Engine->PostApplicationFocus(false);
        game.Engine->RunFrames(2);
        eng::SaveFileStore saves(game.Folder / "saves");
        std::optional<nlohmann::json> saved = saves.Load("UserData.es3", "UserData");
        ASSERT_TRUE(saved);
        EXPECT_EQ((*saved)["Undo"], 1);
        EXPECT_EQ((*saved)["AddPipe"], 0);
        EXPECT_EQ((*saved)["Tap"], 0);
        game.Engine->PostApplicationFocus(true);
    }
}

TEST(RealGameRun, APropWithoutStockIsBoughtWithCoinsInItsPopUp) {
    for (const Shape& shape : kShapes) {
        SCOPED_TRACE(shape.Name);
        nlohmann::json player = Player(1000);
        player["Tap"] = 0;
        RealGame game(shape.Size, player, shape.SafeTop, shape.SafeBottom);
        ASSERT_TRUE(game.StartAndAgree());
        GameUIForm* form = game.Form();
        EXPECT_EQ(form->TapBtn->txt->GetText(), "AD");

        game.Touch(form->TapBtn.Get(), 0.5f);
        auto* buy = game.UI()->GetUI<PropsBuyUIForm>();
        ASSERT_NE(buy, nullptr);
        ASSERT_TRUE(buy->IsShow());
        EXPECT_FALSE(game.Board()->TapShow()) << "no stock, nothing armed";
        EXPECT_EQ(buy->uiType, PropsBuyUIType::Tap);
        EXPECT_EQ(buy->caseTap->Alpha, 1.0f);
        EXPECT_EQ(buy->caseUndo->Alpha + buy->caseAddPipe->Alpha + buy->caseShowAnswer->Alpha, 0.0f);
        EXPECT_EQ(buy->coinNum->GetText(), "1000");
        EXPECT_TRUE(game.Shot(std::string("real_props_buy_") + shape.Name));

        game.Touch(buy->buyButton.Get(), 0.6f);
        EXPECT_FALSE(buy->IsShow()) << "the pop-up closed";
        EXPECT_EQ(game.User().Coins, 200);
        EXPECT_EQ(game.User().Tap, 2);
        EXPECT_EQ(form->TapBtn->txt->GetText(), "2");
        EXPECT_EQ(form->CoinNumText->GetText(), "200");
        EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), form);

        // The bought tap works at once from the same button.
        game.Touch(form->TapBtn.Get());
        EXPECT_TRUE(game.Board()->TapShow());
        EXPECT_EQ(game.User().Tap, 1);
    }
}

// Fault mended: the banner advertisement arriving mid-level locked every touch while it faded
// in, so the player's taps on the tubes went nowhere for a fifth of a second.
TEST(RealGameRun, ABannerArrivingMidLevelDoesNotSwallowTheTouchesOnTheTubes) {
    RealGame game({1080, 1920}, Player(100));
    ASSERT_TRUE(game.StartAndAgree());
    ADBannerUIForm::ShowStrip(150); // as the ad library's banner callback does
    game.Engine->RunFrames(1);
    ASSERT_NE(game.UI()->GetUI<ADBannerUIForm>(), nullptr);
    std::vector<int> path = game.Data()->LevelData().hintPath;
    game.TapPipe(path[0] - 1);
    EXPECT_EQ(game.Board()->PipeAt(path[0] - 1)->status, PipeStatusEnum::Selected) << "the tap lifted the tube";
    game.TapPipe(path[1] - 1);
    ASSERT_TRUE(game.Settle());
    EXPECT_EQ(game.Game()->MoveStackCount(), 1) << "and the next one poured";
}

} // namespace
