#pragma once
// The ears of the scene: master volume and pausing every sound at once. The settings are
// process-wide (as there is one pair of speakers); the component marks the object that hears.
// Owned by its scene object.
#include "engine/scene/Component.h"

namespace eng {

class AudioListener : public Component {
public:
    // 0..1, applied after every source is mixed.
    static float Volume();
    static void SetVolume(float volume);
    // Holds every source where it is, with a short fade; UnPause resumes them together.
    static bool Pause();
    static void SetPause(bool paused);
};

} // namespace eng
