#include "game/Data/LevelData.h"

#include "game/Data/JsonField.h"

void LevelData::AppendMergedRuns(PipeData& pipe, const std::vector<int>& ids, size_t first, size_t count) {
    int previous = -1;
    for (size_t index = first; index < first + count && index < ids.size(); ++index) {
        const int id = ids[index];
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
    for (size_t i = 0; i + 1 < hintPath.size(); i += 2)
        text += std::to_string(hintPath[i]) + "->" + std::to_string(hintPath[i + 1]) + " || ";
    return text;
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

void LevelData::WriteJson(nlohmann::json& j) const {
    WriteJsonFields(j, *this, LevelDataFields);
}
