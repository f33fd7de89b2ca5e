// Every line of every shipped level file, read through the game's own readers and played to a
// win by its stored hint path; and the files are what the packer makes from its seed.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <set>

#include "engine/resources/Resources.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Utility/SafetyUtils.h"
#include "tests/support/TestSupport.h"
#include "tools/levelpack/LevelPacker.h"

namespace {

// The board's rule on the record's tubes (runs, top first): the target has room and is empty or
// shows the source's colour; as much of the top run moves as fits; a completed tube stays put.
std::string PlayHint(const LevelData& level) {
    std::vector<PipeData> tubes = level.pipeDatas;
    auto units = [](const PipeData& p) {
        int n = 0;
        for (const WaterData& w : p.waterDatas)
            n += w.count;
        return n;
    };
    std::map<int, int> totals;
    for (const PipeData& p : tubes)
        for (const WaterData& w : p.waterDatas)
            totals[w.type] += w.count;
    if (level.hintPath.size() != static_cast<size_t>(2 * level.minSteps))
        return "hint length is not 2 x minSteps";
    for (size_t m = 0; m < level.hintPath.size(); m += 2) {
        int from = level.hintPath[m] - 1, to = level.hintPath[m + 1] - 1;
        if (from < 0 || to < 0 || from >= static_cast<int>(tubes.size()) || to >= static_cast<int>(tubes.size()) || from == to)
            return "move " + std::to_string(m / 2 + 1) + " names no tube of the level";
        PipeData& s = tubes[static_cast<size_t>(from)];
        PipeData& t = tubes[static_cast<size_t>(to)];
        if (s.waterDatas.empty())
            return "move " + std::to_string(m / 2 + 1) + " lifts an empty tube";
        const WaterData top = s.waterDatas.front();
        if (s.waterDatas.size() == 1 && top.count == 4 && totals[top.type] == 4)
            return "move " + std::to_string(m / 2 + 1) + " lifts a completed tube";
        int room = 4 - units(t);
        if (room <= 0 || (!t.waterDatas.empty() && t.waterDatas.front().type != top.type))
            return "move " + std::to_string(m / 2 + 1) + " is refused by the board";
        int count = std::min(top.count, room);
        if (t.waterDatas.empty())
            t.waterDatas.insert(t.waterDatas.begin(), WaterData{top.type, count});
        else
            t.waterDatas.front().count += count;
        if ((s.waterDatas.front().count -= count) == 0)
            s.waterDatas.erase(s.waterDatas.begin());
    }
    for (const PipeData& p : tubes)
        if (!p.waterDatas.empty() && !(p.waterDatas.size() == 1 && p.waterDatas[0].count == 4))
            return "the hint path does not win";
    return "";
}

struct ShippedFile {
    const char* name;
    LevelFileKind kind;
    int lines;
    std::function<LevelReadResult(DataManager&, int)> read;
};

class ShippedLevels : public testing::Test {
protected:
    std::unique_ptr<DataManager> Reader() {
        DataManagerSettings settings;
        settings.SaveFolder = m_Saves.Path();
        return std::make_unique<DataManager>(settings,
                                             std::make_shared<FileLevelTextSource>(vw::test::AssetBuildDir()));
    }
    const std::vector<ShippedFile> files = {
        {"normal", LevelFileKind::Normal, 1000, [](DataManager& d, int n) { return d.ReadLevel(n); }},
        {"daily", LevelFileKind::DailyChallenge, 366, [](DataManager& d, int n) { return d.ReadDailyChallengeLevel(n); }},
        {"pet", LevelFileKind::Dog, 1098, [](DataManager& d, int n) { return d.ReadDogLevel(n); }},
        {"test", LevelFileKind::Test, 50, [](DataManager& d, int n) { return d.ReadTestLevel(n); }},
    };

private:
    vw::test::TempDir m_Saves;
};

} // namespace

