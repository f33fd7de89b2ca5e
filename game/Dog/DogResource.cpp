/*
 * Reads the pet's asset and lets it through only when complete. Load registers the loader on first
 * use, reads the asset, runs Check on it and returns it as shared const data, or null after
 * logging the reason. Callers therefore need to test only for null, not for single missing views
 * or lists.
 */
#include "game/Dog/DogResource.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

// Gathers the problems instead of stopping at the first, so one run shows all that must be mended
// in the asset.
std::vector<std::string> DogResource::Check() const {
    std::vector<std::string> problems;
    const std::pair<const char*, const std::string*> views[] = {
        {"dogNormal", &dogNormal}, {"dogHappy", &dogHappy},   {"dogSad1", &dogSad1}, {"dogSad2", &dogSad2},
        {"dogSleep", &dogSleep},   {"dogShadow", &dogShadow}, {"dogNone", &dogNone}};
    for (const auto& [name, path] : views)
        if (!eng::Resources::HasTemplate(*path))
            problems.push_back(std::string(name) + ": no view template \"" + *path + "\"");
    // The table is written by hand: a speech list added to the class but not here would load
    // unchecked.
    const std::pair<const char*, const std::vector<std::string>*> lists[] = {
        {"sadSpeak1", &sadSpeak1},
        {"sadSpeak2", &sadSpeak2},
        {"startSpeak1", &startSpeak1},
        {"startSpeak2", &startSpeak2},
        {"startSpeak3", &startSpeak3},
        {"startSpeak4", &startSpeak4},
        {"startSpeak5", &startSpeak5},
        {"encourageSpeak1", &encourageSpeak1},
        {"encourageSpeak2", &encourageSpeak2},
        {"encourageSpeak3", &encourageSpeak3},
        {"encourageSpeak4", &encourageSpeak4},
        {"praiseSpeak1", &praiseSpeak1},
        {"praiseSpeak2", &praiseSpeak2},
        {"praiseSpeak3", &praiseSpeak3},
        {"interactSpeak1", &interactSpeak1},
        {"interactSpeak2", &interactSpeak2},
        {"sleepSpeak", &sleepSpeak},
        {"firstSpeak", &firstSpeak},
    };
    for (const auto& [name, keys] : lists) {
        if (keys->empty())
            problems.push_back(std::string(name) + ": no keys");
        // An empty list skips this loop and yields just its "no keys" line. An empty third key of
        // sadSpeak1 is reported as "sadSpeak1[2]: an empty key", counted from 0.
        for (size_t i = 0; i < keys->size(); ++i)
            if ((*keys)[i].empty())
                problems.push_back(std::string(name) + "[" + std::to_string(i) + "]: an empty key");
    }
    return problems;
}

std::shared_ptr<const DogResource> DogResource::Load() {
    if (!eng::Resources::HasLoader<DogResource>())
        eng::Resources::RegisterDataAsset<DogResource>("pet resource");
    std::shared_ptr<DogResource> asset;
    // A missing asset leaves the pointer null and so shares the error below with one that fails to
    // load.
    if (eng::Resources::Exists<DogResource>(Path))
        asset = eng::Resources::Load<DogResource>(Path);
    if (!asset) {
        eng::Log::Error(std::string("DogService: the pet resource \"") + Path + "\" cannot be read");
        return nullptr;
    }
    const std::vector<std::string> problems = asset->Check();
    if (!problems.empty()) {
        // The problems are joined into one log entry, each on an indented line of its own.
        std::string all;
        for (const std::string& p : problems)
            all += "\n  " + p;
        eng::Log::Error(std::string("DogService: the pet resource \"") + Path + "\" cannot be used:" + all);
        return nullptr;
    }
    return asset;
}
