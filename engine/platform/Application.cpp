/*
 * Keeps the process-wide settings in one static object and routes opening addresses and quitting
 * to whatever the host installed. OpenURL checks the address, then asks the installed opener or,
 * without one, the built-in recorder. Quit records the request and calls the quit handler; with no
 * handler it only logs.
 */
#include "engine/platform/Application.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/RecordingUrlOpener.h"

namespace eng {

namespace {

struct Settings {
    bool IsEditor = false;
    std::string Platform = "Linux";
    std::string Version = "1.0.0";
    IUrlOpener* Opener = nullptr;
    std::function<void()> QuitHandler;
    bool QuitRequested = false;
};

Settings& State() {
    static Settings s;
    return s;
}

} // namespace

bool Application::IsEditor() { return State().IsEditor; }
void Application::SetIsEditor(bool isEditor) { State().IsEditor = isEditor; }
std::string Application::Platform() { return State().Platform; }
void Application::SetPlatform(std::string_view platform) { State().Platform = platform; }
std::string Application::Version() { return State().Version; }
void Application::SetVersion(std::string_view version) { State().Version = version; }

int Application::TargetFrameRate() { return Time::TargetFrameRate(); }
void Application::SetTargetFrameRate(int fps) { Time::SetTargetFrameRate(fps); }

RecordingUrlOpener& Application::DefaultUrlOpener() {
    static RecordingUrlOpener opener;
    return opener;
}

void Application::SetUrlOpener(IUrlOpener* opener) { State().Opener = opener; }

bool Application::OpenURL(std::string_view url) {
    if (url.empty()) {
        Log::Error("OpenURL: empty address");
        return false;
    }
    // unsigned char keeps UTF-8 bytes above 0x7f from reading as negative numbers, which would
    // pass the test below 0x20 and be refused.
    for (unsigned char c : url) {
        if (c < 0x20 || c == 0x7f) {
            Log::Error("OpenURL: refused an address with control characters: " + std::string(url));
            return false;
        }
    }
    IUrlOpener& opener = State().Opener ? *State().Opener : DefaultUrlOpener();
    bool accepted = opener.Open(url);
    if (!accepted)
        Log::Warning("OpenURL: the system did not open " + std::string(url));
    return accepted;
}

void Application::Quit() {
    // Set before the handler runs, so code the handler calls already sees QuitRequested as true. A
    // second Quit calls the handler again.
    State().QuitRequested = true;
    if (State().QuitHandler)
        State().QuitHandler();
    else
        Log::Info("Application.Quit requested with no frame driver to end the run");
}

void Application::SetQuitHandler(std::function<void()> handler) { State().QuitHandler = std::move(handler); }

bool Application::QuitRequested() { return State().QuitRequested; }

// Also drops the installed opener and quit handler, so a test that needs them installs them again.
// Empty Device strings bring back detection from the system.
void Application::ResetForTests() {
    State() = Settings{};
    DefaultUrlOpener().Clear();
    DefaultUrlOpener().SetResult(true);
    Device::SetModel("");
    Device::SetOperatingSystem("");
    Device::SetLocale("");
}

} // namespace eng
