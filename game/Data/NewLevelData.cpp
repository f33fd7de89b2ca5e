#include "game/Data/NewLevelData.h"

#include "game/Data/JsonField.h"

namespace Data {

LevelData& NewLevelData::Init() {
    pipeDatas.clear();
    size_t tubes = ids.size() / 4;
    for (size_t t = 0; t < tubes; ++t) {
        PipeData& pipe = pipeDatas.emplace_back();
        for (size_t s = 0; s < 4; ++s) {
            size_t index = 4 * t + s;
            int id = ids[index];
            pipe.waterDatas.push_back(WaterData{id, id != 0 ? 1 : 0});
            pipe.markData.push_back(index < markIds.size() ? markIds[index] : 0);
        }
    }
    return *this;
}

void NewLevelData::ReadJson(const nlohmann::json& j) {
    LevelData::ReadJson(j);
    ReadJsonField(j, "markIds", markIds);
    ReadJsonField(j, "clothIds", clothIds);
    ReadJsonField(j, "forceMarkOn", forceMarkOn);
    ReadJsonField(j, "timeLimit", timeLimit);
}

void NewLevelData::WriteJson(nlohmann::json& j) const {
    LevelData::WriteJson(j);
    j["markIds"] = markIds;
    j["clothIds"] = clothIds;
    j["forceMarkOn"] = forceMarkOn;
    j["timeLimit"] = timeLimit;
}

} // namespace Data
