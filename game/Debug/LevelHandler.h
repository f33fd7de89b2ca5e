#pragma once
// The minimum-step counter: a depth-first search over level records with a memo of successor
// lists, which stops every branch once the memo holds more than 5000 records, so a count is the
// best found within that budget. Writes one count per level to "Output/". Made by the developer
// tool for one run.
#include <array>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Stopwatch.h"
#include "game/Data/LevelData.h"

class IDataService;

class LevelHandler {
public:
    static constexpr int MaxLevel = 5000;
    static constexpr size_t MemoLimit = 5000;

    LevelHandler(IDataService& levels, std::filesystem::path workFolder = std::filesystem::current_path());

    // Counts levels from..to and writes "Output/levelMinStep_<from>_<to>.txt", one count a line.
    // False (logged) when the range is outside 1..5000, a level cannot be read (nothing is
    // written then) or the file cannot be written.
    [[nodiscard]] bool GetMinSteps(int from, int to);
    // Counts one level into its entry of minStepsArr; a level already solved stays 0. False
    // (logged) when the level is outside 1..5000 or cannot be read.
    bool GetMinSteps(int level);
    std::optional<LevelData> GetInitLevel(int level);

    static bool PassCheck(const LevelData& record);
    void StepForward(int level, const LevelData& current, int stepCount);
    const std::vector<LevelData>& PossibleNextStep(const LevelData& record);
    static void Pour(PipeData& from, PipeData& to, int count);
    static std::vector<PipeData> ClonePipeList(const std::vector<PipeData>& pipes);
    void AddTab(int count);
    void PrintminStep(int level, const eng::Stopwatch& sw);

    // 0 for a level outside the table.
    int MinSteps(int level) const { return InTable(level) ? minStepsArr[static_cast<size_t>(level - 1)] : 0; }
    size_t MemoCount() const { return dict.size(); }

    // Levels read from a record instead of the level file (tests, the packer's checks). Each
    // count starts with an empty memo and an empty search log, and logs that level's search once.
    void CountRecord(int level, const LevelData& record);
    // The search log of the level counted last.
    const std::string& SearchLog() const { return sbd; }

private:
    static bool InTable(int level) { return level >= 1 && level <= MaxLevel; }
    // Logs an error and answers false for a level outside the table.
    static bool CheckInTable(int level);

    std::array<int, MaxLevel> minStepsArr{};
    std::string sbd;
    std::map<std::string, std::vector<LevelData>> dict;
    IDataService& m_Levels;
    std::filesystem::path m_WorkFolder;
};
