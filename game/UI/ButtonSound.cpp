/*
 * Adds a click listener on waking that plays the clip through the audio service, and removes it on
 * destruction. Without a button no listener is added.
 */
#include "game/UI/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/GamePlay/BoardServices.h"

Vortan::VFramework::IServiceLocator& ButtonSound::GetLocator() { return MainServiceLocator::I(); }

void ButtonSound::Awake() {
    audioService = FindMainService<IAudioService>();
    if (auto* button = GetComponent<eng::Button>()) {
        m_Button = button;
        eng::Handle<ButtonSound> self = this;
        m_Listener = button->onClick.AddListener([self] {
            // The clip is read at each click, so a later change to eAudioClip takes effect.
            if (ButtonSound* me = self.Get(); me && me->audioService)
                me->audioService->PlaySE(me->eAudioClip, 0.0f, 1.0f);
        });
    }
}

void ButtonSound::OnDestroy() {
    if (eng::Button* button = m_Button.Get())
        button->onClick.RemoveListener(m_Listener);
    m_Button.Reset();
}
