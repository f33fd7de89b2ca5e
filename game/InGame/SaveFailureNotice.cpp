/*
 * Builds a panel with a label at the top centre of a screen, then fades and removes it on its own
 * clock. Show creates the objects, adds the component and gives it the canvas group, whose alpha
 * Update drives for panel and text together. Nothing in it takes taps, so the board beneath stays
 * playable.
 */
#include "game/InGame/SaveFailureNotice.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

std::string SaveFailureNotice::TextOf(std::string_view key) {
    if (key == TextKey)
        return "Progress cannot be saved on this device";
    return std::string(key);
}

SaveFailureNotice* SaveFailureNotice::Show(eng::SceneObject* screen) {
    eng::Scene& scene = screen->GetScene();
    eng::SceneObject* object = scene.CreateObject<eng::RectTransform>("SaveFailureNotice", screen);
    auto* rect = static_cast<eng::RectTransform*>(object->GetTransform());
    // Anchors and pivot all sit at the top centre, so the offset places the panel's top edge 150
    // units below the screen's; being 150 high, it ends at 300.
    rect->SetAnchorMin({0.5f, 1});
    rect->SetAnchorMax({0.5f, 1});
    rect->SetPivot({0.5f, 1});
    rect->SetSizeDelta({860, 150});
    rect->SetAnchoredPosition({0, -150});

    auto* panel = object->AddComponent<eng::Image>();
    // Asking first means a missing atlas leaves the panel without a sprite instead of loading a
    // path that is not there.
    std::shared_ptr<eng::SpriteAtlas> atlas = eng::Resources::Exists<eng::SpriteAtlas>("SpriteAtlas/Common")
                                  ? eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/Common")
                                  : nullptr;
    // Drawn whole at the size it is made for: one picture, no slices.
    panel->SetSprite(atlas ? atlas->GetSprite("notice") : nullptr);
    panel->RaycastTarget = false;

    eng::SceneObject* label = scene.CreateObject<eng::RectTransform>("Text", object);
    auto* labelRect = static_cast<eng::RectTransform*>(label->GetTransform());
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    // Insets the label by 30 at the sides and 10 above and below, leaving 800 by 130 of the 860 by
    // 150 panel.
    labelRect->SetOffsetMin({30, 10});
    labelRect->SetOffsetMax({-30, -10});
    auto* text = label->AddComponent<eng::Text>();
    text->SetText(TextOf(TextKey));
    text->FontSize = 40;
    text->Alignment = eng::TextAnchor::MiddleCenter;
    text->SetColor(eng::Color::FromBytes(42, 52, 82));
    text->RaycastTarget = false;

    auto* group = object->AddComponent<eng::CanvasGroup>();
    group->BlocksRaycasts = false;
    group->Interactable = false;
    auto* notice = object->AddComponent<SaveFailureNotice>();
    notice->m_Group = group;
    return notice;
}

void SaveFailureNotice::Update() {
    m_Elapsed += eng::Time::UnscaledDeltaTime();
    // Up to 4 seconds the ratio is 1 or more and the clamp keeps the panel opaque; at 4.25 it is
    // 0.25 / 0.5, half faded; at 4.5 it reaches 0 and the object goes.
    if (m_Group)
        m_Group->Alpha = std::clamp((ShowSeconds + FadeSeconds - m_Elapsed) / FadeSeconds, 0.0f, 1.0f);
    if (m_Elapsed >= ShowSeconds + FadeSeconds)
        GetSceneObject()->GetScene().Destroy(GetSceneObject());
}
