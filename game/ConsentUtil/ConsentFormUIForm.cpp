/*
 * Builds the pop-up's object tree in code and handles a press of its single button.
 * EnsureRegistered puts Build in the template registry under TemplatePath; Build then creates the
 * objects and hands their handles to the form component. Awake uses the button handle to attach
 * the click, which first records the agreement in ConsentLibrary and then asks the UI manager to
 * go back.
 */
#include "game/ConsentUtil/ConsentFormUIForm.h"

#include <string>

#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/ConsentUtil/ConsentLibrary.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "packages/com.vortan.ui/Runtime/IUIManager.h"

namespace {

using TemplateKit::Ink;

// A centred label showing a localisation key, in lines a little apart.
eng::Text* Label(eng::Scene& scene, eng::SceneObject* parent, const char* name, const char* key, eng::Vector2 position,
                 eng::Vector2 size, int fontSize, eng::FontStyle style, eng::Color color) {
    // Localized returns the component that holds the key, so the Text beside it on the same object
    // is fetched for styling. Text too tall for its box is cut off, not drawn over its neighbours.
    LocalizedText* label =
        TemplateKit::Localized(scene, parent, name, key, {0.5f, 0.5f}, position, size, fontSize, color);
    auto* text = label->GetSceneObject()->GetComponent<eng::Text>();
    text->Style = style;
    text->LineSpacing = 1.15f;
    text->VerticalOverflow = eng::VerticalWrapMode::Truncate;
    return text;
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = TemplateKit::ScreenRoot(scene, parent, "ConsentFormUIForm");
    eng::SceneObject* backdrop = TemplateKit::Fill(scene, root, "Blocker");
    backdrop->AddComponent<eng::Image>()->SetColor({0.02f, 0.03f, 0.08f, 0.62f});
    auto* backdropCg = backdrop->AddComponent<eng::CanvasGroup>();

    // Title (room for two lines), a rule, the text centred between the rule and the button.
    eng::SceneObject* body =
        TemplateKit::Panel(scene, root, "Panel", {0.5f, 0.5f}, {0, 0}, {900, 860}, {0.96f, 0.97f, 1.0f, 1})
            ->GetSceneObject();
    // Positions count from the panel's centre, and the boxes are stacked without overlap. The
    // title spans y 225 to 395, the rule 209 to 215, the body -220 to 190 and the button -375 to
    // -235, inside a panel reaching from -430 to 430. Moving or growing one means checking the
    // next.
    Label(scene, body, "Title", "consent_title", {0, 310}, {780, 170}, 60, eng::FontStyle::Bold, Ink);
    TemplateKit::Picture(scene, body, "Rule", "", "", {0.5f, 0.5f}, {0, 212}, {620, 6}, {0.45f, 0.78f, 0.42f, 1});
    Label(scene, body, "Body", "consent_body", {0, -15}, {760, 410}, 42, eng::FontStyle::Normal, Ink);

    eng::SceneObject* agree =
        TemplateKit::Panel(scene, body, "BtnAgree", {0.5f, 0.5f}, {0, -305}, {560, 140}, {0.45f, 0.78f, 0.42f, 1})
            ->GetSceneObject();
    Label(scene, agree, "Text", "consent_agree", {0, 0}, {520, 120}, 58, eng::FontStyle::Bold, TemplateKit::White)
        ->HorizontalOverflow = eng::HorizontalWrapMode::Overflow;
    eng::Button* button = TemplateKit::MakeButton(agree);

    // Awake attaches the click only if btnAgree is already set when it runs. The cgBlocker and
    // panel fields are inherited from PopUIPanel.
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
    // The listener holds a handle, not a bare pointer, so a click that finds the form gone does
    // nothing.
    if (eng::Button* button = btnAgree.Get())
        button->onClick.AddListener([self = eng::Handle<ConsentFormUIForm>(this)] {
            ConsentFormUIForm* form = self.Get();
            if (!form || !form->CanInteract())
                return;
            // The answer is recorded before the form closes, so it counts even when there is no UI
            // manager to go back on.
            ConsentLibrary::getInstance()->OnAgree();
            if (Vortan::UI::IUIManager* ui = form->UI())
                ui->Back(false);
        });
}
