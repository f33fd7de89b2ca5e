// The developer's level tool. Every sub-command writes under "Output/" (the decipherer under
// "Assets/Debug/Output/") in the working folder; stored levels come from the game's level files.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/Debug/LevelDecipherer.h"
#include "game/Debug/LevelHandler.h"
#include "game/Debug/ZembraLevelGenerator.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"

namespace {

// The environment variable wins; the folder compiled into the build is used only when the variable
// is not set at all.
std::string DefaultLevels() {
    if (const char* assets = std::getenv("VW_ASSETS"))
        return assets;
    return VW_ASSET_BUILD_DIR;
}

// A data service that only reads level files; its save folder is never written by a read.
std::unique_ptr<DataManager> LevelReader(const std::string& folder) {
    DataManagerSettings settings;
    settings.SaveFolder = std::filesystem::temp_directory_path() / "leveltool-unused-saves";
    return std::make_unique<DataManager>(settings, std::make_shared<FileLevelTextSource>(folder));
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{"Level tool: generates and solves levels, counts minimum steps, deciphers the level file."};
    // Exactly one sub-command must be given, which is why the last return in main can assume
    // `decrypt`.
    app.require_subcommand(1);
    uint64_t seed = 1;
    // Filled before the options are declared, so that capture_default_str shows the real default
    // folder in the help text.
    std::string levels = DefaultLevels();

    CLI::App* generate = app.add_subcommand(
        "generate", "Random levels of 9 colours and 2 empty tubes, solved, into Output/RandomLevels/T_Level_<n>.txt");
    // Shared by generate, special and minsteps, as only one of them runs. The equal defaults let
    // `decrypt`, which takes no range, pass the order check below.
    int from = 1, to = 1;
    generate->add_option("--from", from, "First level number")->required();
    generate->add_option("--to", to, "Last level number")->required();
    generate->add_option("--seed", seed, "Random seed")->capture_default_str();

    CLI::App* special = app.add_subcommand(
        "special", "Special (Output/S_Level_<n>.txt) or bonus (Output/B_Level_<n>.txt) levels from a tube layout");
    std::string layout;
    bool bonus = false;
    special->add_option("--input", layout, "JSON: pipeDatas, colorList, addPipePos, addPipeMaxVolume, specialLevelType")
        ->required()
        ->check(CLI::ExistingFile);
    special->add_option("--from", from, "First level number")->required();
    special->add_option("--to", to, "Last level number")->required();
    special->add_option("--seed", seed, "Random seed")->capture_default_str();
    special->add_flag("--bonus", bonus, "Write bonus levels instead of special levels");

    CLI::App* minsteps = app.add_subcommand(
        "minsteps", "Count the fewest moves of stored normal levels into Output/levelMinStep_<from>_<to>.txt");
    minsteps->add_option("--from", from, "First level number (1 to 5000)")->required();
    minsteps->add_option("--to", to, "Last level number (1 to 5000)")->required();
    minsteps->add_option("--levels", levels, "The level folder")->capture_default_str();

    CLI::App* decrypt = app.add_subcommand(
        "decrypt", "Decipher normal levels 1 to 1000 into Assets/Debug/Output/Level_<n>.txt, colours renumbered");
    decrypt->add_option("--levels", levels, "The level folder")->capture_default_str();

    // Returns from main on --help or a parse error, so the code below sees only options that
    // parsed.
    CLI11_PARSE(app, argc, argv);
    // Equal ends pass, as in --from 7 --to 7. Exit code 2 stands for unusable input, while 1 means
    // that the chosen work itself failed.
    if (from > to) {
        std::cerr << "--from is after --to" << std::endl;
        return 2;
    }
    const std::filesystem::path work = std::filesystem::current_path();

    // A sub-command converts to true when it was named on the command line.
    if (*generate) {
        eng::Random random(seed);
        ZembraLevelGenerator generator(random, nullptr, work);
        return generator.GetRandomLevel(from, to) ? 0 : 1;
    }
    if (*special) {
        ZembraLevelGenerator::SpecialLevelGenerateData data;
        // Malformed JSON, or an exception from FromJson, ends here with a message and code 2,
        // before a generator is made.
        try {
            std::ifstream in(layout);
            data = ZembraLevelGenerator::SpecialLevelGenerateData::FromJson(nlohmann::json::parse(in));
        } catch (const std::exception& e) {
            std::cerr << "cannot read " << layout << ": " << e.what() << std::endl;
            return 2;
        }
        eng::Random random(seed);
        ZembraLevelGenerator generator(random, nullptr, work);
        // Both kinds are made from the same layout and range; --bonus only chooses which generator
        // method runs.
        bool ok = bonus ? generator.GenerateBonusLevel(data, from, to) : generator.GenerateSpecialLevel(data, from, to);
        return ok ? 0 : 1;
    }
    // Made only now because generate and special have returned by this point and need no stored
    // levels. main owns the reader, so it outlives the handler that is given a reference to it.
    auto reader = LevelReader(levels);
    if (*minsteps) {
        LevelHandler handler(*reader, work);
        return handler.GetMinSteps(from, to) ? 0 : 1;
    }
    return LevelDecipherer::DecryptAllLevels(*reader, work) ? 0 : 1;
}
