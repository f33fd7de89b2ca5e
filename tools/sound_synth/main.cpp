// sound_synth <recipes.json> <output folder>: writes <output>/<name>.wav for every sound listed.
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tools/sound_synth/MiniJson.h"
#include "tools/sound_synth/Synthesiser.h"
#include "tools/sound_synth/WavWriter.h"

int main(int argc, char** argv) {
    // Exit codes: 2 for a wrong argument count, 1 for an exception caught below, 0 when the loop
    // has run to its end.
    if (argc != 3) {
        std::cerr << "usage: sound_synth <recipes.json> <output folder>\n";
        return 2;
    }
    try {
        // Binary mode keeps the offsets in parse errors equal to byte positions in the file.
        std::ifstream in(argv[1], std::ios::binary);
        if (!in) throw std::runtime_error(std::string("cannot read ") + argv[1]);
        std::stringstream text;
        text << in.rdbuf();
        const synth::JsonValue doc = synth::JsonValue::Parse(text.str());
        const int rate = static_cast<int>(doc.Number("sampleRate", 44100));
        // Only a default: a recipe's own peak takes precedence in Render.
        const double peak = doc.Number("peak", 0.8);
        const std::filesystem::path outDir(argv[2]);
        std::filesystem::create_directories(outDir);
        synth::Synthesiser synthesiser(rate);
        // Clips are written in file order and the first failure ends the run, leaving those
        // already written in place. The references point into doc, which has to outlive the loop.
        for (const auto& [name, recipe] : doc.Find("sounds")->Members()) {
            std::vector<float> samples = synthesiser.Render(name, recipe, peak);
            const std::filesystem::path file = outDir / (name + ".wav");
            if (!synth::WavWriter::WriteMono16(file.string(), samples, rate))
                throw std::runtime_error("cannot write " + file.string());
        }
    } catch (const std::exception& e) {
        std::cerr << "sound_synth: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
