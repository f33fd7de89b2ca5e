/*
 * Turns the flat ids of a level line into tubes, checks whether a board could play them and moves
 * the saved fields in and out of JSON. ReadJson fills ids, minSteps and hintPath but leaves
 * pipeDatas alone, so Init has to run before Unplayable or ToString give a meaningful answer.
 * Reading and writing share one key list, LevelDataFields.
 */
#include "game/Data/LevelData.h"

#include "game/Data/JsonField.h"

// Zeros are skipped without resetting `previous`, which is why a gap does not split a run: slots
// 3, 0, 3, 5 give the runs {3, 2} and {5, 1}. `previous` is local, so a run never continues from
// an earlier call.
void LevelData::AppendMergedRuns(PipeData& pipe, const std::vector<int>& ids, size_t first, size_t count) {
    int previous = -1;
    for (size_t index = first; index < first + count && index < ids.size(); ++index) {
        const int id = ids[index];
        if (id == 0)
            continue;
        // A run only merges with one of this tube: the "previous" id that starts each tube is no run.
        if (id == previous && !pipe.waterDatas.empty()) {
            pipe.waterDatas.back().count += 1;
        } else {
            pipe.waterDatas.push_back(WaterData{id, 1});
            previous = id;
        }
    }
}

// Clearing first makes a repeated call rebuild the tubes instead of appending to them.
LevelData& LevelData::Init() {
    pipeDatas.clear();
    const size_t tubes = ids.size() / 4;
    for (size_t t = 0; t < tubes; ++t)
        AppendMergedRuns(pipeDatas.emplace_back(), ids, 4 * t, 4);
    return *this;
}

std::string LevelData::ToString() const {
    std::string text = "[";
    for (const PipeData& pipe : pipeDatas)
        text += pipe.ToString() + ";";
    return text + "]";
}

std::string LevelData::HintString() const {
    std::string text;
    // Testing i + 1 drops an unpaired last entry and copes with an empty path without size_t
    // underflow.
    for (size_t i = 0; i + 1 < hintPath.size(); i += 2)
        text += std::to_string(hintPath[i]) + "->" + std::to_string(hintPath[i + 1]) + " || ";
    return text;
}

// Returns the first problem found. `maxTubes` must not be negative, because the cast to size_t
// would turn it into a huge limit. With 12 colours, ids 0 to 12 pass and 13 is refused.
std::string LevelData::CheckTubesAndColours(size_t tubes, int maxTubes, const std::vector<int>& colourIds,
                                            const char* field, int colours) {
    if (tubes == 0)
        return "the level has no tubes";
    if (tubes > static_cast<size_t>(maxTubes))
        return "the level has " + std::to_string(tubes) + " tubes; the board holds at most " + std::to_string(maxTubes);
    for (size_t i = 0; i < colourIds.size(); ++i) {
        if (colourIds[i] < 0 || colourIds[i] > colours)
            return std::string(field) + "[" + std::to_string(i) + "] is colour " + std::to_string(colourIds[i]) +
                   ", outside the palette of " + std::to_string(colours) + " colours";
    }
    return {};
}

// The tube count comes from pipeDatas, but the whole of ids is checked, including trailing ids
// that fill no tube.
std::string LevelData::Unplayable(int maxTubes, int colours) const {
    return CheckTubesAndColours(pipeDatas.size(), maxTubes, ids, "ids", colours);
}

namespace {

// The keys a level line keeps for every kind of level.
const auto LevelDataFields = [](auto& r, auto&& visit) {
    visit("ids", r.ids);
    visit("minSteps", r.minSteps);
    visit("hintPath", r.hintPath);
};

} // namespace

void LevelData::ReadJson(const nlohmann::json& j) {
    ReadJsonFields(j, *this, LevelDataFields);
}

// Adds its keys to `j` without clearing it, so a derived record can add its own to the same
// object.
void LevelData::WriteJson(nlohmann::json& j) const {
    WriteJsonFields(j, *this, LevelDataFields);
}
