/*
 * Converts a challenge level to and from JSON, handing each scene to NewLevelData in playing
 * order.
 */
#include "game/Data/ChallengeLevelData.h"

#include "game/Data/JsonField.h"

namespace Data {

void ChallengeLevelData::ReadJson(const nlohmann::json& j) {
    // Cleared first, so reading into a used object does not append to its old scenes; a missing or
    // non-array list leaves it empty.
    levelDataList.clear();
    auto it = j.find("levelDataList");
    if (it != j.end() && it->is_array()) {
        for (const nlohmann::json& scene : *it) {
            NewLevelData& level = levelDataList.emplace_back();
            level.ReadJson(scene);
        }
    }
    ReadJsonField(j, "levelCount", levelCount);
    ReadJsonField(j, "timeLimit", timeLimit);
}

void ChallengeLevelData::WriteJson(nlohmann::json& j) const {
    nlohmann::json scenes = nlohmann::json::array();
    for (const NewLevelData& level : levelDataList) {
        nlohmann::json scene;
        level.WriteJson(scene);
        scenes.push_back(std::move(scene));
    }
    j["levelDataList"] = std::move(scenes);
    // Written as stored, not derived from the number of scenes.
    j["levelCount"] = levelCount;
    j["timeLimit"] = timeLimit;
}

} // namespace Data
