// The game as its binary starts it, headless: two levels played by touches through their end
// screens, and what the events file in the data folder shows of start-up, the level starts, the
// wins and the level ends.
#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "game/Service/IFirebaseService.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "tests/support/RealGame.h"

namespace {

struct Line {
    int64_t Seq = 0;
    int64_t Ms = 0;
    std::string Name;
    std::vector<std::pair<std::string, std::string>> Params;
};

std::vector<Line> ReadEvents(const std::filesystem::path& path) {
    std::vector<Line> lines;
    std::ifstream in(path);
    for (std::string text; std::getline(in, text);) {
        nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
        EXPECT_EQ(j.begin().key(), "seq") << "members in their order: " << text;
        Line line{j.at("seq").get<int64_t>(), j.at("ms").get<int64_t>(), j.at("name").get<std::string>(), {}};
        EXPECT_EQ(j.at("type"), "event");
        for (const auto& pair : j.at("params"))
            line.Params.emplace_back(pair.at(0).get<std::string>(), pair.at(1).get<std::string>());
        lines.push_back(std::move(line));
    }
    return lines;
}

// Where `name` first appears at or after `from`; the end when it does not.
size_t Find(const std::vector<Line>& lines, const std::string& name, size_t from = 0) {
    for (size_t i = from; i < lines.size(); ++i)
        if (lines[i].Name == name)
            return i;
    return lines.size();
}

// The end screen's button that goes on to the next level, whichever of its button rows is open.
eng::Button* NextButton(EndScreenUIForm& end) {
    if (end.Case_1.Get() && end.Case_1->Interactable)
        return end.Case_1_Next.Get();
    if (end.Case_2.Get() && end.Case_2->Interactable)
        return end.Case_2_Next.Get();
    if (end.Case_3.Get() && end.Case_3->Interactable)
        return end.Case_3_Claim.Get();
    return nullptr;
}

TEST(HeadlessRun, TwoLevelsPlayedLeaveTheirEventsInTheDataFolder) {
    std::vector<Line> lines;
    {
        realgame::RealGame game({540, 960}, {{"Level", 1}});
        ASSERT_TRUE(game.StartAndAgree());
        for (int level = 1; level <= 2; ++level) {
            SCOPED_TRACE(level);
            ASSERT_TRUE(game.PlayToEndScreen());
            ASSERT_TRUE(game.Engine->RunUntil([&] { return NextButton(*game.UI()->GetUI<EndScreenUIForm>()); }, 900))
                << "the won level's end screen offers the next";
            game.Engine->RunFor(3.0f); // its coins and counter run to their end
            game.Touch(NextButton(*game.UI()->GetUI<EndScreenUIForm>()), 0.6f);
            ASSERT_TRUE(game.Settle());
            ASSERT_EQ(game.User().Level, level + 1);
            ASSERT_EQ(game.UI()->CurrentAbstractUIPanel(), game.Form()) << "the next level is on the game screen";
        }
        ASSERT_TRUE(FindMainService<IFirebaseService>()->InitDone());
        lines = ReadEvents(game.Folder / "data/analytics/events.jsonl");
    }

    ASSERT_FALSE(lines.empty());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].Seq, static_cast<int64_t>(i + 1));
        if (i > 0) {
            EXPECT_GE(lines[i].Ms, lines[i - 1].Ms);
        }
    }
    using P = std::vector<std::pair<std::string, std::string>>;

    // Start-up waits for the SDK, so its report of a new player on the day's first start goes
    // out first: coins, level and every item; then the first level starts.
    EXPECT_EQ(lines[0].Name, "player_gold_coin_0");
    EXPECT_EQ(lines[1].Name, "finish_0");
    EXPECT_EQ(lines[2].Name, "bg1_info");
    const size_t first = Find(lines, "Level_Start");
    ASSERT_LT(first, lines.size());
    EXPECT_EQ(lines[first].Params, (P{{"level_idx", "1"}}));
    EXPECT_EQ(Find(lines, "game_normal_start"), Find(lines, "Level_Start", first + 1) + 1)
        << "only the second start counts as a start after the first";

    for (int level = 1; level <= 2; ++level) {
        SCOPED_TRACE(level);
        const std::string n = std::to_string(level);
        size_t start = level == 1 ? first : Find(lines, "Level_Start", first + 1);
        size_t win = Find(lines, "player_win_any_level", start);
        ASSERT_LT(win + 3, lines.size());
        EXPECT_EQ(lines[win + 1].Name, "game_normal_win");
        EXPECT_EQ(lines[win + 1].Params, (P{{"para_1", n}}));
        EXPECT_EQ(lines[win + 2].Name, "Level_End");
        ASSERT_EQ(lines[win + 2].Params.size(), 4u);
        EXPECT_EQ(lines[win + 2].Params[0], (std::pair<std::string, std::string>{"level_idx", n}));
        EXPECT_EQ(lines[win + 2].Params[1], (std::pair<std::string, std::string>{"bottle_id", "0"}));
        EXPECT_EQ(lines[win + 2].Params[2], (std::pair<std::string, std::string>{"background_id", "0"}));
        EXPECT_EQ(lines[win + 2].Params[3].first, "duration");
        int duration = std::stoi(lines[win + 2].Params[3].second);
        EXPECT_GE(duration, 1);
        EXPECT_LT(duration, 30);
        EXPECT_EQ(lines[win + 3].Name, "loss_level_win_" + n) << "every new player is in the retention group";
    }
    size_t second = Find(lines, "Level_Start", first + 1);
    ASSERT_LT(second + 2, lines.size());
    EXPECT_EQ(lines[second].Params, (P{{"level_idx", "2"}}));
    EXPECT_EQ(lines[second + 1].Params, (P{{"para_1", "2"}}));
    EXPECT_EQ(lines[second + 2].Name, "loss_level_start_2");
}

} // namespace
