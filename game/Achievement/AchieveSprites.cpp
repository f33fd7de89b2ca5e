#include "game/Achievement/AchieveSprites.h"

#include <string>

#include "game/Data/SpriteRef.h"
#include "game/Manager/PipeManager.h"

eng::Sprite* AchieveSprites::Get(std::string_view name) {
    return PipeManager::ResolveSprite(SpriteRef{Atlas, std::string(name)});
}
