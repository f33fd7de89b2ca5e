/*
 * Brings up the game's data service and opens the game screen on top of a UI root that must
 * already exist. Start registers the service, prepares the screens and background, then shows the
 * game; the destructor clears the shared state again.
 */
#include "apps/game/GameScreenHost.h"

#include "engine/core/Log.h"
#include "game/Data/ShopData.h"
#include "game/Data/UserData.h"
#include "game/Manager/DataManager.h"
#include "game/Manager/FileLevelTextSource.h"
#include "game/Service/MainServiceLocator.h"
#include "game/UI/UIForms/EndScreenUIForm.h"
#include "game/UI/UIForms/GameUIForm.h"
#include "game/UI/UIForms/InLevelScreens.h"
#include "game/UI/UIManagerExtension.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

GameScreenHost::GameScreenHost() = default;

GameScreenHost::~GameScreenHost() {
    UIManagerExtension::ResetForTests();
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
}

bool GameScreenHost::Start(const std::filesystem::path& assets, const std::filesystem::path& saveFolder, int level) {
    DataManagerSettings settings;
    settings.SaveFolder = saveFolder;
    m_Data = std::make_shared<DataManager>(settings, std::make_shared<FileLevelTextSource>(assets));
    // Clears services and steps left by an earlier start before this one's are provided.
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
    // The lambda holds its own shared pointer, so the locator shares ownership of the data manager
    // with m_Data.
    MainServiceLocator::Provide<IDataService>(9, "DataManager", [data = m_Data] { return data; });
    MainServiceLocator::Initialize();
    InLevelScreens::EnsureRegistered();
    Vortan::UI::IUIManager* ui = Vortan::UI::UIManager::I();
    if (!ui) {
        eng::Log::Error("The game screen needs the UI root, which start-up did not build");
        return false;
    }
    if (!UIManagerExtension::Background())
        UIManagerExtension::InitBgLayer(ui);
    // Set before the game screen is shown, since its entry starts the player's level; 0 or less
    // keeps the stored one.
    if (level > 0)
        m_Data->UserData().Level = level;
    ui->ShowUI<GameUIForm>();
    if (BackgroundData* bg = m_Data->ShopData().GetCurrentBackgroundData())
        UIManagerExtension::ChangeBackground(ui, *bg);
    ui->PreloadUI<EndScreenUIForm>();
    return true;
}
