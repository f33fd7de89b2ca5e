/*
 * Teaches the resource system to load sprite atlases and registers a builder that makes an object
 * holding the game's atlases. The atlases are requested when the builder runs, not at
 * registration. Both public entry points register the loader before the template, so it is in
 * place by then.
 */
#include "game/Manager/SpriteAtlasManager.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"

namespace {

// Sprite atlases load from "<path>.json" and the picture it names beside it.
void RegisterAtlasKind() {
    // Makes repeated calls harmless and leaves a loader registered elsewhere in place.
    if (eng::Resources::HasLoader<eng::SpriteAtlas>())
        return;
    eng::Resources::RegisterLoader<eng::SpriteAtlas>(
        "SpriteAtlas", {".json"}, [](const std::filesystem::path& file, std::string_view) {
            std::filesystem::path withoutExtension = file;
            // SpriteAtlas::Load is given the path without its extension: "Flags_SA.json" becomes
            // "Flags_SA".
            withoutExtension.replace_extension();
            return std::shared_ptr<eng::SpriteAtlas>(eng::SpriteAtlas::Load(withoutExtension.string()));
        });
}

// Prefixes the folder, so "Flags_SA" is requested as "SpriteAtlas/Flags_SA".
std::shared_ptr<eng::SpriteAtlas> LoadAtlas(std::string_view name) {
    return eng::Resources::Load<eng::SpriteAtlas>(std::string(SpriteAtlasManager::AtlasFolder) + std::string(name));
}

} // namespace

void SpriteAtlasManager::RegisterTemplate() {
    RegisterAtlasKind();
    eng::TemplateRegistry::Instance().Register(
        std::string(TemplatePath), [](eng::Scene& scene, eng::SceneObject* parent) {
            eng::SceneObject* object = scene.CreateObject("SpriteAtlasManager", parent);
            auto* manager = object->AddComponent<SpriteAtlasManager>();
            manager->Pipe_Mask_SA = LoadAtlas("Pipe_Mask_SA");
            manager->Flags_SA = LoadAtlas("Flags_SA");
            manager->Pipe_x3_SA = LoadAtlas("Pipe_x3_SA");
            manager->Bg_Cover_SA = LoadAtlas("Bg_Cover_SA");
            manager->Bg_UISkins_SA = LoadAtlas("Bg_UISkins_SA");
            manager->SpBg_UISkins_SA = LoadAtlas("SpBg_UISkins_SA");
            manager->SpecialPipes_SA = LoadAtlas("SpecialPipes_SA");
            manager->DogPipes_SA = LoadAtlas("DogPipes_SA");
            manager->SpecialLevelUI_SA = LoadAtlas("SpecialLevelUI_SA");
            manager->shopPaletteSpriteAtlas = LoadAtlas("ShopPaletteSpriteAtlas");
            return object;
        });
}

void SpriteAtlasManager::EnsureRegistered() {
    // Runs even when the template already exists, since a builder registered by other code does
    // not imply that the atlas loader is there.
    RegisterAtlasKind();
    if (!eng::Resources::HasTemplate(TemplatePath))
        RegisterTemplate();
}
