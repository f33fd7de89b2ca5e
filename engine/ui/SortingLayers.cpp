/*
 * Keeps one process-wide list of layer names in which the index of a name is its draw order, plus
 * a set of unknown names already reported.
 */
#include "engine/ui/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"

namespace eng {

namespace {

std::vector<std::string>& LayerList() {
    static std::vector<std::string> layers{"BG", "UI", "Blocker"};
    return layers;
}

std::set<std::string, std::less<>>& WarnedNames() {
    static std::set<std::string, std::less<>> warned;
    return warned;
}

} // namespace

int SortingLayers::Order(std::string_view name) {
    const auto& layers = LayerList();
    for (size_t i = 0; i < layers.size(); ++i)
        if (layers[i] == name)
            return static_cast<int>(i);
    // The insert reports true only for a name not yet in the set, which limits the warning to once
    // per name until Reset.
    if (WarnedNames().insert(std::string(name)).second)
        Log::Warning("Unknown sorting layer \"" + std::string(name) + "\"; drawing it as \"UI\"");
    // The recursion ends because nothing removes "UI" from the list.
    return Order("UI");
}

bool SortingLayers::Exists(std::string_view name) {
    const auto& layers = LayerList();
    return std::find(layers.begin(), layers.end(), name) != layers.end();
}

void SortingLayers::Add(std::string_view name, std::string_view below) {
    auto& layers = LayerList();
    if (Exists(name))
        return;
    auto at = std::find(layers.begin(), layers.end(), below);
    // Adding "Popup" below-name "UI" gives BG, UI, Popup, Blocker and moves Blocker from 2 to 3,
    // so an order read earlier can be stale. An unknown below-name appends on top.
    if (below.empty() || at == layers.end())
        layers.emplace_back(name);
    else
        layers.emplace(at + 1, name);
}

const std::vector<std::string>& SortingLayers::Names() { return LayerList(); }

void SortingLayers::Reset() {
    LayerList() = {"BG", "UI", "Blocker"};
    WarnedNames().clear();
}

} // namespace eng
