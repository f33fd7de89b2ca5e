// atlas_packer --output <folder>/<Name> [--meta sprites.json] [--padding N] image.png...
// Writes <Name>.png and <Name>.json (sprite name = the image's file name without extension);
// the meta file gives pivots and slice borders: {"panel": {"border": [l, b, r, t], "pivot": [x, y]}}.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tools/atlas_packer/AtlasPacker.h"

namespace fs = std::filesystem;

// Reads all images, packs them, copies them onto one page and then writes the page and its index.
// Returns 2 for a wrong command line, 1 when a file or the packing fails and 0 on success.
int main(int argc, char** argv) {
    std::string output, metaPath;
    int padding = 2, maxSize = 4096;
    std::vector<std::string> inputs;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // A flag counts only when a value follows it. As the very last argument it falls through
        // to the inputs and is taken for an image path.
        if (a == "--output" && i + 1 < argc) output = argv[++i];
        else if (a == "--meta" && i + 1 < argc) metaPath = argv[++i];
        else if (a == "--padding" && i + 1 < argc) padding = std::stoi(argv[++i]);
        else if (a == "--max-size" && i + 1 < argc) maxSize = std::stoi(argv[++i]);
        else inputs.push_back(a);
    }
    if (output.empty() || inputs.empty()) {
        std::fprintf(stderr, "usage: atlas_packer --output <path/Name> [--meta file] [--padding N] images...\n");
        return 2;
    }
    nlohmann::json meta = nlohmann::json::object();
    if (!metaPath.empty()) {
        std::ifstream in(metaPath);
        // With exceptions turned off, broken JSON or a file that could not be opened gives a
        // discarded value, which the next check reports.
        meta = nlohmann::json::parse(in, nullptr, false);
        if (meta.is_discarded() || !meta.is_object()) {
            std::fprintf(stderr, "atlas_packer: %s is not a JSON object\n", metaPath.c_str());
            return 1;
        }
    }

    // Both lists share one index per image. Pack sorts pointers and leaves the items in place, so
    // items[i] still belongs to surfaces[i] afterwards.
    std::vector<SDL_Surface*> surfaces;
    std::vector<PackItem> items;
    for (const std::string& path : inputs) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        // One common format, the same as the page's, whatever the image file used. The loaded
        // surface is freed whether or not the conversion worked.
        SDL_Surface* s = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
        if (loaded) SDL_FreeSurface(loaded);
        if (!s) {
            std::fprintf(stderr, "atlas_packer: cannot read %s: %s\n", path.c_str(), IMG_GetError());
            return 1;
        }
        surfaces.push_back(s);
        items.push_back({fs::path(path).stem().string(), s->w, s->h});
    }
    int width = 0, height = 0;
    if (!AtlasPacker::Pack(items, padding, maxSize, width, height)) {
        std::fprintf(stderr, "atlas_packer: the sprites do not fit in %d x %d\n", maxSize, maxSize);
        return 1;
    }
    SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    // Zero in all four channels makes the page transparent, so the padding that no sprite covers
    // stays clear.
    SDL_FillRect(page, nullptr, 0);
    nlohmann::json index;
    fs::path out(output);
    index["texture"] = out.filename().string() + ".png";
    index["width"] = width;
    index["height"] = height;
    index["sprites"] = nlohmann::json::object();
    for (size_t i = 0; i < items.size(); ++i) {
        // Without this the blit would blend by alpha and darken half-transparent pixels against
        // the empty page; now colour and alpha are copied unchanged.
        SDL_SetSurfaceBlendMode(surfaces[i], SDL_BLENDMODE_NONE);
        SDL_Rect dst{items[i].X, items[i].Y, items[i].Width, items[i].Height};
        SDL_BlitSurface(surfaces[i], nullptr, page, &dst);
        nlohmann::json s = {{"x", items[i].X}, {"y", items[i].Y}, {"w", items[i].Width}, {"h", items[i].Height},
                            {"pivot", {0.5, 0.5}}, {"border", {0, 0, 0, 0}}};
        // Pivot and border are replaced separately, so an entry with only a border keeps the
        // centre pivot.
        if (meta.contains(items[i].Name)) {
            const auto& m = meta[items[i].Name];
            if (m.contains("pivot")) s["pivot"] = m["pivot"];
            if (m.contains("border")) s["border"] = m["border"];
        }
        index["sprites"][items[i].Name] = s;
        SDL_FreeSurface(surfaces[i]);
    }
    fs::create_directories(out.parent_path());
    // The index is written only after the image was saved, so a failed save does not leave a new
    // index behind.
    if (IMG_SavePNG(page, (output + ".png").c_str()) != 0) {
        std::fprintf(stderr, "atlas_packer: cannot write %s.png: %s\n", output.c_str(), IMG_GetError());
        return 1;
    }
    SDL_FreeSurface(page);
    std::ofstream(output + ".json") << index.dump(2) << "\n";
    return 0;
}
