#pragma once
// The splash page's stored template, "UI/Splash": its own camera and a canvas over every
// screen, the board's night background, the title picture of three tubes, a loading line and
// the progress bar with its percentage, and the hidden line that says start-up failed. The
// root carries the `Splash` component with its fields filled in.
class SplashUIForm {
public:
    static constexpr const char* Path = "UI/Splash";
    static void EnsureRegistered();
};
