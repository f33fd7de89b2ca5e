/*
 * Loads a level's text asset through the resource system and returns its text, or nullopt when
 * none loads.
 */
#include "game/Manager/ResourceLevelTextSource.h"

#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"

std::optional<std::string> ResourceLevelTextSource::LoadText(std::string_view path) {
    std::shared_ptr<eng::TextAsset> asset = eng::Resources::Load<eng::TextAsset>(path);
    if (!asset)
        return std::nullopt;
    return asset->Text;
}
