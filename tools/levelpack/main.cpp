// The level packer: regenerates the shipped level files, or joins the level tools' output.
#include <CLI/CLI.hpp>

#include <iostream>

#include "engine/core/Log.h"
#include "tools/levelpack/LevelPacker.h"

int main(int argc, char** argv) {
    CLI::App app{"Makes the game's level files: normal, daily challenge, pet, test, special, bonus, new-level, "
                 "challenge and hard levels, or joins the level tool's per-level output into one file."};
    // Exactly one subcommand is accepted, which lets the code after parsing treat whatever is not
    // build as pack.
    app.require_subcommand(1);

    CLI::App* build = app.add_subcommand("build", "Draw, solve, check and write every shipped level file");
    // CLI11 keeps references to these variables and fills them while parsing, so they must stay in
    // scope until then. An option left out keeps the value set here.
    std::string levels = "assets/Levels";
    uint64_t seed = LevelPacker::ShippedSeed;
    build->add_option("--out", levels, "The level folder (the files land at their resource paths under it)")
        ->capture_default_str();
    build->add_option("--seed", seed, "The seed; the same seed writes the same files bit for bit")->capture_default_str();

    CLI::App* pack = app.add_subcommand("pack", "Join the level tool's output files into one level file");
    std::string kind;
    std::string input = "Output";
    std::string outFile;
    int from = 1, to = 1;
    pack->add_option("--kind", kind, "normal, daily, dog, test, special or bonus")
        ->required()
        ->check(CLI::IsMember({"normal", "daily", "dog", "test", "special", "bonus"}));
    pack->add_option("--input", input, "The tool's output folder")->capture_default_str();
    pack->add_option("--from", from, "First level")->required();
    pack->add_option("--to", to, "Last level")->required();
    pack->add_option("--out", outFile, "The level file to write")->required();

    // On a bad command line or a help request the macro returns from main with CLI11's exit code,
    // so nothing below runs on half-read options.
    CLI11_PARSE(app, argc, argv);

    // A subcommand converts to true once it has been given on the command line.
    if (*build) {
        LevelPacker packer(seed);
        packer.OnProgress = [](const char* file, int line) {
            if (line % 100 == 1)
                std::cout << file << ": line " << line << std::endl;
        };
        if (!packer.PackAll(levels)) {
            std::cerr << "level files not written" << std::endl;
            return 1;
        }
        std::cout << "level files written under " << levels << std::endl;
        return 0;
    }
    // The pack subcommand has no seed option, so this packer is built with ShippedSeed.
    LevelPacker packer(seed);
    if (!packer.PackToolOutput(kind, input, from, to, outFile)) {
        std::cerr << "level file not written" << std::endl;
        return 1;
    }
    std::cout << "wrote " << outFile << std::endl;
    return 0;
}
