/*
 * Connects the Quit button to a save followed by the engine's quit request, and ignores taps while
 * CanInteract refuses them.
 */
#include "game/UI/UIForms/QuitConfirmUIForm.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "game/GamePlay/BoardServices.h"
#include "game/Service/IDataService.h"

void QuitConfirmUIForm::Awake() {
    PopUIPanel::Awake();
    if (eng::Button* b = Quit.Get())
        b->onClick.AddListener([this] { OnQuitClick(); });
    dataService = FindMainService<IDataService>();
}

void QuitConfirmUIForm::OnQuitClick() {
    if (!CanInteract())
        return;
    // A failed save is only logged; the quit request still follows.
    if (dataService && !dataService->SaveOnFocusData())
        eng::Log::Warning("The records could not be saved before quitting");
    if (eng::Engine* engine = eng::Engine::CurrentOrNull())
        engine->RequestQuit();
}
