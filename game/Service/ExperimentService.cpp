/*
 * Registers the game's experiments with the inherited manager and then runs that manager's Init,
 * either spread over several frames or in one call. The remaining methods are the manager's
 * storage and version hooks, forwarded to the engine's preferences and application.
 */
#include "game/Service/ExperimentService.h"

#include "engine/platform/Application.h"
#include "engine/storage/Preferences.h"
#include "engine/task/Scheduler.h"
#include "game/Experiment/LessAdExperiment.h"
#include "game/Experiment/NewLevelExperiment.h"
#include "game/Experiment/NewUserRetainExperiment.h"
#include "game/Experiment/RemoveDogExperiment.h"

eng::Task<void> ExperimentService::InitAsync(Vortan::VFramework::IProgress*) {
    // One frame before each registration and before the grouping, as the start-up paces them.
    co_await eng::Scheduler::NextFrame();
    RegisterExperiment<NewLevelExperiment>();
    co_await eng::Scheduler::NextFrame();
    RegisterExperiment<LessAdExperiment>();
    co_await eng::Scheduler::NextFrame();
    RegisterExperiment<NewUserRetainExperiment>();
    co_await eng::Scheduler::NextFrame();
    RegisterExperiment<RemoveDogExperiment>();
    co_await eng::Scheduler::NextFrame();
    // Named in full because a plain Init would pick this class's override and register the
    // experiments again.
    BaseExperimentManager::Init();
}

void ExperimentService::Init() {
    RegisterAll();
    BaseExperimentManager::Init();
}

// The list and order match InitAsync; an experiment added to one must be added to the other, or
// the two start-up paths differ.
void ExperimentService::RegisterAll() {
    RegisterExperiment<NewLevelExperiment>();
    RegisterExperiment<LessAdExperiment>();
    RegisterExperiment<NewUserRetainExperiment>();
    RegisterExperiment<RemoveDogExperiment>();
}

void ExperimentService::SetInt(std::string_view key, int value) { eng::Preferences::SetInt(key, value); }
void ExperimentService::SetString(std::string_view key, std::string_view value) {
    eng::Preferences::SetString(key, value);
}
// A key that was never stored reads as 0, the same as a stored 0.
int ExperimentService::GetInt(std::string_view key) { return eng::Preferences::GetInt(key, 0); }
std::string ExperimentService::GetString(std::string_view key) { return eng::Preferences::GetString(key, ""); }
void ExperimentService::Save() { eng::Preferences::Save(); }
std::string ExperimentService::AppVersion() { return eng::Application::Version(); }
