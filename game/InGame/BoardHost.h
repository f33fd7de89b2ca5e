#pragma once
// Until the game screen exists, the game binary plays the board of normal levels on its own: a
// full-window screen with the board over the game's services, the level flow run by the game
// service. While no level end screen exists, the host saves a won level and starts the next one
// itself. Owned by main(); it goes away when the game screen lands.
#include <filesystem>
#include <memory>
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"

class PipeManager;
class DataManager;
class GameManager;

class BoardHost {
public:
    BoardHost();
    ~BoardHost();
    // Puts this host's data service on its start-up row.
    void Provide(const std::filesystem::path& assets, const std::filesystem::path& saveFolder);
    // After start-up: builds the screen in the current scene and plays `level` (0: the
    // player's level). False without the game service or the UI root.
    bool BuildScreen(int level);
    // For tests: Provide, the real awaited start-up run to its end on the current engine (at
    // most StartupFrameLimit frames), then BuildScreen. False when start-up fails.
    bool Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level);
    static constexpr int StartupFrameLimit = 2000;
    void StartLevel(int level);
    // The normal level on the board.
    int CurrentLevel() const { return m_Level; }
    PipeManager* Board() const;
    void Draw(eng::DrawList& list);

private:
    std::shared_ptr<DataManager> m_Data;
    GameManager* m_Game = nullptr;
    eng::UIRenderer m_Renderer;
    int m_Level = 1;
};
