/*
 * Writes a tube as text; runs of count 0 add nothing, so a tube holding only those gives "" and
 * not "0".
 */
#include "game/Data/PipeData.h"

std::string PipeData::ToString() const {
    if (waterDatas.empty())
        return "0";
    std::string text;
    for (const WaterData& run : waterDatas) {
        for (int i = 0; i < run.count; ++i)
            text += std::to_string(run.type) + ",";
    }
    return text;
}
