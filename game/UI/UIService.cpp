/*
 * Both entry points run Initiate; the asynchronous one then waits a frame.
 */
#include "game/UI/UIService.h"

#include "engine/task/Scheduler.h"

void UIService::Init() { Initiate(); }

eng::Task<void> UIService::InitAsync(Vortan::VFramework::IProgress*) {
    Initiate();
    co_await eng::Scheduler::NextFrame();
}
