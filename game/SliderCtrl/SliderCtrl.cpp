/*
 * Shared base of the switches: Awake finds the data service and wires the button, a click reaches
 * the virtual SwitchSlider, and SetSlider records the state and animates towards it.
 */
#include "game/SliderCtrl/SliderCtrl.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UITweens.h"
#include "game/Data/SettingsData.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"

Vortan::VFramework::IServiceLocator& SliderCtrl::GetLocator() { return MainServiceLocator::I(); }

void SliderCtrl::Awake() {
    // Overrides of Awake must call this one first, since Settings() gives null until dataService
    // is set.
    dataService = FindMainService<IDataService>();
    button = GetComponent<eng::Button>();
    if (button) {
        // A click that arrives after the component is gone finds an empty handle and does nothing.
        eng::Handle<SliderCtrl> self(this);
        button->onClick.AddListener([self] {
            if (SliderCtrl* ctrl = self.Get())
                ctrl->SwitchSlider();
        });
    }
}

void SliderCtrl::OnDestroy() { sq.Kill(false); }

SettingsData* SliderCtrl::Settings() const { return dataService ? &dataService->SettingsData() : nullptr; }

void SliderCtrl::SetSlider(bool on) {
    // Without this, two quick clicks would leave two sequences moving the same fill and knob in
    // opposite directions.
    sq.Kill(false);
    isOn = on;
    sq = eng::Sequence::Create();
    if (Green)
        sq.Insert(0.0f, eng::UITweens::Fade(Green, on ? 1.0f : 0.0f, SwitchSeconds));
    if (Switch)
        sq.Insert(0.0f, eng::TransformTweens::LocalMoveX(Switch, on ? KnobX : -KnobX, SwitchSeconds));
}

void SliderCtrl::SwitchSlider() { SetSlider(!isOn); }
