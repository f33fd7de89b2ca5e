/*
 * Builds tubes whose runs and marks both have one entry per slot, and extends the plain level's
 * checks and JSON with marks, covers and a time limit. The JSON methods run the base version first
 * and then handle their own keys in the same flat object.
 */
#include "game/Data/NewLevelData.h"

#include "game/Data/JsonField.h"

namespace Data {

// Does not call the base Init, whose merging would break the slot alignment: ids 5, 5, 0, 7 become
// the runs {5, 1}, {5, 1}, {0, 0}, {7, 1}.
LevelData& NewLevelData::Init() {
    pipeDatas.clear();
    size_t tubes = ids.size() / 4;
    for (size_t t = 0; t < tubes; ++t) {
        PipeData& pipe = pipeDatas.emplace_back();
        for (size_t s = 0; s < 4; ++s) {
            size_t index = 4 * t + s;
            int id = ids[index];
            pipe.waterDatas.push_back(WaterData{id, id != 0 ? 1 : 0});
            // A markIds list shorter than ids is accepted; slots past its end get mark 0.
            pipe.markData.push_back(index < markIds.size() ? markIds[index] : 0);
        }
    }
    return *this;
}

std::string NewLevelData::Unplayable(int maxTubes, int colours) const {
    std::string why = LevelData::Unplayable(maxTubes, colours);
    // The tube count has already passed here, so the second call can only fail on a cover colour.
    return why.empty() ? CheckTubesAndColours(pipeDatas.size(), maxTubes, clothIds, "clothIds", colours) : why;
}

namespace {

// The keys this record adds to a level line.
const auto NewLevelDataFields = [](auto& r, auto&& visit) {
    visit("markIds", r.markIds);
    visit("clothIds", r.clothIds);
    visit("forceMarkOn", r.forceMarkOn);
    visit("timeLimit", r.timeLimit);
};

} // namespace

void NewLevelData::ReadJson(const nlohmann::json& j) {
    LevelData::ReadJson(j);
    ReadJsonFields(j, *this, NewLevelDataFields);
}

void NewLevelData::WriteJson(nlohmann::json& j) const {
    LevelData::WriteJson(j);
    WriteJsonFields(j, *this, NewLevelDataFields);
}

} // namespace Data
