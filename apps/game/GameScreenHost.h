#pragma once
// The game binary's start until the splash screen exists: the game's services in their fixed
// order (data read from the built level files), the in-level screens' templates, the background
// layer, then the game screen, whose entry starts the player's normal level through the game
// service; the level end screen is preloaded. Owned by main(); the screen manager owns the screens.
#include <filesystem>
#include <memory>

class DataManager;

class GameScreenHost {
public:
    GameScreenHost();
    ~GameScreenHost();
    // `level` above 0 becomes the player's level first. False when the services cannot start.
    bool Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level);

private:
    std::shared_ptr<DataManager> m_Data;
};
