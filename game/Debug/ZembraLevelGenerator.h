#pragma once
// The offline level generator: random four-unit levels solved by the A* search (its length is
// the level's minSteps, its moves the hint path), and special and bonus levels filled from a
// colour bag; each level is written enciphered to its own file under "Output/". Made by the
// developer tool or the level packer, which keep it for one run.
//
// Sections: records - normal levels - stored levels - special and bonus levels.
#include <climits>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/core/Vector3.h"
#include "game/AStar/Zembra/GameState.h"
#include "game/Data/PipeData.h"
#include "game/Data/SpecialLevelData.h"
#include "game/Data/SpecialLevelType.h"

class IDataService;

class ZembraLevelGenerator {
public:
    // ---- records
    struct Level {
        std::vector<int> ids;
        int minSteps = 0;
        std::vector<int> hintPath;

        nlohmann::json ToJson() const;
    };

    struct SpecialLevelGenerateData {
        std::vector<PipeData> pipeDatas;
        std::vector<int> colorList;
        eng::Vector3 addPipePos;
        int addPipeMaxVolume = 0;
        SpecialLevelType specialLevelType = SpecialLevelType::Default;

        // The developer's input file: the fields above by name; each tube gives "maxVolume",
        // "pipeProperty" and "pipeOriginPos" ({x, y, z}). Throws nlohmann::json::exception.
        static SpecialLevelGenerateData FromJson(const nlohmann::json& j);
    };

    // levels: where stored normal levels are read (null when none are needed); workFolder: the
    // folder "Output/" is made in.
    ZembraLevelGenerator(eng::Random& random, IDataService* levels = nullptr,
                         std::filesystem::path workFolder = std::filesystem::current_path());

    // ---- normal levels
    Level RandomLevel(int colorPipeCount, int emptyPipeCount);
    // The exchange walk RandomLevel mixes its colours with.
    void Shuffle(std::vector<int>& list);
    void GetMinSteps(Level& level);
    Level GetRandomLevelWithMinSteps(int colorPipeCount, int emptyPipeCount);
    // Levels from..to of 9 colours and 2 empty tubes into "Output/RandomLevels/T_Level_<n>.txt".
    // False (logged) when a level cannot be enciphered or written; files already written stay.
    [[nodiscard]] bool GetRandomLevel(int from, int to);

    static AStar::Zembra::GameState InitGameState(const std::vector<int>& puzzle);
    static std::vector<int> GetHintPath(const std::vector<AStar::Zembra::GameState>& gs);

    // The search's loop budget; unlimited unless a caller (the packer) wants a bound.
    void SetMaxLoop(int maxLoop) { m_MaxLoop = maxLoop; }

    // ---- stored levels (the normal file's line for the level, with its wrap)
    std::optional<std::vector<int>> GetInitLevel(int level);
    std::optional<AStar::Zembra::GameState> InitGameState(int level);

    // ---- special and bonus levels
    SpecialLevelData GetRandomSpecialLevel(const std::vector<PipeData>& pipeDatas, const std::vector<int>& colorList,
                                           eng::Vector3 addPipePos, int addPipeMaxVolume,
                                           SpecialLevelType specialLevelType);
    [[nodiscard]] bool GenerateSpecialLevel(const SpecialLevelGenerateData& sLevelData, int from, int to);
    [[nodiscard]] bool GenerateBonusLevel(const SpecialLevelGenerateData& sLevelData, int from, int to);

    // Enciphers a JSON text with the level-file cipher and writes it as the file's only text.
    [[nodiscard]] static bool WriteEnciphered(const std::filesystem::path& file, const std::string& json);

private:
    [[nodiscard]] bool GenerateSpecialFiles(const SpecialLevelGenerateData& data, int from, int to, const char* prefix,
                                            const char* logText);

    eng::Random& m_Random;
    IDataService* m_Levels;
    std::filesystem::path m_WorkFolder;
    int m_MaxLoop = INT_MAX;
};
