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
    // Registers the services and builds the screen in the current scene; `level` 0 plays the
    // player's level. False when the services cannot start.
    bool Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level);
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
