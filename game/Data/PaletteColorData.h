#pragma once
// Palettes: one liquid colour of a palette, a palette, and the key of a colour. Only ids,
// unlock flags and the advertisement count are saved.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/JsonField.h"

#include "engine/core/Color.h"
#include "game/Data/ItemData.h"

namespace Data::ItemData {

enum class PaletteColorUnlockType : int { None = 0, AD = 1, Challenge = 2 };

class PaletteColorData : public ::ItemData {
public:
    eng::Color color;
    // The material resource the liquid of this palette draws with.
    std::string material;
    PaletteColorUnlockType unlockType = PaletteColorUnlockType::None;
    int adRequire = 0;
    int adFinish = 0;
    std::vector<int> challengeRequire;
};

class PaletteData : public ::ItemData {
public:
    std::vector<PaletteColorData> paletteColorList;
};

struct PaletteColorId {
    int paletteId = 0;
    int colorId = 0;
    friend bool operator==(const PaletteColorId&, const PaletteColorId&) = default;
};

void to_json(nlohmann::json& j, const PaletteColorData& d);
void from_json(const nlohmann::json& j, PaletteColorData& d);
void to_json(nlohmann::json& j, const PaletteData& d);
void from_json(const nlohmann::json& j, PaletteData& d);
VW_JSON_RECORD(PaletteColorId, paletteId, colorId)

} // namespace Data::ItemData
