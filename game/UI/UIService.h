#pragma once
// The game's screen manager: the package's UIManager, registered as a game service under
// IUIService. Its initialisation builds the UI root; the locator owns it until the process ends.
#include "game/Service/AbstractService.h"
#include "game/Service/IUIService.h"
#include "packages/com.vortan.ui/Runtime/UIManager.h"

class UIService : public Vortan::UI::UIManager, public Vortan::VFramework::AbstractService, public IUIService {
public:
    VORTAN_UI_MANAGER_FRONT_DOORS;

    // Initiate alone: this becomes the static manager and builds the UI root.
    void Init() override;
    // Initiate, then one frame. The progress sink is not used.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
};
