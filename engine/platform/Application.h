#pragma once
// The running application as the game sees it: editor flag, platform, version, target frame
// rate, opening addresses and quitting. Static. Quitting goes through a handler the frame driver
// installs (so focus and pause reach the game before the process ends); addresses go through an
// IUrlOpener, never a shell.
#include "engine/platform/Device.h"

#include <functional>
#include <string>
#include <string_view>

namespace eng {

class IUrlOpener;
class RecordingUrlOpener;

class Application {
public:
    // False in the game; tools set it to take the game's editor-only paths.
    static bool IsEditor();
    static void SetIsEditor(bool isEditor);
    // "Linux" unless a setting says otherwise (a device profile in tests: "Android").
    static std::string Platform();
    static void SetPlatform(std::string_view platform);
    static std::string Version();
    static void SetVersion(std::string_view version);

    static std::string OperatingSystem() { return Device::OperatingSystem(); }
    static std::string DeviceModel() { return Device::Model(); }
    static std::string SystemLanguage() { return Device::Language(); }
    static std::string Country() { return Device::Country(); }

    // Forwards to Time, which the frame driver paces by.
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);

    // Hands the address to the installed opener. An empty address or one with control
    // characters is refused (false, logged). Returns what the opener answered.
    static bool OpenURL(std::string_view url);
    // Not owned; null goes back to the built-in recorder, which opens nothing.
    static void SetUrlOpener(IUrlOpener* opener);
    // The built-in recorder (what headless runs and tests read).
    static RecordingUrlOpener& DefaultUrlOpener();

    // Asks the frame driver to end the run after delivering focus loss and pause.
    static void Quit();
    static void SetQuitHandler(std::function<void()> handler);
    // True once Quit was called (until ResetForTests).
    static bool QuitRequested();

    // All settings back to their defaults: a fresh process for the next test.
    static void ResetForTests();
};

} // namespace eng
