#pragma once
// The component of the stored template "Managers/SpriteAtlasManager": it holds the game's ten
// sprite atlases, filled by the template's builder as an editor would have. The scene owns it
// (the sprite atlas service keeps its object across scene loads); it shares the atlases with
// the resource cache.
#include <memory>
#include <string_view>

#include "engine/render/SpriteAtlas.h"
#include "engine/scene/Component.h"

class SpriteAtlasManager : public eng::Component {
public:
    static constexpr std::string_view TemplatePath = "Managers/SpriteAtlasManager";
    // Where the art pipeline puts the atlases: "SpriteAtlas/" + the atlas's name.
    static constexpr std::string_view AtlasFolder = "SpriteAtlas/";

    std::shared_ptr<eng::SpriteAtlas> Pipe_Mask_SA;
    std::shared_ptr<eng::SpriteAtlas> Flags_SA;
    std::shared_ptr<eng::SpriteAtlas> Pipe_x3_SA;
    std::shared_ptr<eng::SpriteAtlas> Bg_Cover_SA;
    std::shared_ptr<eng::SpriteAtlas> Bg_UISkins_SA;
    std::shared_ptr<eng::SpriteAtlas> SpBg_UISkins_SA;
    std::shared_ptr<eng::SpriteAtlas> SpecialPipes_SA;
    std::shared_ptr<eng::SpriteAtlas> DogPipes_SA;
    std::shared_ptr<eng::SpriteAtlas> SpecialLevelUI_SA;
    std::shared_ptr<eng::SpriteAtlas> shopPaletteSpriteAtlas;

    // Registers (or replaces) the template's builder, and the sprite-atlas kind with the
    // resource folder when nobody has yet.
    static void RegisterTemplate();
    // The same, leaving a builder already registered at the path in place.
    static void EnsureRegistered();
};
