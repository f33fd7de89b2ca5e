// The stored template "UI/VibrationTextUIForm": a card with the three tests one under another,
// each with its fields and a play button; the fields say what they take by unit and example.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Slider.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIForms/TemplateKit.h"
#include "game/UI/UIForms/VibrationTextUIForm.h"

using namespace TemplateKit;

namespace {

constexpr eng::Color FieldColour{0.9f, 0.92f, 0.97f, 1};

eng::InputField* Field(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& hint,
                       eng::Vector2 position, float width) {
    eng::Image* back = Picture(scene, parent, name, "", "", {0.5f, 1}, position, {width, 80}, FieldColour);
    back->RaycastTarget = true;
    auto* field = back->GetSceneObject()->AddComponent<eng::InputField>();
    eng::Text* text = Label(scene, back->GetSceneObject(), "Text", "", {0.5f, 0.5f}, {0, 0}, {width - 30, 70}, 36, Ink);
    eng::Text* placeholder = Label(scene, back->GetSceneObject(), "Placeholder", hint, {0.5f, 0.5f}, {0, 0}, {width - 30, 70}, 36,
                                   {0.5f, 0.55f, 0.65f, 1});
    field->textComponent = text;
    field->placeholder = placeholder;
    return field;
}

eng::Button* Play(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, eng::Vector2 position) {
    eng::Image* face = Picture(scene, parent, name, "", "button_green", {0.5f, 1}, position, {150, 90});
    Picture(scene, face->GetSceneObject(), "Icon", "Achieve_SA", "set_vibratest", {0.5f, 0.5f}, {0, 4}, {64, 64})->RaycastTarget = false;
    return MakeButton(face->GetSceneObject());
}

Utility::InputSliderCtrl* NumberSlider(eng::Scene& scene, eng::SceneObject* parent, const std::string& name,
                                       const std::string& unit, float y, float max) {
    eng::SceneObject* row = Box(scene, parent, name, {0.5f, 1}, {0, y}, {760, 80});
    Label(scene, row, "Unit", unit, {0.5f, 0.5f}, {-300, 0}, {120, 60}, 32, Ink);
    eng::Image* track = Picture(scene, row, "Slider", "Bg_UISkins_SA", "img_sliderFrame_0", {0.5f, 0.5f}, {-50, 0}, {340, 36});
    track->Type = eng::ImageType::Sliced;
    track->RaycastTarget = true;
    auto* slider = track->GetSceneObject()->AddComponent<eng::Slider>();
    eng::Image* fill = Picture(scene, track->GetSceneObject(), "Fill", "Bg_UISkins_SA", "img_sliderFill_0", {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill->Type = eng::ImageType::Sliced;
    Stretch(fill->GetSceneObject());
    RectOf(fill->GetSceneObject())->SetOffsetMin({4, 4});
    RectOf(fill->GetSceneObject())->SetOffsetMax({-4, -4});
    fill->RaycastTarget = false;
    slider->fillRect = RectOf(fill->GetSceneObject());
    eng::Image* handle = Picture(scene, track->GetSceneObject(), "Handle", "Achieve_SA", "switch_knob", {0.5f, 0.5f}, {0, 0}, {56, 56});
    handle->RaycastTarget = false;
    slider->handleRect = RectOf(handle->GetSceneObject());
    slider->SetMaxValue(max);
    eng::InputField* field = Field(scene, row, "Field", "0", {260, 0}, 150);
    RectOf(field->GetSceneObject())->SetAnchorMin({0.5f, 0.5f});
    RectOf(field->GetSceneObject())->SetAnchorMax({0.5f, 0.5f});
    field->contentType = eng::InputContentType::IntegerNumber;
    auto* ctrl = row->AddComponent<Utility::InputSliderCtrl>();
    ctrl->slider = slider;
    ctrl->inputField = field;
    return ctrl;
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "VibrationTextUIForm");
    eng::Image* dim = Dimmer(scene, root);
    auto* form = root->AddComponent<VibrationTextUIForm>();
    form->cgBlocker = Group(dim->GetSceneObject());
    eng::Image* card = Picture(scene, root, "Panel", "", "card_large", {0.5f, 0.5f}, {0, 0}, {940, 1320});
    card->RaycastTarget = true;
    form->panel = card->GetTransform();
    eng::SceneObject* c = card->GetSceneObject();
    Localized(scene, c, "Title", "vibration_test", {0.5f, 1}, {0, -80}, {700, 90}, 56, Ink);

    // 1: a series of predefined effects.
    Label(scene, c, "Case1", "1", {0, 1}, {70, -190}, {60, 60}, 44, Ink);
    form->case1VibrateDelay = Field(scene, c, "case1VibrateDelay", "ms: 0 200 200", {-60, -190}, 560);
    form->case1VibrateType = Field(scene, c, "case1VibrateType", "id: 0 1 2", {-60, -290}, 560);
    form->case1VibrateButton = Play(scene, c, "case1VibrateButton", {340, -240});

    // 2: a waveform.
    Label(scene, c, "Case2", "2", {0, 1}, {70, -380}, {60, 60}, 44, Ink);
    form->case2VibrationInterval = NumberSlider(scene, c, "case2VibrationInterval", "ms", -410, 1000);
    form->case2VibrationLength = NumberSlider(scene, c, "case2VibrationLength", "ms", -510, 1000);
    form->case2VibrationPower = NumberSlider(scene, c, "case2VibrationPower", "1-255", -610, 255);
    form->case2VibrationCount = NumberSlider(scene, c, "case2VibrationCount", "\u00d7", -710, 100);
    form->case2VibrateButton = Play(scene, c, "case2VibrateButton", {0, -820});

    // 3: one predefined effect from the list.
    Label(scene, c, "Case3", "3", {0, 1}, {70, -1000}, {60, 60}, 44, Ink);
    eng::Image* drop = Picture(scene, c, "case3VibrationType", "", "", {0.5f, 1}, {-60, -1000}, {560, 90}, FieldColour);
    drop->RaycastTarget = true;
    auto* dropdown = drop->GetSceneObject()->AddComponent<eng::Dropdown>();
    dropdown->captionText = Label(scene, drop->GetSceneObject(), "Caption", "", {0.5f, 0.5f}, {0, 0}, {520, 80}, 36, Ink);
    dropdown->itemHeight = 80;
    dropdown->AddOptions(VibrationTextUIForm::EffectNames());
    dropdown->RefreshShownValue();
    form->case3VibrationType = dropdown;
    form->case3VibrateButton = Play(scene, c, "case3VibrateButton", {340, -1000});

    eng::Image* close = Picture(scene, c, "btnBack", "Common", "button_round", {1, 1}, {-30, -30}, {120, 120});
    Picture(scene, close->GetSceneObject(), "Icon", "", "icon_close", {0.5f, 0.5f}, {0, 4}, {64, 64}, {0.55f, 0.58f, 0.66f, 1});
    form->btnBack = MakeButton(close->GetSceneObject());
    return root;
}

} // namespace

void VibrationTextUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/VibrationTextUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/VibrationTextUIForm", Build);
}
