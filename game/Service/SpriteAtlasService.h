#pragma once
// Hands out the ten sprite atlases from the one "SpriteAtlasManager" object it creates from its
// template during start-up and keeps across scene loads. The locator owns the service; the
// scene owns the object, which the service reaches through a handle.
#include "engine/core/Handle.h"
#include "game/Manager/SpriteAtlasManager.h"
#include "game/Service/ISpriteAtlasService.h"

class SpriteAtlasService : public ISpriteAtlasService {
public:
    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Loads the template at once and creates the object.
    void Init() override;
    // Waits for the template's load, one more frame, then creates the object.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    void Start() override {}
    void DeInit() override {}

    eng::SpriteAtlas* Pipe_Mask_SA() override { return Get(&SpriteAtlasManager::Pipe_Mask_SA); }
    eng::SpriteAtlas* Flags_SA() override { return Get(&SpriteAtlasManager::Flags_SA); }
    eng::SpriteAtlas* Pipe_x3_SA() override { return Get(&SpriteAtlasManager::Pipe_x3_SA); }
    eng::SpriteAtlas* Bg_Cover_SA() override { return Get(&SpriteAtlasManager::Bg_Cover_SA); }
    eng::SpriteAtlas* Bg_UISkins_SA() override { return Get(&SpriteAtlasManager::Bg_UISkins_SA); }
    eng::SpriteAtlas* SpBg_UISkins_SA() override { return Get(&SpriteAtlasManager::SpBg_UISkins_SA); }
    eng::SpriteAtlas* SpecialPipes_SA() override { return Get(&SpriteAtlasManager::SpecialPipes_SA); }
    eng::SpriteAtlas* DogPipes_SA() override { return Get(&SpriteAtlasManager::DogPipes_SA); }
    eng::SpriteAtlas* SpecialLevelUI_SA() override { return Get(&SpriteAtlasManager::SpecialLevelUI_SA); }
    eng::SpriteAtlas* ShopPaletteSpriteAtlas() override { return Get(&SpriteAtlasManager::shopPaletteSpriteAtlas); }

    // The manager component, null before initialisation or once its object is gone.
    SpriteAtlasManager* Manager() const { return m_Manager.Get(); }

private:
    void CreateManager();
    eng::SpriteAtlas* Get(std::shared_ptr<eng::SpriteAtlas> SpriteAtlasManager::*field) const {
        SpriteAtlasManager* manager = m_Manager.Get();
        return manager ? (manager->*field).get() : nullptr;
    }

    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
    eng::Handle<SpriteAtlasManager> m_Manager;
};
