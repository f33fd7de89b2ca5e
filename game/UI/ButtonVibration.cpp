/*
 * Ties a vibration to the button's click from waking to destruction; BtnVibration can also be
 * called directly.
 */
#include "game/UI/ButtonVibration.h"

#include "engine/ui/Button.h"
#include "game/Utility/VibraUtils.h"

void ButtonVibration::Awake() {
    if (auto* button = GetComponent<eng::Button>()) {
        m_Button = button;
        // The listener holds a handle, not a bare pointer, and does nothing once the component is
        // gone.
        eng::Handle<ButtonVibration> self = this;
        m_Listener = button->onClick.AddListener([self] {
            if (ButtonVibration* me = self.Get())
                me->BtnVibration();
        });
    }
}

void ButtonVibration::OnDestroy() {
    if (eng::Button* button = m_Button.Get())
        button->onClick.RemoveListener(m_Listener);
    m_Button.Reset();
}

void ButtonVibration::BtnVibration() { VibraUtils::Vibrate(vibrationLength); }
