#pragma once
// The game's screen manager: the package's UIManager, registered as a game service under
// IUIService. Its initialisation builds the UI root; the locator owns it until the process ends.
#include "game/Service/IUIService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

class UIService : public Vortan::UI::UIManager, public IUIService {
public:
    VORTAN_UI_MANAGER_FRONT_DOORS;

    void SetLocator(Vortan::VFramework::IServiceLocator* locator) override { m_Locator = locator; }
    Vortan::VFramework::IServiceLocator& GetLocator() override { return *m_Locator; }
    bool IsInitialized() const override { return m_IsInitialized; }
    void SetIsInitialized(bool value) override { m_IsInitialized = value; }
    // Initiate alone: this becomes the static manager and builds the UI root.
    void Init() override;
    void DeInit() override {}
    void Start() override {}
    // Initiate, then one frame. The progress sink is not used.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;

private:
    Vortan::VFramework::IServiceLocator* m_Locator = nullptr;
    bool m_IsInitialized = false;
};
