/*
 * Drives the vibration test's three cases. Awake ties each button to its handler, fills the effect
 * list and listens for language changes; OnDestroy undoes the listening and stops a running
 * series. The first case reads its two text fields through ReadNumbers and queues the effects on a
 * sequence, while the other two vibrate at once from their controls.
 */
#include "game/UI/UIForms/VibrationTextUIForm.h"

#include <charconv>
#include <sstream>

#include "engine/core/Log.h"
#include "game/GamePlay/BoardServices.h"
#include "game/UI/LocalizedText.h"
#include "game/Utility/VibraUtils.h"
#include "game/Utility/VibrationService.h"

// An entry's place is the id sent to the vibration service, so choosing "vib_effect_2" sends 2.
// Reordering the list would put names on the wrong effects.
const std::vector<std::string>& VibrationTextUIForm::EffectKeys() {
    static const std::vector<std::string> keys = {"vib_effect_0", "vib_effect_1", "vib_effect_2",
                                                  "vib_effect_3", "vib_effect_4", "vib_effect_5"};
    return keys;
}

void VibrationTextUIForm::ShowEffectNames() {
    eng::Dropdown* list = case3VibrationType.Get();
    if (!list)
        return;
    // Without a localisation service the raw keys are shown.
    ILocalizationService* texts = FindMainService<ILocalizationService>();
    std::vector<std::string> entries;
    for (size_t id = 0; id < EffectKeys().size(); ++id)
        entries.push_back(LocalizedText::Shape(std::to_string(id) + "  " +
                                               (texts ? texts->GetText(EffectKeys()[id]) : EffectKeys()[id])));
    // The choice is read before the options are cleared and put back without telling listeners, as
    // the player has picked nothing new. The shown value is refreshed because its wording may have
    // changed.
    const int chosen = list->Value();
    list->ClearOptions();
    list->AddOptions(entries);
    list->SetValueWithoutNotify(chosen);
    list->RefreshShownValue();
}

void VibrationTextUIForm::Awake() {
    PopUIPanel::Awake();
    eng::Handle<VibrationTextUIForm> self(this);
    // Skips a button that is not set. The listener keeps a handle and a method pointer, so a click
    // after the form is gone does nothing.
    auto bind = [self](const eng::Handle<eng::Button>& handle, void (VibrationTextUIForm::*handler)()) {
        if (eng::Button* b = handle.Get())
            b->onClick.AddListener([self, handler] {
                if (VibrationTextUIForm* form = self.Get())
                    (form->*handler)();
            });
    };
    bind(case1VibrateButton, &VibrationTextUIForm::OnVibrate1Clicked);
    bind(case2VibrateButton, &VibrationTextUIForm::OnVibrate2Clicked);
    bind(case3VibrateButton, &VibrationTextUIForm::OnVibrate3Clicked);
    ShowEffectNames();
    m_Listener.Add(FindMainService<ILocalizationService>(), [self] {
        if (VibrationTextUIForm* form = self.Get())
            form->ShowEffectNames();
    });
}

void VibrationTextUIForm::OnDestroy() {
    m_Listener.Remove();
    series.Kill(false);
}

std::vector<int> VibrationTextUIForm::ReadNumbers(const std::string& text, const char* field) {
    std::vector<int> numbers;
    std::istringstream pieces(text);
    std::string piece;
    while (pieces >> piece) {
        int value = 0;
        auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
        // The whole piece must be a number: "2x" stops early and is refused, as are "+5" and
        // values too large for an int, while "-5" passes. "100 2x 300" gives 100 and 300, so later
        // numbers move up a place.
        if (error != std::errc() || end != piece.data() + piece.size()) {
            eng::Log::Warning(std::string("Vibration test: \"") + piece + "\" in the " + field + " is not a whole number; left out");
            continue;
        }
        numbers.push_back(value);
    }
    return numbers;
}

void VibrationTextUIForm::OnVibrate1Clicked() {
    const std::vector<int> delays = ReadNumbers(case1VibrateDelay.Get() ? case1VibrateDelay->GetText() : "", "delays");
    const std::vector<int> ids = ReadNumbers(case1VibrateType.Get() ? case1VibrateType->GetText() : "", "effect ids");
    // Each delay goes with the effect id at its place; the longer list's rest is left out.
    const size_t count = std::min(delays.size(), ids.size());
    if (delays.size() != ids.size())
        eng::Log::Warning("Vibration test: " + std::to_string(delays.size()) + " delays and " +
                          std::to_string(ids.size()) + " effect ids; playing " + std::to_string(count));
    // A new click replaces a series that is still playing.
    series.Kill(false);
    series = eng::Sequence::Create();
    for (size_t i = 0; i < count; ++i) {
        const int id = ids[i];
        // Each delay is in milliseconds and counts from the effect before it: delays 100 and 200
        // play at 0.1 s and 0.3 s. Negative ones count as 0.
        series.AppendInterval(static_cast<float>(std::max(0, delays[i])) / 1000.0f);
        series.AppendCallback([id] { VibrationService::AndroidVibratePredefined(id); });
    }
}

void VibrationTextUIForm::OnVibrate2Clicked() {
    // A control that is not set gives 0.
    auto value = [](const eng::Handle<Utility::InputSliderCtrl>& ctrl) { return ctrl.Get() ? ctrl->GetValue() : 0; };
    VibraUtils::Vibrate(value(case2VibrationInterval), value(case2VibrationLength), value(case2VibrationPower),
                        value(case2VibrationCount));
}

void VibrationTextUIForm::OnVibrate3Clicked() {
    // The list's index is used directly as the effect id, and a missing list gives 0.
    const int id = case3VibrationType.Get() ? case3VibrationType->Value() : 0;
    eng::Log::Info("Vibrate Type: " + std::to_string(id));
    VibrationService::AndroidVibratePredefined(id);
}
