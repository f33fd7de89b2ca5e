// The level flow of the started game played by touches: the ways out of the side modes when the
// screen that should follow a level end or a time-out cannot open.
#include <optional>

#include "engine/scene/TemplateRegistry.h"
#include "game/GamePlay/PipeStatusEnum.h"
#include "engine/ui/CanvasGroup.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/BonusLevelHintUIForm.h"
#include "tests/support/RealGame.h"

namespace {

using realgame::RealGame;

// Takes the templates at `paths` out of the registry for one test and puts them back after it:
// a build where those screens are missing.
struct WithoutTemplates {
    std::vector<std::pair<std::string, eng::TemplateBuilder>> Kept;
    explicit WithoutTemplates(std::initializer_list<const char*> paths) {
        auto& registry = eng::TemplateRegistry::Instance();
        for (const char* path : paths)
            if (const eng::TemplateBuilder* builder = registry.Find(path)) {
                Kept.emplace_back(path, *builder);
                registry.Unregister(path);
            }
    }
    ~WithoutTemplates() {
        for (auto& [path, builder] : Kept)
            eng::TemplateRegistry::Instance().Register(path, builder);
    }
};

// Tries tube pairs by touch until one pours; false when none does.
bool PourAnything(RealGame& game) {
    const int before = game.Game()->MoveStackCount();
    const int n = static_cast<int>(game.Board()->Pipes.size());
    for (int from = 0; from < n; ++from)
        for (int to = 0; to < n; ++to) {
            if (from == to || !game.Settle())
                continue;
            game.TapPipe(from);
            if (game.Board()->PipeAt(from)->status != PipeStatusEnum::Selected)
                continue;
            game.TapPipe(to);
            game.Settle();
            if (game.Game()->MoveStackCount() > before)
                return true;
            if (Pipe* lifted = game.Board()->SelectedPipe.Get())
                game.TapPipe(lifted->ID);
        }
    return false;
}

TEST(LevelFlowRun, ABonusRunWhoseTimeOutFollowUpCannotOpenEndsBackOnTheNormalLevel) {
    // One win away from a bonus run, with a short clock.
    RealGame game({720, 1280}, {{"Level", 16},
                                {"Coins", 100},
                                {"GiftPercent", 0.2},
                                {"rewardLevelCount", 3},
                                {"specialLevelCountDown", 1},
                                {"bonusLevelCountDown", 1},
                                {"bonusLevelTime", 3}});
    ASSERT_TRUE(game.StartAndAgree());
    // The run's end screen is taken out once the game has registered its screens.
    WithoutTemplates missing{"UI/BonusLevelEndUIForm"};
    ASSERT_TRUE(game.PlayToEndScreen());
    EndScreenUIForm* end = game.UI()->GetUI<EndScreenUIForm>();
    game.Engine->RunFor(4.5f);
    ASSERT_TRUE(end->Case_3->Interactable);
    game.Touch(end->Case_3_Claim.Get(), 0.6f);
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(game.Game()->GameMode(), GameMode::BonusLevel) << "Next started the bonus run";
    // Its announcement's Continue leads into it.
    auto* hint = game.UI()->GetUI<BonusLevelHintUIForm>();
    ASSERT_NE(hint, nullptr);
    game.Engine->RunFor(2.5f);
    game.Touch(hint->continueButton.Get(), 1.0f);
    ASSERT_TRUE(game.Settle());
    ASSERT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form()) << "the run's board is in front";

    ASSERT_TRUE(game.ToastsGone()) << "the win's achievement toast has gone from over the board";
    ASSERT_TRUE(PourAnything(game)) << "a pour starts the run's clock";
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.Game()->GameState() == GameStatus::Lost; }, 60 * 6))
        << "the clock ran out";
    ASSERT_TRUE(game.Engine->RunUntil([&] { return game.Game()->GameMode() == GameMode::Normal; }, 60 * 6))
        << "the time-out banner's follow-up could not open: the player is back on the normal level";
    ASSERT_TRUE(game.Settle());
    game.Engine->RunFor(1.0f);
    EXPECT_TRUE(game.Log.Contains("BonusLevelEndUIForm cannot open"));
    EXPECT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form()) << "on the game screen";
    EXPECT_EQ(game.Form()->LevelText->args, std::vector<std::string>{"17"});
    EXPECT_EQ(game.Game()->GameState(), GameStatus::Start);
    EXPECT_EQ(eng::CanvasGroup::AlphaAt(game.Board()->GetSceneObject()), 1.0f);

    // The level plays on, and no pour times out any more.
    ASSERT_TRUE(PourAnything(game));
    game.Engine->RunFor(5.0f);
    EXPECT_EQ(game.Game()->GameMode(), GameMode::Normal);
    EXPECT_EQ(game.Game()->GameState(), GameStatus::Start);
    EXPECT_TRUE(game.Shot("flow_bonus_timeout_back_on_level_17"));
}

} // namespace
