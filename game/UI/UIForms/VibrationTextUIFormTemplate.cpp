// The stored template "UI/VibrationTextUIForm": a card with the three tests one under another,
// each under its heading, with a label before every field and a Vibrate button at the right.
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

// Shared by the field backs and the dropdown's box, so typed and picked inputs look alike.
constexpr eng::Color FieldColour{0.9f, 0.92f, 0.97f, 1};
constexpr eng::Color LabelInk{0.33f, 0.38f, 0.5f, 1};

// The field component sits on its background picture, with the typed text and the hint as two
// children of the same size laid over each other. Both are 30 narrower than the back: a 370 wide
// field leaves 340 for text. The back hangs from the parent's top centre, so a negative y goes
// down; NumberSlider changes that anchor afterwards.
eng::InputField* Field(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& hint,
                       eng::Vector2 position, float width) {
    eng::Image* back = Picture(scene, parent, name, "", "", {0.5f, 1}, position, {width, 80}, FieldColour);
    // The input field shares this object, so the picture has to take raycasts for a press to reach
    // it.
    back->RaycastTarget = true;
    auto* field = back->GetSceneObject()->AddComponent<eng::InputField>();
    eng::Text* text = Label(scene, back->GetSceneObject(), "Text", "", {0.5f, 0.5f}, {0, 0}, {width - 30, 70}, 36, Ink);
    eng::Text* placeholder = Label(scene, back->GetSceneObject(), "Placeholder", hint, {0.5f, 0.5f}, {0, 0}, {width - 30, 70}, 36,
                                   {0.5f, 0.55f, 0.65f, 1});
    // The component draws nothing by itself here; it needs both labels handed to it.
    field->textComponent = text;
    field->placeholder = placeholder;
    return field;
}

// The columns, from the card's middle: labels, fields, the buttons.
constexpr float LabelX = -290, LabelWidth = 240, FieldX = 45, FieldWidth = 370, PlayX = 335;

// Every Vibrate button shares the column PlayX, so a caller chooses just the height. With rects
// centred on their positions the columns do not touch: labels span -410 to -170, fields -140 to
// 230 and buttons 250 to 420, inside a card that ends at 470.
eng::Button* Play(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, float y) {
    eng::Image* face = Picture(scene, parent, name, "", "button_green", {0.5f, 1}, {PlayX, y}, {170, 90});
    OneLine(Localized(scene, face->GetSceneObject(), "Text", "vib_play", {0.5f, 0.5f}, {0, 4}, {150, 70}, 32));
    return MakeButton(face->GetSceneObject());
}

// The 760 wide box centred at -40 starts at -420, so with left alignment a heading begins slightly
// left of the labels below it, which start at -410.
void Heading(eng::Scene& scene, eng::SceneObject* parent, const std::string& name, const std::string& key, float y) {
    LocalizedText* heading = Localized(scene, parent, name, key, {0.5f, 1}, {-40, y}, {760, 60}, 42, Ink);
    OneLine(heading)->Alignment = eng::TextAnchor::MiddleLeft;
}

// A field's label, left of it.
void FieldLabel(eng::Scene& scene, eng::SceneObject* parent, const std::string& key, eng::Vector2 anchor,
                eng::Vector2 position) {
    // The text key doubles as the object's name.
    LocalizedText* label = Localized(scene, parent, key, key, anchor, position, {LabelWidth, 70}, 30, LabelInk);
    label->GetComponent<eng::Text>()->Alignment = eng::TextAnchor::MiddleLeft;
}

