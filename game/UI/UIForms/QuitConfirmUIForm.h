#pragma once
// The back key's question in a normal level: leave the game? Quit saves every record (and with
// them the unfinished level) and closes the application; the close button and the back key keep
// playing. A pop-up from the template "UI/QuitConfirmUIForm"; the screen manager owns it.
#include "packages/com.vortan.ui/Runtime/Panels/PopUIPanel.h"

class IDataService;

class QuitConfirmUIForm : public Vortan::UI::Panels::PopUIPanel {
public:
    eng::Handle<eng::Button> Quit;
    IDataService* dataService = nullptr;

    void OnQuitClick();
    static void RegisterTemplate();

protected:
    void Awake() override;
};
