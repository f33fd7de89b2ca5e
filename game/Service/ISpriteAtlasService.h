#pragma once
// The game's ten sprite atlases. Registered fifth at start-up; the locator owns the service,
// the persistent "SpriteAtlasManager" object holds the atlases. Readers fetch single sprites by
// name (a prefix of PublicPara and an id); a name an atlas lacks yields no sprite.
#include "engine/render/SpriteAtlas.h"
#include "game/Service/ICanInitAsync.h"
#include "game/Service/IService.h"

class ISpriteAtlasService : public virtual Vortan::VFramework::IService,
                            public virtual Vortan::VFramework::ICanInitAsync {
public:
    // Each is null before the service's initialisation has finished or when the atlas is missing.
    virtual eng::SpriteAtlas* Pipe_Mask_SA() = 0;
    virtual eng::SpriteAtlas* Flags_SA() = 0;
    virtual eng::SpriteAtlas* Pipe_x3_SA() = 0;
    virtual eng::SpriteAtlas* Bg_Cover_SA() = 0;
    virtual eng::SpriteAtlas* Bg_UISkins_SA() = 0;
    virtual eng::SpriteAtlas* SpBg_UISkins_SA() = 0;
    virtual eng::SpriteAtlas* SpecialPipes_SA() = 0;
    virtual eng::SpriteAtlas* DogPipes_SA() = 0;
    virtual eng::SpriteAtlas* SpecialLevelUI_SA() = 0;
    virtual eng::SpriteAtlas* ShopPaletteSpriteAtlas() = 0;
};
