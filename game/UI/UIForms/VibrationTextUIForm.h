#pragma once
// The developer's vibration test: a timed series of predefined effects (delays and effect ids
// typed as numbers between blanks), a waveform from four numbers, and one predefined effect
// picked from a list. Everything goes through the game's vibration calls, so nothing vibrates
// while the vibration setting is off. A pop-up from the template "UI/VibrationTextUIForm",
// opened from the settings; the screen manager owns it.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "game/UI/LangListenerHook.h"
#include "game/UI/Utility/InputSliderCtrl.h"
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class VibrationTextUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    // The keys of the drop-down's entries: their order gives the effect ids.
    static const std::vector<std::string>& EffectKeys();
    // Fills the drop-down with each effect's id and name in the player's language, keeping the
    // choice; runs at creation and whenever the language changes.
    void ShowEffectNames();

    eng::Handle<eng::InputField> case1VibrateDelay, case1VibrateType;
    eng::Handle<eng::Button> case1VibrateButton, case2VibrateButton, case3VibrateButton;
    eng::Handle<Utility::InputSliderCtrl> case2VibrationPower, case2VibrationLength, case2VibrationInterval,
        case2VibrationCount;
    eng::Handle<eng::Dropdown> case3VibrationType;

    void OnVibrate1Clicked();
    void OnVibrate2Clicked();
    void OnVibrate3Clicked();

    // The whole numbers of a blank-separated text; pieces that are not one are left out (and
    // logged under `field`).
    static std::vector<int> ReadNumbers(const std::string& text, const char* field);

    static void RegisterTemplate();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Sequence series;
    LangListenerHook m_Listener;
};
