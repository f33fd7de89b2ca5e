#include "game/UI/ButtonVibration.h"

#include "engine/ui/Button.h"
#include "game/Utility/VibraUtils.h"

void ButtonVibration::Awake() {
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.AddListener([this] { BtnVibration(); });
}

void ButtonVibration::BtnVibration() { VibraUtils::Vibrate(vibrationLength); }
