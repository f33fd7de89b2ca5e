/*
 * Adds sprite references and a vertical offset to the catalogue item.
 */
#pragma once
// A background with its themed interface pictures. Only id and unlocked are saved.
#include <nlohmann/json.hpp>

#include "game/Data/ItemData.h"
#include "game/Data/SpriteRef.h"

enum class BackgroundGroup : int { NormalBackgrounds = 0, SpecialBackgrounds = 1 };

class BackgroundData : public ItemData {
public:
    SpriteRef sprite;
    SpriteRef toolBtn;
    SpriteRef setBtn;
    SpriteRef dcBtn;
    SpriteRef coinFrame;
    SpriteRef sliderFrame;
    SpriteRef sliderFill;
    SpriteRef shopChosenBtn;
    SpriteRef progressFill;
    SpriteRef dcSelectorLeft;
    SpriteRef dcSelectorRight;
    SpriteRef dcDaySelect;
    SpriteRef dogLabel;
    float CustomOffsetY = 0;
};

// These functions carry only the ownership state; a new member above is not saved until both of
// them name it, and a read does not touch the sprites or the offset.
void to_json(nlohmann::json& j, const BackgroundData& d);
void from_json(const nlohmann::json& j, BackgroundData& d);
