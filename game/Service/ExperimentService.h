#pragma once
// The game's experiment service: the experiment framework's manager over the preferences
// store, with the game's four experiments (new levels, fewer advertisements, new-player
// retention, no pet) registered in that order. Registered tenth at start-up; the locator owns it.
#include "game/Experiment/BaseExperimentManager.h"
#include "game/Service/AbstractService.h"
#include "game/Service/IExperimentService.h"

class ExperimentService : public Vortan::VFramework::AbstractService,
                          public Vortan::Experiment::BaseExperimentManager,
                          public IExperimentService {
public:
    // Registers the four experiments a frame apart, then decides groups where due.
    eng::Task<void> InitAsync(Vortan::VFramework::IProgress* progress) override;
    // The same at once.
    void Init() override;

protected:
    BaseExperiment& FindExperiment(std::string_view className) override { return GetExperiment(className); }

    void SetInt(std::string_view key, int value) override;
    void SetString(std::string_view key, std::string_view value) override;
    int GetInt(std::string_view key) override;
    std::string GetString(std::string_view key) override;
    void Save() override;
    std::string AppVersion() override;

private:
    void RegisterAll();
};
