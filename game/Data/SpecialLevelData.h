#pragma once
// The record of a special or bonus level: tubes of their own capacities, kinds and places,
// and optionally a pre-filled extra tube whose ids follow the others'.
#include <vector>

#include "game/Data/LevelData.h"
#include "game/Data/SpecialLevelType.h"

class SpecialLevelData : public LevelData {
public:
    std::vector<int> pipesMaxVolume;
    std::vector<PipeProperty> pipesProperty;
    std::vector<float> pipesOriginPosX;
    std::vector<float> pipesOriginPosY;
    SpecialLevelType specialLevelType = SpecialLevelType::Default;
    int specialLevelMaxVolume = 0;
    float addPipePosX = 0;
    float addPipePosY = 0;
    int addPipeMaxVolume = 0;

    // Builds one tube per capacity (same run rule as a normal level) and the extra tube when
    // ids remain. Per-tube arrays shorter than pipesMaxVolume, or ids running out, leave the
    // missing values at their defaults instead of reading past the end.
    LevelData& Init() override;
    // Counts the tubes of pipesMaxVolume; the pre-filled extra tube stands where the add-tube
    // prop's would.
    std::string Unplayable(int maxTubes, int colours) const override;
    void ReadJson(const nlohmann::json& j) override;
    void WriteJson(nlohmann::json& j) const override;
};
