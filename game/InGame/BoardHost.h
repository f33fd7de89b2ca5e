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
    // Registers the services and builds the screen in the current scene; `level` 0 plays the
    // player's level. False when the services cannot start.
    bool Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level);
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
