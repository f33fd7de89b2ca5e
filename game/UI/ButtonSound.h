#pragma once
// Gives the button on its object a click sound (silent while the sound setting is off). A
// component of the screen templates; the object owns it.
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Signal.h"
#include "game/Manager/AudioClipEnum.h"
#include "game/Service/IAudioService.h"
#include "game/Service/ICanGetLocator.h"

namespace eng {
class Button;
}

class ButtonSound : public eng::Component, public Vortan::VFramework::ICanGetLocator {
public:
    AudioClipEnum eAudioClip = AudioClipEnum::sfx_button_click_4;

    Vortan::VFramework::IServiceLocator& GetLocator() override;

protected:
    void Awake() override;
    // Takes the click listener off the button, which may outlive this component.
    void OnDestroy() override;

private:
    IAudioService* audioService = nullptr;
    eng::Handle<eng::Button> m_Button;
    eng::SignalConnectionId m_Listener = 0;
};
