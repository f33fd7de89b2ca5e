#include "game/Service/SpriteAtlasService.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/task/Scheduler.h"

void SpriteAtlasService::Init() { CreateManager(); }

eng::Task<void> SpriteAtlasService::InitAsync(Vortan::VFramework::IProgress*) {
    // The template's load finishes on a later frame, as an asynchronous resource load does.
    co_await eng::Scheduler::NextFrame();
    co_await eng::Scheduler::NextFrame();
    CreateManager();
}

void SpriteAtlasService::CreateManager() {
    SpriteAtlasManager::EnsureRegistered();
    eng::SceneObject* object = eng::Resources::Instantiate(SpriteAtlasManager::TemplatePath);
    if (!object) {
        // Readers then get no atlas and show empty images; the game goes on.
        eng::Log::Error("SpriteAtlasService: the template " + std::string(SpriteAtlasManager::TemplatePath) +
                        " could not be created");
        return;
    }
    object->GetScene().DontDestroyOnLoad(object);
    m_Manager = eng::Handle<SpriteAtlasManager>(object->GetComponent<SpriteAtlasManager>());
}
