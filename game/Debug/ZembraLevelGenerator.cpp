/*
 * Makes random levels and writes them enciphered, one file per level. A normal level is shuffled,
 * handed to an A* search for its step count and hint path, and then turned into JSON. Special and
 * bonus levels take another path: their tubes are filled from a colour bag to a given layout,
 * without a search. Both paths end in WriteEnciphered, and a run over a range stops at the first
 * file that fails, leaving the earlier ones on disk. The random source is a reference and must
 * outlive the generator.
 */
#include "game/Debug/ZembraLevelGenerator.h"

#include <fstream>

#include "engine/core/Log.h"
#include "game/AStar/Main/AStar.h"
#include "game/AStar/Zembra/ZembraSolver.h"
#include "game/Debug/ColorWarehouse.h"
#include "game/Service/IDataService.h"
#include "game/Utility/SafetyUtils.h"

using AStar::Zembra::GameState;

nlohmann::json ZembraLevelGenerator::Level::ToJson() const {
    return nlohmann::json{{"ids", ids}, {"minSteps", minSteps}, {"hintPath", hintPath}};
}

// pipeDatas, colorList and each pipe's maxVolume are required, and at() throws when one is
// missing. The other keys may be left out and fall back to 0 or, for a position, to the field's
// own default.
ZembraLevelGenerator::SpecialLevelGenerateData ZembraLevelGenerator::SpecialLevelGenerateData::FromJson(
    const nlohmann::json& j) {
    SpecialLevelGenerateData data;
    for (const nlohmann::json& p : j.at("pipeDatas")) {
        PipeData& pipe = data.pipeDatas.emplace_back();
        pipe.maxVolume = p.at("maxVolume").get<int>();
        pipe.pipeProperty = static_cast<PipeProperty>(p.value("pipeProperty", 0));
        if (auto pos = p.find("pipeOriginPos"); pos != p.end())
            pipe.pipeOriginPos = {pos->value("x", 0.0f), pos->value("y", 0.0f), pos->value("z", 0.0f)};
    }
    data.colorList = j.at("colorList").get<std::vector<int>>();
    if (auto pos = j.find("addPipePos"); pos != j.end())
        data.addPipePos = {pos->value("x", 0.0f), pos->value("y", 0.0f), pos->value("z", 0.0f)};
    data.addPipeMaxVolume = j.value("addPipeMaxVolume", 0);
    data.specialLevelType = static_cast<SpecialLevelType>(j.value("specialLevelType", 0));
    return data;
}

ZembraLevelGenerator::ZembraLevelGenerator(eng::Random& random, IDataService* levels, std::filesystem::path workFolder)
    : m_Random(random), m_Levels(levels), m_WorkFolder(std::move(workFolder)) {}

// Colours are numbered from 1 because 0 marks an empty unit. With four units to a tube, 9 colours
// and 2 empty tubes give 36 shuffled entries and then 8 zeros, 44 in all. The zeros come after the
// shuffle, so the empty tubes stay whole and last.
ZembraLevelGenerator::Level ZembraLevelGenerator::RandomLevel(int colorPipeCount, int emptyPipeCount) {
    Level level;
    for (int c = 1; c <= colorPipeCount; ++c)
        for (int k = 0; k < GameState::perNum; ++k)
            level.ids.push_back(c);
    Shuffle(level.ids);
    for (int e = 0; e < emptyPipeCount * GameState::perNum; ++e)
        level.ids.push_back(0);
    return level;
}

// Works in place and only swaps entries, so each colour keeps its number of units.
void ZembraLevelGenerator::Shuffle(std::vector<int>& list) {
    const int length = static_cast<int>(list.size());
    // j runs over 0..length-2, so the entry that starts last is always moved to an earlier place.
    for (int i = 0; i < length; ++i) {
        int j = m_Random.Range(0, length - 1);
        if (j != i)
            std::swap(list[static_cast<size_t>(i)], list[static_cast<size_t>(j)]);
    }
}

// Fills in the level's last two fields from one search, so the step count and the hint path
// describe the same solution. The loop limit bounds the time spent on a hard board.
void ZembraLevelGenerator::GetMinSteps(Level& level) {
    GameState start = InitGameState(level.ids);
    AStar::Zembra::ZembraSolver solver;
    AStar::Main::AStar<GameState, AStar::Zembra::ZembraComparable> search(solver);
    search.SetMaxLoop(m_MaxLoop);
    auto result = search.Solve(start);
    level.minSteps = result.StepCount;
    level.hintPath = GetHintPath(result.Path);
}

ZembraLevelGenerator::Level ZembraLevelGenerator::GetRandomLevelWithMinSteps(int colorPipeCount, int emptyPipeCount) {
    Level level = RandomLevel(colorPipeCount, emptyPipeCount);
    GetMinSteps(level);
    return level;
}

// Both ends are included, and a range with from above to writes nothing and succeeds.
bool ZembraLevelGenerator::GetRandomLevel(int from, int to) {
    for (int n = from; n <= to; ++n) {
        Level level = GetRandomLevelWithMinSteps(9, 2);
        std::filesystem::path file = m_WorkFolder / "Output" / "RandomLevels" / ("T_Level_" + std::to_string(n) + ".txt");
        if (!WriteEnciphered(file, level.ToJson().dump()))
            return false;
    }
    return true;
}