// Builds one row: label, slider and a small number field, tied together by the InputSliderCtrl on
// the row object. The row hangs from the card's top, while its parts are placed from the row's own
// middle, so y moves them all together.
Utility::InputSliderCtrl* NumberSlider(eng::Scene& scene, eng::SceneObject* parent, const std::string& name,
                                       const std::string& key, float y, float max) {
    eng::SceneObject* row = Box(scene, parent, name, {0.5f, 1}, {0, y}, {840, 80});
    FieldLabel(scene, row, key, {0.5f, 0.5f}, {LabelX, 0});
    eng::Image* track = Picture(scene, row, "Slider", "Bg_UISkins_SA", "img_sliderFrame_0", {0.5f, 0.5f}, {-30, 0}, {240, 36});
    track->Type = eng::ImageType::Sliced;
    track->RaycastTarget = true;
    auto* slider = track->GetSceneObject()->AddComponent<eng::Slider>();
    eng::Image* fill = Picture(scene, track->GetSceneObject(), "Fill", "Bg_UISkins_SA", "img_sliderFill_0", {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill->Type = eng::ImageType::Sliced;
    // Stretch comes before the offsets, which then count from the track's edges and keep the fill
    // 4 units inside the frame. The zero size passed above is therefore of no account.
    Stretch(fill->GetSceneObject());
    RectOf(fill->GetSceneObject())->SetOffsetMin({4, 4});
    RectOf(fill->GetSceneObject())->SetOffsetMax({-4, -4});
    fill->RaycastTarget = false;
    slider->fillRect = RectOf(fill->GetSceneObject());
    eng::Image* handle = Picture(scene, track->GetSceneObject(), "Handle", "Achieve_SA", "switch_knob", {0.5f, 0.5f}, {0, 0}, {56, 56});
    // Fill and handle let touches through to the track, whose object carries the slider.
    handle->RaycastTarget = false;
    slider->handleRect = RectOf(handle->GetSceneObject());
    // InputSliderCtrl sets the slider to 20 when it awakes; that lies within the maxima used in
    // this form: 1000, 255 and 100.
    slider->SetMaxValue(max);
    eng::InputField* field = Field(scene, row, "Field", "0", {170, 0}, 130);
    // Field anchors to the parent's top edge. Moved to the middle, y 0 means the row's centre
    // line; otherwise the field would sit 40 units higher than the slider in this 80 high row.
    RectOf(field->GetSceneObject())->SetAnchorMin({0.5f, 0.5f});
    RectOf(field->GetSceneObject())->SetAnchorMax({0.5f, 0.5f});
    field->contentType = eng::InputContentType::IntegerNumber;
    auto* ctrl = row->AddComponent<Utility::InputSliderCtrl>();
    // Both handles must be set before the controller's Awake runs, because it binds the two there
    // and does nothing if one is missing.
    ctrl->slider = slider;
    ctrl->inputField = field;
    return ctrl;
}

// The builder handed to the template registry. It makes the dimmer before the card, so the card
// lies over it, and fills in the form's handles as the controls are made. A control added here
// without that assignment stays unknown to the form.
eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "VibrationTextUIForm");
    eng::Image* dim = Dimmer(scene, root);
    auto* form = root->AddComponent<VibrationTextUIForm>();
    form->cgBlocker = Group(dim->GetSceneObject());
    eng::Image* card = Picture(scene, root, "Panel", "", "card_large", {0.5f, 0.5f}, {0, 0}, {940, 1080});
    // Makes a press between the controls stop at the card instead of going on to what lies behind
    // it.
    card->RaycastTarget = true;
    form->panel = card->GetTransform();
    eng::SceneObject* c = card->GetSceneObject();
    Localized(scene, c, "Title", "vibration_test", {0.5f, 1}, {0, -80}, {640, 90}, 56, Ink);

    // 1: a series of predefined effects.
    Heading(scene, c, "Case1", "vib_series", -175);
    // "0 200 200" is the placeholder, not a value: the field's text starts empty. The same holds
    // for "0 1 2" below.
    form->case1VibrateDelay = Field(scene, c, "case1VibrateDelay", "0 200 200", {FieldX, -250}, FieldWidth);
    FieldLabel(scene, c, "vib_delays", {0.5f, 1}, {LabelX, -250});
    form->case1VibrateType = Field(scene, c, "case1VibrateType", "0 1 2", {FieldX, -340}, FieldWidth);
    FieldLabel(scene, c, "vib_ids", {0.5f, 1}, {LabelX, -340});
    // Halfway between the two field rows: (-250 - 340) / 2 = -295.
    form->case1VibrateButton = Play(scene, c, "case1VibrateButton", -295);

    // 2: a waveform.
    Heading(scene, c, "Case2", "vib_wave", -440);
    // The four rows are 80 high and 85 apart, which leaves a gap of 5. Moving one means moving the
    // others and the button beside them.
    form->case2VibrationInterval = NumberSlider(scene, c, "case2VibrationInterval", "vib_interval", -515, 1000);
    form->case2VibrationLength = NumberSlider(scene, c, "case2VibrationLength", "vib_length", -600, 1000);
    form->case2VibrationPower = NumberSlider(scene, c, "case2VibrationPower", "vib_power", -685, 255);
    form->case2VibrationCount = NumberSlider(scene, c, "case2VibrationCount", "vib_count", -770, 100);
    // The middle of the four rows: (-515 - 770) / 2 = -642.5.
    form->case2VibrateButton = Play(scene, c, "case2VibrateButton", -642);

    // 3: one predefined effect from the list (its entries are the form's, in the player's language).
    Heading(scene, c, "Case3", "vib_single", -865);
    // Centred at -90 and 640 wide, the box runs from -410 to 230, that is from the left edge of
    // the labels to the right edge of the fields above.
    eng::Image* drop = Picture(scene, c, "case3VibrationType", "", "", {0.5f, 1}, {-90, -945}, {640, 90}, FieldColour);
    drop->RaycastTarget = true;
    auto* dropdown = drop->GetSceneObject()->AddComponent<eng::Dropdown>();
    dropdown->captionText = Label(scene, drop->GetSceneObject(), "Caption", "", {0.5f, 0.5f}, {0, 0}, {600, 80}, 36, Ink);
    dropdown->itemHeight = 80;
    form->case3VibrationType = dropdown;
    form->case3VibrateButton = Play(scene, c, "case3VibrateButton", -945);

    // Anchored to the card's top right corner, unlike the other controls, so it follows the corner
    // if the card's size changes.
    eng::Image* close = Picture(scene, c, "btnBack", "Common", "button_round", {1, 1}, {-30, -30}, {120, 120});
    Picture(scene, close->GetSceneObject(), "Icon", "", "icon_close", {0.5f, 0.5f}, {0, 4}, {64, 64}, {0.55f, 0.58f, 0.66f, 1});
    form->btnBack = MakeButton(close->GetSceneObject());
    return root;
}

} // namespace

// The check makes a repeated call harmless: the builder registered first stays.
void VibrationTextUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/VibrationTextUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/VibrationTextUIForm", Build);
}
