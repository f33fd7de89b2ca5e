/*
 * Searches the pours of a level for the shortest way to a solved board and reports the step count.
 * A level number becomes a record through the data service; StepForward then recurses over the
 * successor lists that PossibleNextStep builds, lowering the level's entry in minStepsArr whenever
 * it reaches a solved record. The memo and the search log belong to one count: CountRecord clears
 * them first, so both describe the level counted last. The range form of GetMinSteps repeats this
 * for each level and touches the disk only after the last one.
 */
#include "game/Debug/LevelHandler.h"

#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/Service/IDataService.h"

namespace {

// Filled units of a tube, whatever their colours: runs of 2 and 1 give 3, leaving room for one
// more.
int RunTotal(const PipeData& pipe) {
    int total = 0;
    for (const WaterData& run : pipe.waterDatas)
        total += run.count;
    return total;
}

bool IsSingleFullRun(const PipeData& pipe) {
    return pipe.waterDatas.size() == 1 && pipe.waterDatas[0].count == 4;
}

} // namespace

LevelHandler::LevelHandler(IDataService& levels, std::filesystem::path workFolder)
    : m_Levels(levels), m_WorkFolder(std::move(workFolder)) {}

std::optional<LevelData> LevelHandler::GetInitLevel(int level) {
    if (!m_Levels.ReadLevel(level))
        return std::nullopt;
    return m_Levels.LevelData();
}

// An empty tube counts as finished, so a record without tubes or with only empty ones passes too.
// Two tubes holding halves of one colour do not.
bool LevelHandler::PassCheck(const LevelData& record) {
    for (const PipeData& pipe : record.pipeDatas)
        if (!pipe.waterDatas.empty() && !IsSingleFullRun(pipe))
            return false;
    return true;
}

std::vector<PipeData> LevelHandler::ClonePipeList(const std::vector<PipeData>& pipes) {
    // Runs are values here, so a copy shares nothing with the original.
    return pipes;
}

// Moves the whole top run; the front of waterDatas is the top of the tube. The caller must have
// checked that `from` is not empty, that the colours match, that the run fits and that `count` is
// its size. Pouring a run of 2 onto a run of 1 leaves a run of 3 on the target.
void LevelHandler::Pour(PipeData& from, PipeData& to, int count) {
    if (to.waterDatas.empty())
        to.waterDatas.push_back(from.waterDatas.front());
    else
        to.waterDatas.front().count += count;
    from.waterDatas.erase(from.waterDatas.begin());
}

const std::vector<LevelData>& LevelHandler::PossibleNextStep(const LevelData& record) {
    std::string key = record.ToString();
    if (auto it = dict.find(key); it != dict.end())
        return it->second;
    std::vector<LevelData> next;
    const size_t tubes = record.pipeDatas.size();
    for (size_t i = 0; i < tubes; ++i) {
        const PipeData& source = record.pipeDatas[i];
        if (source.waterDatas.empty() || IsSingleFullRun(source))
            continue;
        const WaterData& top = source.waterDatas.front();
        for (size_t j = 0; j < tubes; ++j) {
            if (j == i)
                continue;
            const PipeData& target = record.pipeDatas[j];
            // Four runs mean four units, so the tube is full; a full tube with fewer runs is
            // caught by the room check below.
            if (target.waterDatas.size() == 4)
                continue;
            if (target.waterDatas.empty()) {
                // A single-colour tube never moves into an empty one.
                if (source.waterDatas.size() == 1)
                    continue;
            } else if (target.waterDatas.front().type != top.type || 4 - RunTotal(target) < top.count) {
                continue;
            }
            LevelData successor;
            successor.pipeDatas = ClonePipeList(record.pipeDatas);
            Pour(successor.pipeDatas[i], successor.pipeDatas[j], top.count);
            next.push_back(std::move(successor));
        }
    }
    // Inserting into a std::map does not move its entries, so this reference stays valid while
    // deeper calls add more lists. It ends when CountRecord clears the memo.
    return dict.emplace(std::move(key), std::move(next)).first->second;
}

void LevelHandler::AddTab(int count) {
    sbd.append(static_cast<size_t>(count), '\t');
}

bool LevelHandler::CheckInTable(int level) {
    if (InTable(level))
        return true;
    eng::Log::Error("Step counter: level " + std::to_string(level) + " is outside 1.." + std::to_string(MaxLevel));
    return false;
}

// Every pour either removes a run by merging it or fills an empty tube without emptying its
// source, so no branch can return to an earlier record and the recursion ends.
void LevelHandler::StepForward(int level, const LevelData& current, int stepCount) {
    if (!CheckInTable(level))
        return;
    int& best = minStepsArr[static_cast<size_t>(level - 1)];
    // With 5000 lists in the memo a call may still add one more; at 5001 every further call
    // returns here, even for a solved record.
    if (dict.size() > MemoLimit)
        return;
    // Zero means no solution yet. After one of 12 steps, a record reached at step 12 or later is
    // dropped before it is logged.
    if (best != 0 && stepCount >= best)
        return;
    AddTab(stepCount);
    sbd += current.ToString() + "\n";
    if (PassCheck(current)) {
        best = stepCount;
        return;
    }
    // The memo keeps the list alive while the branch below walks it (entries are never erased).
    const std::vector<LevelData>& next = PossibleNextStep(current);
    for (const LevelData& successor : next)
        StepForward(level, successor, stepCount + 1);
}

// The second figure is the number of records in the memo, not the number of calls. A step count of
// 0 here means that the search ended without a solution.
void LevelHandler::PrintminStep(int level, const eng::Stopwatch& sw) {
    eng::Log::Info(eng::StringFormat::Format("{0}关前最少步数：{1}\r\n计算了{2}次; {3}毫秒",
                                             {std::to_string(level), std::to_string(MinSteps(level)),
                                              std::to_string(dict.size()), std::to_string(sw.ElapsedMilliseconds())}));
}

void LevelHandler::CountRecord(int level, const LevelData& record) {
    dict.clear();
    sbd.clear();
    if (!CheckInTable(level) || PassCheck(record))
        return;
    eng::Stopwatch sw = eng::Stopwatch::StartNew();
    StepForward(level, record, 0);
    sw.Stop();
    PrintminStep(level, sw);
    eng::Log::Info(sbd);
}

bool LevelHandler::GetMinSteps(int level) {
    if (!CheckInTable(level))
        return false;
    std::optional<LevelData> record = GetInitLevel(level);
    if (!record) {
        eng::Log::Error("Step counter: level " + std::to_string(level) + " cannot be read");
        return false;
    }
    CountRecord(level, *record);
    return true;
}

bool LevelHandler::GetMinSteps(int from, int to) {
    if (from < 1 || to > MaxLevel || from > to) {
        eng::Log::Error("Step counter: levels must lie within 1.." + std::to_string(MaxLevel));
        return false;
    }
    std::string text;
    // The counts stay in memory until the whole range has succeeded. Levels 3 to 5 give three
    // lines, and a 0 among them stands for a level already solved at the start or one without a
    // solution found.
    for (int level = from; level <= to; ++level) {
        if (!GetMinSteps(level)) {
            eng::Log::Error("Step counter: stopped at level " + std::to_string(level) + "; no counts written");
            return false;
        }
        text += std::to_string(MinSteps(level)) + "\n";
    }
    std::filesystem::path file =
        m_WorkFolder / "Output" / ("levelMinStep_" + std::to_string(from) + "_" + std::to_string(to) + ".txt");
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        eng::Log::Error("Step counts not written: " + file.string());
        return false;
    }
    return true;
}
