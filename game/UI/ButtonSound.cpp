#include "game/UI/ButtonSound.h"

#include "engine/ui/Button.h"
#include "game/GamePlay/BoardServices.h"

Vortan::VFramework::IServiceLocator& ButtonSound::GetLocator() { return MainServiceLocator::I(); }

void ButtonSound::Awake() {
    audioService = FindMainService<IAudioService>();
    if (auto* button = GetComponent<eng::Button>())
        button->onClick.AddListener([this] {
            if (audioService)
                audioService->PlaySE(eAudioClip, 0.0f, 1.0f);
        });
}