GameState ZembraLevelGenerator::InitGameState(const std::vector<int>& puzzle) {
    // Integer division: entries left over after the last whole tube are ignored, so 10 entries
    // make 2 tubes.
    const int tubes = static_cast<int>(puzzle.size()) / GameState::perNum;
    GameState state(tubes);
    // Level files list a tube top first; the solver keeps it bottom first.
    for (int t = 0; t < tubes; ++t) {
        std::vector<int> bottomFirst(GameState::perNum);
        // For tube 1 this reads entries 7, 6, 5, 4, so a tube listed as 1, 2, 3, 4 is stored as 4,
        // 3, 2, 1.
        for (int k = 0; k < GameState::perNum; ++k)
            bottomFirst[static_cast<size_t>(k)] = puzzle[static_cast<size_t>(4 * t + 3 - k)];
        state.SetWater(t, bottomFirst);
    }
    return state;
}

// Finds each move by comparing neighbouring states, and stores it as two tube numbers counted from
// 1. If unit 6 empties and unit 9 fills, the tubes are 6 / 4 = 1 and 9 / 4 = 2, stored as 2, 3. A
// path of n states gives n - 1 such pairs; an empty path gives none.
std::vector<int> ZembraLevelGenerator::GetHintPath(const std::vector<GameState>& gs) {
    std::vector<int> path;
    for (size_t s = 0; s + 1 < gs.size(); ++s) {
        const std::vector<int>& a = gs[s].State();
        const std::vector<int>& b = gs[s + 1].State();
        int source = -1;
        int target = -1;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
            // A pour of several units meets this test once per unit, each time with the same tube.
            if (a[i] != 0 && b[i] == 0)
                source = static_cast<int>(i) / GameState::perNum;
            if (a[i] == 0 && b[i] != 0)
                target = static_cast<int>(i) / GameState::perNum;
        }
        path.push_back(source + 1);
        path.push_back(target + 1);
    }
    return path;
}

std::optional<std::vector<int>> ZembraLevelGenerator::GetInitLevel(int level) {
    // The data service is optional for the generator: making levels does not need it, reading an
    // existing one does.
    if (m_Levels == nullptr) {
        eng::Log::Error("No level file to read level " + std::to_string(level) + " from");
        return std::nullopt;
    }
    if (!m_Levels->ReadLevel(level))
        return std::nullopt;
    return m_Levels->LevelData().ids;
}

std::optional<GameState> ZembraLevelGenerator::InitGameState(int level) {
    std::optional<std::vector<int>> ids = GetInitLevel(level);
    if (!ids)
        return std::nullopt;
    return InitGameState(*ids);
}

SpecialLevelData ZembraLevelGenerator::GetRandomSpecialLevel(const std::vector<PipeData>& pipeDatas,
                                                             const std::vector<int>& colorList, eng::Vector3 addPipePos,
                                                             int addPipeMaxVolume, SpecialLevelType specialLevelType) {
    // A new bag for each call, so every level starts from the full colour list.
    ColorWarehouse bag(colorList, m_Random);
    SpecialLevelData level;
    for (const PipeData& pipe : pipeDatas) {
        // The ids of the tubes follow one another, so a reader needs pipesMaxVolume to split them:
        // volumes 4 and 3 give seven ids. Once the bag is empty the remaining units are 0.
        for (int s = 0; s < pipe.maxVolume; ++s)
            level.ids.push_back(bag.isEmpty() ? 0 : bag.GetRandomColor());
        level.pipesMaxVolume.push_back(pipe.maxVolume);
        level.pipesProperty.push_back(pipe.pipeProperty);
        // Only x and y of a position go into the level; z is dropped here and for the added pipe.
        level.pipesOriginPosX.push_back(pipe.pipeOriginPos.x);
        level.pipesOriginPosY.push_back(pipe.pipeOriginPos.y);
    }
    level.addPipePosX = addPipePos.x;
    level.addPipePosY = addPipePos.y;
    level.specialLevelType = specialLevelType;
    level.addPipeMaxVolume = addPipeMaxVolume;
    return level;
}

bool ZembraLevelGenerator::GenerateSpecialLevel(const SpecialLevelGenerateData& sLevelData, int from, int to) {
    return GenerateSpecialFiles(sLevelData, from, to, "S_Level_", "Generate Special Level ");
}

bool ZembraLevelGenerator::GenerateBonusLevel(const SpecialLevelGenerateData& sLevelData, int from, int to) {
    return GenerateSpecialFiles(sLevelData, from, to, "B_Level_", "Generate Bonus Level ");
}

// Special and bonus levels differ only in file prefix and log text. Each number gets its own
// random fill of the same layout.
bool ZembraLevelGenerator::GenerateSpecialFiles(const SpecialLevelGenerateData& data, int from, int to,
                                                const char* prefix, const char* logText) {
    for (int n = from; n <= to; ++n) {
        SpecialLevelData level = GetRandomSpecialLevel(data.pipeDatas, data.colorList, data.addPipePos,
                                                       data.addPipeMaxVolume, data.specialLevelType);
        nlohmann::json j;
        level.WriteJson(j);
        std::filesystem::path file = m_WorkFolder / "Output" / (prefix + std::to_string(n) + ".txt");
        if (!WriteEnciphered(file, j.dump()))
            return false;
        eng::Log::Info(logText + std::to_string(n));
    }
    return true;
}

bool ZembraLevelGenerator::WriteEnciphered(const std::filesystem::path& file, const std::string& json) {
    auto line = SafetyUtils::Encrypt(json, SafetyUtils::SecretKey());
    // An empty result is treated as a failure too, and the check comes before the file is opened,
    // so an existing level is not truncated for nothing.
    if (!line || line.Value.empty()) {
        eng::Log::Error("Level not written, enciphering failed: " + file.string() + ": " + line.Error);
        return false;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << line.Value;
    out.close();
    // Checked after close, which flushes the stream; a folder that could not be created also ends
    // up here, as a failed open.
    if (!out) {
        eng::Log::Error("Level not written: " + file.string());
        return false;
    }
    return true;
}
