// The stored template "UI/SettingsUIForm": the top bar (back, title, coins), a card with the
// three switches, the buttons to the other screens in two columns, and the version under them.
#include "engine/scene/Scene.h"
#include "engine/scene/TemplateRegistry.h"
#include "game/Achievement/AchieveSprites.h"
#include "game/SliderCtrl/CompleteEffectSliderCtrl.h"
#include "game/SliderCtrl/SoundSliderCtrl.h"
#include "game/SliderCtrl/VibrationSliderCtrl.h"
#include "game/UI/LocalizedText.h"
#include "game/UI/UIAdaptScreenSafeArea.h"
#include "game/UI/UIForms/SettingsUIForm.h"
#include "game/UI/UIForms/SettingsUIFormParts.h"
#include "game/UI/UIForms/TemplateKit.h"

using namespace TemplateKit;
using namespace SettingsParts;

namespace {

// All y values here are measured down from the top edge of the safe area, so lower things are more
// negative. With three rows the card is 420 high, its centre lies at -200 - 210 = -410 and its
// foot at -620.
constexpr float CardTop = -200;
constexpr float RowHeight = 130;
constexpr float CardHeight = RowHeight * 3 + 30;

// TSwitch is the controller placed on the switch's root; the layout is the same for all the rows.
// `key` serves both as the text key and as the prefix of the object names, so two rows with one
// key would also share names. The frame and fill go out through the two pointers, straight into
// handles of the form.
template <class TSwitch>
void SwitchRow(eng::Scene& scene, eng::SceneObject* card, int row, const char* icon, const char* key,
               eng::Handle<eng::Image>* frame, eng::Handle<eng::Image>* fill) {
    // Rows count from 0 at the top. Their centres come to -80, -210 and -340, which leaves 15
    // units free above the first row and below the last.
    const float y = -15 - RowHeight / 2 - RowHeight * row;
    Picture(scene, card, std::string(key) + "Icon", AchieveSprites::Atlas, icon, {0, 1}, {110, y}, {96, 96})->RaycastTarget = false;
    eng::Text* label = Localized(scene, card, std::string(key) + "Label", key, {0, 1}, {440, y}, {460, 90}, 50)->GetComponent<eng::Text>();
    label->Alignment = eng::TextAnchor::MiddleLeft;
    SwitchParts parts = Switch(scene, card, std::string(key) + "Switch", {1, 1}, {-140, y});
    auto* ctrl = parts.root->AddComponent<TSwitch>();
    ctrl->Green = parts.fill;
    ctrl->Switch = parts.knob;
    *frame = parts.frame;
    *fill = parts.fill;
    // The line lies on the lower edge of its row, at -145 and -275. The last row has nothing to be
    // divided from.
    if (row < 2)
        Picture(scene, card, std::string(key) + "Line", "", "", {0.5f, 1}, {0, y - RowHeight / 2}, {820, 3}, {1, 1, 1, 0.12f})
            ->RaycastTarget = false;
}

eng::SceneObject* Build(eng::Scene& scene, eng::SceneObject* parent) {
    eng::SceneObject* root = ScreenRoot(scene, parent, "SettingsUIForm");
    auto* form = root->AddComponent<SettingsUIForm>();
    Backdrop(scene, root);
    eng::SceneObject* safe = Fill(scene, root, "SafeArea");
    safe->AddComponent<UIAdaptScreenSafeArea>();

    TopBar bar = MakeTopBar(scene, safe, "settings_title");
    form->Back = bar.back;
    form->backButtonImage = bar.backImage;
    form->MoreCoin = bar.coinFrameButton;
    form->MoreCoin_Back = bar.plus;
    form->coinFrameImage = bar.coinFrame;
    form->CoinNumText = bar.coinText;

    // Pictures are placed by their centres.
    eng::Image* card = Panel(scene, safe, "SwitchCard", {0.5f, 1}, {0, CardTop - CardHeight / 2}, {960, CardHeight}, CardColour);
    card->RaycastTarget = false;
    eng::SceneObject* c = card->GetSceneObject();
    SwitchRow<SoundSliderCtrl>(scene, c, 0, "set_sound", "sound", &form->soundSliderFrame, &form->soundSliderFill);
    SwitchRow<VibrationSliderCtrl>(scene, c, 1, "set_vibration", "vibration", &form->vibrationSliderFrame,
                                   &form->vibrationSliderFill);
    SwitchRow<CompleteEffectSliderCtrl>(scene, c, 2, "set_effect", "complete_effect", &form->effectSliderFrame,
                                        &form->effectSliderFill);

    // The ways out, two to a row.
    struct Way {
        const char* name;
        const char* icon;
        const char* key;
        // Points at a handle inside the form, so the loop below can store the finished button
        // there.
        eng::Handle<eng::Button>* button;
    };
    const Way ways[] = {
        {"Achievement", "set_trophy", "achievements_title", &form->Achievement},
        {"Language", "set_language", "language", &form->Language},
        {"Shop", "set_shop", "shop_title", &form->Shop},
        {"Mail", "set_mail", "feedback", &form->Mail},
        {"Share", "set_share", "share", &form->Share},
        {"PrivacyPolicy", "set_privacy", "privacy_policy", &form->PrivacyPolicy},
        {"bannerSafeUIButton", "set_banner", "banner_safe_area", &form->bannerSafeUIButton},
        {"vibrateCtrlButton", "set_vibratest", "vibration_test", &form->vibrateCtrlButton},
    };
    const float top = CardTop - CardHeight - 30;
    // The bound must equal the number of entries in ways. Integer division puts two on a row: i =
    // 5 goes to the right column of row 2, at y = -650 - 65 - 300 = -1015.
    for (int i = 0; i < 8; ++i) {
        const float x = (i % 2 == 0) ? -240 : 240;
        const float y = top - 65 - 150 * (i / 2);
        *ways[i].button = WayButton(scene, safe, ways[i].name, ways[i].icon, ways[i].key, {x, y});
    }
    // Four rows of 150 are allowed for, which puts the version at -650 - 600 - 30 = -1280. A ninth
    // button would need a fifth row in this sum.
    eng::Text* version = Label(scene, safe, "Version", "v", {0.5f, 1}, {0, top - 150 * 4 - 30}, {600, 60}, 36,
                               {1, 1, 1, 0.6f});
    form->Version = version;
    return root;
}

} // namespace

// The check makes a repeated call harmless to the registry: the builder is stored once, under the
// name of the form.
void SettingsUIForm::RegisterTemplate() {
    if (!eng::TemplateRegistry::Instance().Has("UI/SettingsUIForm"))
        eng::TemplateRegistry::Instance().Register("UI/SettingsUIForm", Build);
}
