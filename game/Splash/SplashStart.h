#pragma once
// How the game binary starts: the splash page from the first frame, the awaited start-up behind
// it, and the game's first screen once the services are up.
#include <filesystem>

class BoardHost;
class Splash;

class SplashStart {
public:
    struct Options {
        std::filesystem::path Assets;
        std::filesystem::path SaveFolder;
        int Level = 0;      // 0: the player's level
        bool Debug = false; // opens the debug panel after the fade-out
        // Ends the run (Engine::RequestQuit) on the first frame the game takes touches.
        bool QuitWhenInteractive = false;
    };
    // Builds the splash page in the current scene and sets its steps; start-up begins with the
    // splash's first frame. Until the game screen is in the build, the board host stands in for
    // it. Null when the page cannot be built.
    static Splash* Begin(const Options& options, BoardHost& board);
};
