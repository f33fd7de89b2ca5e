// Save-file forms of the catalogue items: only what a save keeps (ids, unlock flags, skin
// geometry, palette advertisement counts); pictures and rules come from the tables.
#include "game/Data/BackgroundData.h"
#include "game/Data/PaletteColorData.h"
#include "game/Data/PipeSkinData.h"

namespace eng {
void to_json(nlohmann::json& j, const Vector2& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}};
}
void from_json(const nlohmann::json& j, Vector2& v) {
    v.x = j.value("x", 0.0f);
    v.y = j.value("y", 0.0f);
}
} // namespace eng

void to_json(nlohmann::json& j, const PipeSkinData& d) {
    j = nlohmann::json{{"id", d.id},
                       {"unlocked", d.unlocked},
                       {"pourAnimOffset", d.pourAnimOffset},
                       {"pourPivotArr", d.pourPivotArr},
                       {"waterField", d.waterField},
                       {"corkFrontTargetPos", d.corkFrontTargetPos},
                       {"corkBackTargetPos", d.corkBackTargetPos},
                       {"corkType", d.corkType}};
}

void from_json(const nlohmann::json& j, PipeSkinData& d) {
    d.id = j.value("id", 0);
    d.unlocked = j.value("unlocked", false);
    d.pourAnimOffset = j.value("pourAnimOffset", 0.0f);
    if (j.contains("pourPivotArr"))
        j.at("pourPivotArr").get_to(d.pourPivotArr);
    d.waterField = j.value("waterField", 0.0f);
    if (j.contains("corkFrontTargetPos"))
        j.at("corkFrontTargetPos").get_to(d.corkFrontTargetPos);
    if (j.contains("corkBackTargetPos"))
        j.at("corkBackTargetPos").get_to(d.corkBackTargetPos);
    d.corkType = j.value("corkType", pipeCorkType::None);
}

void to_json(nlohmann::json& j, const BackgroundData& d) {
    j = nlohmann::json{{"id", d.id}, {"unlocked", d.unlocked}};
}

void from_json(const nlohmann::json& j, BackgroundData& d) {
    d.id = j.value("id", 0);
    d.unlocked = j.value("unlocked", false);
}

namespace Data::ItemData {

void to_json(nlohmann::json& j, const PaletteColorData& d) {
    j = nlohmann::json{{"id", d.id}, {"unlocked", d.unlocked}, {"adFinish", d.adFinish}};
}

void from_json(const nlohmann::json& j, PaletteColorData& d) {
    d.id = j.value("id", 0);
    d.unlocked = j.value("unlocked", false);
    d.adFinish = j.value("adFinish", 0);
}

void to_json(nlohmann::json& j, const PaletteData& d) {
    j = nlohmann::json{{"id", d.id}, {"unlocked", d.unlocked}, {"paletteColorList", d.paletteColorList}};
}

void from_json(const nlohmann::json& j, PaletteData& d) {
    d.id = j.value("id", 0);
    d.unlocked = j.value("unlocked", false);
    if (j.contains("paletteColorList"))
        j.at("paletteColorList").get_to(d.paletteColorList);
}

} // namespace Data::ItemData
