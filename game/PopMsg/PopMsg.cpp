/*
 * Builds the toast object in code and runs its fade. The builder creates the panel and label and
 * links the label to the view; Awake finds the canvas group and makes it transparent; Show sets
 * the text and replaces the sequence that drives the group's opacity. Awake has to run before
 * Show, since without a group no fade starts.
 */
#include "game/PopMsg/PopMsg.h"

#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/UI/LocalizedText.h"

namespace Zembra::PopMsg {

namespace {

// A rounded dark slip in the lower part of the screen, between the board and the bottom row
// of buttons (clear of their stock badges), in the board's panel art, with up to three lines of
// white text: a long message wraps instead of being cut.
eng::SceneObject* BuildPopMsg(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("PopMsg", parent);
    auto* rect = static_cast<eng::RectTransform*>(root->GetTransform());
    // Both anchors sit at y 0.2, so the height is the fixed 190 of the size delta, while the width
    // follows the parent at 84 % of it (0.92 - 0.08).
    rect->SetAnchorMin({0.08f, 0.2f});
    rect->SetAnchorMax({0.92f, 0.2f});
    rect->SetPivot({0.5f, 0.5f});
    rect->SetAnchoredPosition({0, 0});
    rect->SetSizeDelta({0, 190});
    root->AddComponent<eng::CanvasGroup>();
    auto* back = root->AddComponent<eng::Image>();
    if (auto atlas = eng::Resources::Load<eng::SpriteAtlas>("SpriteAtlas/Common"))
        back->SetSprite(atlas->GetSprite("panel"));
    back->Type = eng::ImageType::Sliced;
    back->SetColor({0.10f, 0.13f, 0.22f, 0.92f});
    back->RaycastTarget = false;

    eng::SceneObject* label = scene.CreateObject<eng::RectTransform>("Text", root);
    auto* labelRect = static_cast<eng::RectTransform*>(label->GetTransform());
    labelRect->SetAnchorMin({0, 0});
    labelRect->SetAnchorMax({1, 1});
    // With the anchors stretched over the panel, this makes the label 64 units narrower and 24
    // units lower than the panel.
    labelRect->SetSizeDelta({-64, -24});
    auto* text = label->AddComponent<eng::Text>();
    text->FontSize = 38;
    text->Alignment = eng::TextAnchor::MiddleCenter;
    text->SetColor(eng::Color::White());
    text->RaycastTarget = false;

    auto* view = root->AddComponent<PopMsg>();
    // Linked only after AddComponent has returned, so Awake must not count on the label being
    // there.
    view->text = text;
    return root;
}

} // namespace

void PopMsg::EnsureRegistered() {
    auto& registry = eng::TemplateRegistry::Instance();
    if (!registry.Has(TemplatePath))
        registry.Register(TemplatePath, BuildPopMsg);
}

void PopMsg::Awake() {
    eng::CanvasGroup* group = GetSceneObject()->GetComponent<eng::CanvasGroup>();
    // The builder already adds a group; this covers a view placed on an object without one.
    if (!group)
        group = GetSceneObject()->AddComponent<eng::CanvasGroup>();
    canvasGroup = group;
    group->BlocksRaycasts = false;
    group->Interactable = false;
    // Keeps a new view invisible until the first Show fades it in.
    group->Alpha = 0.0f;
}

void PopMsg::OnDestroy() { sq.Kill(); }

void PopMsg::Show(const std::string& message) {
    // Done before the group check, so the text changes even when no fade can start.
    if (eng::Text* label = text.Get())
        label->SetText(LocalizedText::Shape(message));
    // Two live sequences would both write the opacity, so the old one ends first.
    sq.Kill();
    eng::CanvasGroup* group = canvasGroup.Get();
    if (!group)
        return;
    // The lambdas outlive this call, so they hold a handle and look the group up at each step;
    // once it is gone they read 0 and write nothing.
    eng::Handle<eng::CanvasGroup> handle = group;
    auto getter = [handle] { return handle.Get() ? handle->Alpha : 0.0f; };
    auto setter = [handle](float a) {
        if (eng::CanvasGroup* g = handle.Get())
            g->Alpha = a;
    };
    // Runs 2.5 s in all: 0.5 in, 1.5 held, 0.5 out. A toast interrupted at opacity 0.4 rises from
    // 0.4 and still takes the full 0.5 s.
    sq = eng::Sequence::Create()
             .Append(eng::Tween::To(getter, setter, 1.0f, FadeInTime))
             .AppendInterval(HoldTime)
             .Append(eng::Tween::To(getter, setter, 0.0f, FadeOutTime));
}

} // namespace Zembra::PopMsg
