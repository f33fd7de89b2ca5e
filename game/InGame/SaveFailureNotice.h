#pragma once
// The small message that tells the player, once per run, that progress cannot be saved: a
// rounded panel near the top of the board screen that shows for a few seconds and fades.
// It stands in for the toast until the toast system exists. Show() makes it under the screen,
// which owns it; it destroys itself when it has faded.
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace eng {
class CanvasGroup;
class SceneObject;
} // namespace eng

class SaveFailureNotice : public eng::Component {
public:
    // The localisation key of its text.
    static constexpr const char* TextKey = "hint_savefailed";
    static constexpr float ShowSeconds = 4.0f;
    static constexpr float FadeSeconds = 0.5f;

    // Builds the message under `screen` with the text of TextKey.
    static SaveFailureNotice* Show(eng::SceneObject* screen);
    // The text of a key while no localisation service exists: the English one, or the key.
    static std::string TextOf(std::string_view key);

protected:
    void Update() override;

private:
    eng::CanvasGroup* m_Group = nullptr;
    // Unscaled: a paused board still shows the message for as long.
    float m_Elapsed = 0.0f;
};
