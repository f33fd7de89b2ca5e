#pragma once
// How the game binary starts: the splash page from the first frame, the awaited start-up behind
// it (the data service reading the built level files and the save folder), then the game screen
// on the player's normal level (or a given one) with the current background, and the level end
// screen preloaded.
#include <filesystem>

class Splash;

class SplashStart {
public:
    struct Options {
        std::filesystem::path Assets;
        std::filesystem::path SaveFolder;
        int Level = 0;      // above 0: becomes the player's level first
        bool Debug = false; // opens the debug panel after the fade-out
        // Ends the run (Engine::RequestQuit) on the first frame the game takes touches.
        bool QuitWhenInteractive = false;
    };
    // Builds the splash page in the current scene and sets its steps; start-up begins with the
    // splash's first frame. Null when the page cannot be built.
    static Splash* Begin(const Options& options);
};
