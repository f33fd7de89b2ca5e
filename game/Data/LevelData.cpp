#include "game/Data/LevelData.h"

#include "game/Data/JsonField.h"

LevelData& LevelData::Init() {
    pipeDatas.clear();
    size_t tubes = ids.size() / 4;
    for (size_t t = 0; t < tubes; ++t) {
        PipeData& pipe = pipeDatas.emplace_back();
        int previous = -1;
        for (size_t s = 0; s < 4; ++s) {
            int id = ids[4 * t + s];
            if (id == 0)
                continue;
            if (id == previous) {
                pipe.waterDatas.back().count += 1;
            } else {
                pipe.waterDatas.push_back(WaterData{id, 1});
                previous = id;
            }
        }
    }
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
    for (size_t i = 0; i + 1 < hintPath.size(); i += 2)
        text += std::to_string(hintPath[i]) + "->" + std::to_string(hintPath[i + 1]) + " || ";
    return text;
}

void LevelData::ReadJson(const nlohmann::json& j) {
    ReadJsonField(j, "ids", ids);
    ReadJsonField(j, "minSteps", minSteps);
    ReadJsonField(j, "hintPath", hintPath);
}

void LevelData::WriteJson(nlohmann::json& j) const {
    j["ids"] = ids;
    j["minSteps"] = minSteps;
    j["hintPath"] = hintPath;
}
