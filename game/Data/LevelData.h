#pragma once
// A level as a level file stores it: four colour ids per tube (top first, 0 = empty), the
// shortest known step count and the stored solution. Init builds the tubes from the ids.
// Created by the level readers and held by the data service as the current level.
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "game/Data/PipeData.h"

class LevelData {
public:
    virtual ~LevelData() = default;

    std::vector<int> ids;
    std::vector<PipeData> pipeDatas;
    int minSteps = 0;
    std::vector<int> hintPath;

    // Rebuilds pipeDatas: equal neighbours merge into one run; a 0 between them does not
    // split it. Trailing ids that do not fill a tube are ignored.
    virtual LevelData& Init();
    // "[" + each tube's text + ";" ... + "]", for logs and the step counter's memo key.
    virtual std::string ToString() const;
    // "a->b || " for every pair of the stored solution.
    std::string HintString() const;
    // Why the board could not play this record (no tubes, more than `maxTubes`, a colour id
    // outside 0..`colours`), or "" when it can. Call after Init.
    virtual std::string Unplayable(int maxTubes, int colours) const;

    // Reads the fields this record keeps in a level line (a missing key keeps its default;
    // pipeDatas is never read). Throws nlohmann::json::exception on a value of the wrong kind.
    virtual void ReadJson(const nlohmann::json& j);
    virtual void WriteJson(nlohmann::json& j) const;

protected:
    // The tube-count and colour checks of Unplayable over `tubes` tubes and the given ids.
    static std::string CheckTubesAndColours(size_t tubes, int maxTubes, const std::vector<int>& colourIds,
                                            const char* field, int colours);
    // Appends to `pipe` the merged runs of the `count` slots of `ids` from `first` on (the run
    // rule of Init); slots past the end of `ids` are empty.
    static void AppendMergedRuns(PipeData& pipe, const std::vector<int>& ids, size_t first, size_t count);
};
