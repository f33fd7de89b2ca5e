// Save-file forms of the catalogue items: only what a save keeps (ids, unlock flags, skin
// geometry, palette advertisement counts); pictures and rules come from the tables.
#include "game/Data/BackgroundData.h"
#include "game/Data/PaletteColorData.h"
#include "game/Data/PipeSkinData.h"
#include "game/Data/JsonField.h"

namespace eng {
// Placed in Vector2's own namespace, where nlohmann's argument-dependent lookup finds it; the
// skin's offsets and positions are written through it.
void to_json(nlohmann::json& j, const Vector2& v) {
    j = nlohmann::json{{"x", v.x}, {"y", v.y}};
}
void from_json(const nlohmann::json& j, Vector2& v) {
    // Starts from a default vector, so coordinates held before the read do not linger.
    v = Vector2();
    ReadJsonFields(j, v, [](auto& r, auto&& visit) {
        visit("x", r.x);
        visit("y", r.y);
    });
}
} // namespace eng

// Geometry is saved along with ownership, but the sprite references are not.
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

// Keys must match those of the writer above. The sprites are not visited, so a skin read into a
// fresh object has none until they are set separately.
void from_json(const nlohmann::json& j, PipeSkinData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("id", r.id);
        visit("unlocked", r.unlocked);
        visit("pourAnimOffset", r.pourAnimOffset);
        visit("pourPivotArr", r.pourPivotArr);
        visit("waterField", r.waterField);
        visit("corkFrontTargetPos", r.corkFrontTargetPos);
        visit("corkBackTargetPos", r.corkBackTargetPos);
        visit("corkType", r.corkType);
    });
}

// Only the two ItemData fields are written; sprites and CustomOffsetY are left out.
void to_json(nlohmann::json& j, const BackgroundData& d) {
    j = nlohmann::json{{"id", d.id}, {"unlocked", d.unlocked}};
}

void from_json(const nlohmann::json& j, BackgroundData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("id", r.id);
        visit("unlocked", r.unlocked);
    });
}

namespace Data::ItemData {

// Lives in the namespace of the palette types so that the library finds it for each element of a
// palette's list. The colour and material that ColorList copies are not written.
void to_json(nlohmann::json& j, const PaletteColorData& d) {
    j = nlohmann::json{{"id", d.id}, {"unlocked", d.unlocked}, {"adFinish", d.adFinish}};
}

// Leaves colour and material as they were, so an entry created by the read still needs them filled
// in before ColorList can use it.
void from_json(const nlohmann::json& j, PaletteColorData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("id", r.id);
        visit("unlocked", r.unlocked);
        visit("adFinish", r.adFinish);
    });
}

// The nested list is written entry by entry through the PaletteColorData function above, so each
// colour keeps its own unlock flag and advertisement count beside the palette's flag.
void to_json(nlohmann::json& j, const PaletteData& d) {
    j = nlohmann::json{{"id", d.id}, {"unlocked", d.unlocked}, {"paletteColorList", d.paletteColorList}};
}

void from_json(const nlohmann::json& j, PaletteData& d) {
    ReadJsonFields(j, d, [](auto& r, auto&& visit) {
        visit("id", r.id);
        visit("unlocked", r.unlocked);
        visit("paletteColorList", r.paletteColorList);
    });
}

} // namespace Data::ItemData
