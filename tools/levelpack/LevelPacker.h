#pragma once
// Makes the game's level files: draws each planned level with the level generator from a seed
// of its own (file seed, line, attempt), solves it, checks it, redraws what fails or looks like
// its neighbour, and writes one enciphered line per level. Also joins the tools' per-level
// output into a file. Made by the packer program or a test for one run.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/Debug/ZembraLevelGenerator.h"
#include "tools/levelpack/LevelPlan.h"

class LevelPacker {
public:
    // The seed the shipped files are made with.
    static constexpr uint64_t ShippedSeed = 20261226;
    // Search iterations a drawn level may use before it is redrawn.
    static constexpr int SearchBudget = 200000;
    static constexpr int MaxAttempts = 500;

    struct PackedLevel {
        ZembraLevelGenerator::Level Level;
        int Attempts = 0;
    };

    explicit LevelPacker(uint64_t seed = ShippedSeed) : m_Seed(seed) {}

    // One planned line, drawn until it passes the check and differs from `previous`.
    std::optional<PackedLevel> PackLine(LevelFileKind kind, int line, const ZembraLevelGenerator::Level* previous);
    // Every line of a file, enciphered; nullopt (logged) when a line cannot be made.
    std::optional<std::vector<std::string>> PackFile(LevelFileKind kind);
    // Every level file into `levelsFolder` at its resource path ("LevelData/.../<Name>.txt"): the
    // normal-style ones made here, the side ones by SideLevelPacker.
    [[nodiscard]] bool PackAll(const std::filesystem::path& levelsFolder);

    // The tools' output from..to under `outputFolder` ("Output/") joined into one file. Normal
    // kinds read "RandomLevels/T_Level_<n>.txt" and redraw a level that fails with the same
    // colour and empty-tube counts; "special" reads "S_Level_<n>.txt" and writes plain lines,
    // "bonus" reads "B_Level_<n>.txt" and keeps them enciphered. False (logged) on any fault.
    [[nodiscard]] bool PackToolOutput(const std::string& kind, const std::filesystem::path& outputFolder, int from,
                                      int to, const std::filesystem::path& outFile);

    static const char* ResourcePath(LevelFileKind kind);
    // Lines joined by line feeds, with none after the last, so line n is entry n - 1.
    [[nodiscard]] static bool WriteLines(const std::filesystem::path& file, const std::vector<std::string>& lines);
    // True when two levels would look the same to a player: the same colour counts and
    // solution length, or the same board up to the naming of its colours.
    static bool Alike(const ZembraLevelGenerator::Level& a, const ZembraLevelGenerator::Level& b);
    // Colour ids renumbered by first appearance (0 stays 0).
    static std::vector<int> Renumbered(const std::vector<int>& ids);

    // Reports progress (file, line) while packing; empty by default.
    std::function<void(const char*, int)> OnProgress;

    // The seed of one attempt at one line, far from its neighbours'.
    uint64_t LineSeed(LevelFileKind kind, int line, int attempt) const;

private:
    uint64_t m_Seed;
};
