#pragma once
// Ties the preferences store to the frame driver's focus, pause and quit notifications, so the
// file is flushed whenever the player leaves. Header-only: eng_storage itself never links the
// frame driver. The Engine's owner keeps the returned connection for the run.
#include "engine/Engine.h"
#include "engine/storage/Preferences.h"

namespace eng {

class PreferencesHook {
public:
    [[nodiscard]] static Engine::Connection Connect(Engine& engine) {
        Engine::ApplicationListener listener;
        listener.OnFocus = [](bool hasFocus) { Preferences::OnApplicationFocus(hasFocus); };
        listener.OnPause = [](bool paused) { Preferences::OnApplicationPause(paused); };
        listener.OnQuit = [] { Preferences::OnApplicationQuit(); };
        return engine.AddApplicationListener(std::move(listener));
    }
};

} // namespace eng
