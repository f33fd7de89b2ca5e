#include "game/ConsentUtil/ConsentFormUIForm.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ConsentUtil/ConsentLibrary.h"
#include "game/Manager/PipeManager.h"
#include "game/UI/ButtonClickAnim.h"
#include "game/UI/ButtonSound.h"
#include "game/UI/LocalizedText.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

eng::RectTransform* Rect(eng::SceneObject* o) { return static_cast<eng::RectTransform*>(o->GetTransform()); }

eng::SceneObject* Box(eng::Scene& scene, eng::SceneObject* parent, const char* name, eng::Vector2 position,
                      eng::Vector2 size) {
    eng::SceneObject* o = scene.CreateObject<eng::RectTransform>(name, parent);
    Rect(o)->SetSizeDelta(size);
    Rect(o)->SetAnchoredPosition(position);
    return o;
}

void Stretch(eng::SceneObject* o) {
    Rect(o)->SetAnchorMin({0, 0});
    Rect(o)->SetAnchorMax({1, 1});
    Rect(o)->SetOffsetMin({0, 0});
    Rect(o)->SetOffsetMax({0, 0});
}

eng::Image* Panel(eng::SceneObject* o, eng::Color color) {
    auto* image = o->AddComponent<eng::Image>();
    image->SetSprite(PipeManager::ResolveSprite({"Common", "panel"}));
    image->Type = eng::ImageType::Sliced;
    image->SetColor(color);
    return image;
}

void Label(eng::SceneObject* o, const char* key, int fontSize, eng::FontStyle style, eng::TextAnchor alignment,
           eng::Color color) {
    auto* text = o->AddComponent<eng::Text>();
    text->FontSize = fontSize;
    text->Style = style;
    text->Alignment = alignment;
    text->LineSpacing = 1.15f;
    text->RaycastTarget = false;
    text->SetColor(color);
    o->AddComponent<LocalizedText>()->SetKey(key);
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    const eng::Color ink{0.16f, 0.2f, 0.32f, 1};
    eng::SceneObject* root = scene.CreateObject<eng::RectTransform>("ConsentFormUIForm", parent);
    Stretch(root);
    root->AddComponent<eng::Canvas>();
    root->AddComponent<eng::CanvasGroup>();

    eng::SceneObject* backdrop = scene.CreateObject<eng::RectTransform>("Blocker", root);
    Stretch(backdrop);
    backdrop->AddComponent<eng::Image>()->SetColor({0.02f, 0.03f, 0.08f, 0.62f});
    auto* backdropCg = backdrop->AddComponent<eng::CanvasGroup>();

    // Title (room for two lines), a rule, the text centred between the rule and the button.
    eng::SceneObject* body = Box(scene, root, "Panel", {0, 0}, {900, 860});
    Panel(body, {0.96f, 0.97f, 1.0f, 1});
    eng::SceneObject* title = Box(scene, body, "Title", {0, 310}, {780, 170});
    Label(title, "consent_title", 60, eng::FontStyle::Bold, eng::TextAnchor::MiddleCenter, ink);
    eng::SceneObject* rule = Box(scene, body, "Rule", {0, 212}, {620, 6});
    rule->AddComponent<eng::Image>()->SetColor({0.45f, 0.78f, 0.42f, 1});
    eng::SceneObject* text = Box(scene, body, "Body", {0, -15}, {760, 410});
    Label(text, "consent_body", 42, eng::FontStyle::Normal, eng::TextAnchor::MiddleCenter, ink);

    eng::SceneObject* agree = Box(scene, body, "BtnAgree", {0, -305}, {560, 140});
    Panel(agree, {0.45f, 0.78f, 0.42f, 1});
    eng::SceneObject* agreeLabel = Box(scene, agree, "Text", {0, 0}, {520, 120});
    Label(agreeLabel, "consent_agree", 58, eng::FontStyle::Bold, eng::TextAnchor::MiddleCenter, {1, 1, 1, 1});
    auto* button = agree->AddComponent<eng::Button>();
    agree->AddComponent<ButtonSound>();
    agree->AddComponent<ButtonClickAnim>();

    auto* form = root->AddComponent<ConsentFormUIForm>();
    form->cgBlocker = backdropCg;
    form->panel = body->GetTransform();
    form->btnAgree = button;
    return root;
}

} // namespace

void ConsentFormUIForm::EnsureRegistered() {
    if (!eng::Resources::HasTemplate(TemplatePath))
        eng::TemplateRegistry::Instance().Register(std::string(TemplatePath), Build);
}

void ConsentFormUIForm::Awake() {
    PopUIPanel::Awake();
    if (eng::Button* button = btnAgree.Get())
        button->onClick.AddListener([self = eng::Handle<ConsentFormUIForm>(this)] {
            ConsentFormUIForm* form = self.Get();
            if (!form || !form->CanInteract())
                return;
            ConsentLibrary::getInstance()->OnAgree();
            if (Vortan::UI::IUIManager* ui = form->UI())
                ui->Back(false);
        });
}
