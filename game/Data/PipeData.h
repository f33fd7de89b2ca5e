#pragma once
// One tube of a level record: its runs (first = top), hidden-slot marks, size, kind and place.
// Built by the level record's Init and read by the board while it lays out the tubes.
#include <string>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/Data/PipeProperty.h"
#include "game/Data/WaterData.h"

class PipeData {
public:
    std::vector<WaterData> waterDatas;
    std::vector<int> markData;
    int maxVolume = 0;
    PipeProperty pipeProperty = PipeProperty::Default;
    eng::Vector3 pipeOriginPos;

    // Every unit's colour followed by ",", top first; "0" for a tube without runs.
    std::string ToString() const;
};
