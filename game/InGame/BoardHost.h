#pragma once
// Until the game screen exists, the game binary plays the board of normal levels on its own: a
// full-window screen with the board, the data and audio services, and a small game service
// that keeps the undo stack and, on a win, records the level and starts the next one. Owned by
// main(); it goes away when the game screen lands.
#include <filesystem>
#include <memory>
#include "engine/render/DrawList.h"
#include "engine/ui/UIRenderer.h"

class PipeManager;
class DataManager;
class HostGameService;

class BoardHost {
public:
    BoardHost();
    ~BoardHost();
    // Puts this host's data and game services on their start-up rows.
    void Provide(const std::filesystem::path& assets, const std::filesystem::path& saveFolder);
    // After start-up: builds the screen in the current scene and plays `level` (0: the
    // player's level). False without the UI root.
    bool BuildScreen(int level);
    // For tests: Provide, the real awaited start-up run to its end on the current engine (at
    // most StartupFrameLimit frames), then BuildScreen. False when start-up fails.
    bool Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level);
    static constexpr int StartupFrameLimit = 2000;
    void StartLevel(int level);
    int CurrentLevel() const { return m_Level; }
    PipeManager* Board() const;
    void Draw(eng::DrawList& list);

private:
    std::shared_ptr<DataManager> m_Data;
    std::shared_ptr<HostGameService> m_Game;
    eng::UIRenderer m_Renderer;
    int m_Level = 1;
};