TEST_F(ShippedLevels, EveryLineReadsAndItsHintWins) {
    auto reader = Reader();
    for (const ShippedFile& f : files) {
        SCOPED_TRACE(f.name);
        for (int n = 1; n <= f.lines; ++n) {
            LevelReadResult read = f.read(*reader, n);
            ASSERT_TRUE(read) << read.Message;
            const LevelData& level = reader->LevelData();
            ASSERT_GE(level.minSteps, 1) << "line " << n;
            const int tubes = static_cast<int>(level.pipeDatas.size());
            EXPECT_LE(tubes, LevelPlan::MaxTubes) << "line " << n;
            std::set<int> colours;
            for (int id : level.ids)
                if (id != 0)
                    colours.insert(id);
            EXPECT_LE(*colours.rbegin(), 12) << "line " << n;
            std::string fault = PlayHint(level);
            ASSERT_EQ(fault, "") << f.name << " line " << n;
        }
        // Nothing after the last line: the file is exactly as long as the game needs.
        LevelReadResult past = f.kind == LevelFileKind::Normal ? LevelReadResult::Failure("wraps")
                                                                : f.read(*reader, f.lines + 1);
        EXPECT_FALSE(past);
    }
}

TEST_F(ShippedLevels, TheTutorialAndTheDailyMoveLimit) {
    auto reader = Reader();
    ASSERT_TRUE(reader->ReadLevel(1));
    EXPECT_EQ(reader->LevelData().pipeDatas.size(), 2u);
    EXPECT_EQ(reader->LevelData().hintPath, (std::vector<int>{1, 2}));
    ASSERT_TRUE(reader->ReadLevel(2));
    EXPECT_EQ(reader->LevelData().minSteps, 2);
    // Daily boards are middling: 6 to 9 colours, so minSteps + 2 is a fair move limit.
    for (int n = 1; n <= 366; ++n) {
        ASSERT_TRUE(reader->ReadDailyChallengeLevel(n));
        int tubes = static_cast<int>(reader->LevelData().pipeDatas.size());
        EXPECT_GE(tubes - 2, 6);
        EXPECT_LE(tubes - 2, 9);
    }
}

TEST_F(ShippedLevels, FilesAreWhatThePackerMakesFromItsSeed) {
    // A sample of lines regenerated from the shipped seed must match byte for byte, so the files
    // in the repository are never stale against the packer.
    LevelPacker packer;
    for (const ShippedFile& f : files) {
        std::ifstream in(vw::test::AssetBuildDir() / (std::string(LevelPacker::ResourcePath(f.kind)) + ".txt"),
                         std::ios::binary);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        ASSERT_EQ(static_cast<int>(lines.size()), f.lines) << f.name;
        for (int n : {1, 2, 3, f.lines / 2, f.lines}) {
            SCOPED_TRACE(testing::Message() << f.name << " line " << n);
            // Each line but the first is drawn against its neighbour, so the neighbour comes first.
            std::optional<LevelPacker::PackedLevel> previous;
            if (n > 1 && !(f.kind == LevelFileKind::Dog && (n - 1) % 366 == 0))
                previous = packer.PackLine(f.kind, n - 1, nullptr);
            auto packed = packer.PackLine(f.kind, n, previous ? &previous->Level : nullptr);
            ASSERT_TRUE(packed);
            auto plain = SafetyUtils::Decrypt(lines[static_cast<size_t>(n - 1)], SafetyUtils::DefaultSecretKey);
            ASSERT_TRUE(plain);
            EXPECT_EQ(plain.Value, packed->Level.ToJson().dump());
        }
    }
}

// The game itself reads the level files as text resources, without any folder of the tools'.
TEST_F(ShippedLevels, TheGamesOwnResourceReaderFindsEveryFile) {
    const std::filesystem::path previousRoot = eng::Resources::Root();
    eng::Resources::SetRoot(vw::test::AssetBuildDir());
    {
        vw::test::TempDir saves;
        DataManagerSettings settings;
        settings.SaveFolder = saves.Path();
        DataManager game(settings);
        for (const ShippedFile& f : files) {
            SCOPED_TRACE(f.name);
            LevelReadResult read = f.read(game, f.lines);
            EXPECT_TRUE(read) << read.Message;
        }
    }
    eng::Resources::ClearCache();
    eng::Resources::SetRoot(previousRoot);
}
