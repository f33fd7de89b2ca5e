/*
 * Ties the attribution SDK to the life of a scene object: the registered builder makes the object,
 * Awake starts the SDK and Update calls Keep each frame. TrackLevelWin is static and needs no
 * instance; it looks the level up in the settings and passes the token found to the SDK.
 */
#include "game/Manager/AdjustManager.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/Adjust/AdjustSdk.h"
#include "game/Utility/AttributionSettings.h"

void AdjustManager::EnsureRegistered() {
    if (eng::Resources::HasTemplate(TemplatePath))
        return;
    eng::TemplateRegistry::Instance().Register(std::string(TemplatePath),
                                               [](eng::Scene& scene, eng::SceneObject* parent) {
                                                   eng::SceneObject* object = scene.CreateObject("Adjust", parent);
                                                   object->AddComponent<AdjustManager>();
                                                   return object;
                                               });
}

void AdjustManager::Awake() { Vortan::Attribution::AdjustSdk::Start(); }

void AdjustManager::Update() { Vortan::Attribution::AdjustSdk::Keep(); }

bool AdjustManager::TrackLevelWin(int level) {
    std::optional<std::string> token = AttributionSettings::Get().TokenOf(level);
    if (!token)
        return false;
    Vortan::Attribution::AdjustSdk::TrackEvent(*token);
    // The result of the send is not looked at, so true means the event was handed over, not that
    // it arrived.
    return true;
}
