#pragma once
// A tube skin: its pictures and the geometry the tube pours and caps with. Only id and
// unlocked matter in a save; the rest is rebuilt from the tables at every start.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Vector2.h"
#include "game/Data/ItemData.h"
#include "game/Data/SpriteRef.h"

enum class PipeSkinGroup : int { NormalPipes = 0, SpecialPipes = 1 };
enum class pipeCorkType : int { None = 0, Cork = 1, Flower = 2 };

class PipeSkinData : public ItemData {
public:
    SpriteRef PipeSprite;
    SpriteRef MaskSprite;
    SpriteRef CorkFrontSprite;
    SpriteRef CorkBackSprite;
    float pourAnimOffset = 0;
    std::vector<eng::Vector2> pourPivotArr;
    float waterField = 0;
    eng::Vector2 corkFrontTargetPos;
    eng::Vector2 corkBackTargetPos;
    pipeCorkType corkType = pipeCorkType::None;
};

void to_json(nlohmann::json& j, const PipeSkinData& d);
void from_json(const nlohmann::json& j, PipeSkinData& d);

namespace eng {
void to_json(nlohmann::json& j, const Vector2& v);
void from_json(const nlohmann::json& j, Vector2& v);
} // namespace eng
