/*
 * Holds the registered experiments and decides at start-up which of them are given a group.
 * Registration comes first and loads each stored record; Init then compares the stored version and
 * login flag with this start, and SetGroup walks the list. An experiment registered after Init has
 * run gets no group on that start.
 */
#include "game/Experiment/BaseExperimentManager.h"

#include <stdexcept>

#include "engine/core/Log.h"

namespace Vortan::Experiment {

// The reference lasts only as long as the object: registering the same key again destroys it in
// Put.
BaseExperiment& BaseExperimentManager::GetExperiment(std::string_view className) {
    for (auto& [key, experiment] : experiments)
        if (key == className)
            return *experiment;
    throw std::out_of_range("The given key '" + std::string(className) + "' was not present in the dictionary.");
}

void BaseExperimentManager::Put(const std::string& key, std::unique_ptr<BaseExperiment> experiment) {
    for (auto& [existing, slot] : experiments) {
        if (existing == key) {
            // Replacing the object inside its slot keeps the entry's position, and with it the
            // order in which SetGroup visits the experiments.
            slot = std::move(experiment);
            return;
        }
    }
    experiments.emplace_back(key, std::move(experiment));
}

std::unique_ptr<BaseExperiment> BaseExperimentManager::LoadExperiment(std::unique_ptr<BaseExperiment> fresh,
                                                                      const std::string& key) {
    std::string stored = GetString(key);
    if (stored.empty())
        return fresh;
    try {
        return fresh->FromString(stored);
    } catch (const std::exception& e) {
        // A damaged record counts as none: the player stays out of this experiment rather than
        // being placed anew, and start-up goes on.
        eng::Log::Error("Experiment " + key + ": the stored record cannot be read, it counts as none (" + e.what() +
                        ")");
        return fresh;
    }
}

void BaseExperimentManager::SaveExperiment(const std::string& key, const BaseExperiment& experiment) {
    // Stored only: Init saves the store once, after every group and the start's record are set,
    // so a first start writes the file once instead of once per experiment.
    SetString(key, experiment.ToString());
}

void BaseExperimentManager::Init() {
    // Both answers are taken before the new values are written below. Written first, the stored
    // values would match this start and no experiment would ever be due.
    const bool firstTimeThisVersion = GetString(VersionKey) != AppVersion();
    const bool firstTimeLogin = GetInt(FirstTimeLoginKey) == 0;
    SetGroup(firstTimeThisVersion, firstTimeLogin);
    SetInt(FirstTimeLoginKey, 1);
    SetString(VersionKey, AppVersion());
    Save();
}

void BaseExperimentManager::SetGroup(bool firstTimeThisVersion, bool firstTimeLogin) {
    if (firstTimeLogin)
        eng::Log::Info("新玩家");
    else if (firstTimeThisVersion)
        eng::Log::Info("新版本老玩家");
    else
        eng::Log::Info("不触发分组");
    for (auto& [key, experiment] : experiments) {
        const ExperimentTargetUser target = experiment->TargetUser();
        // A first start on the device usually counts as a new version too, so the last test keeps
        // OldUser experiments from treating a new player as an old one. After an update only
        // OldUser experiments are due; on a repeat start of the same version none are, and the
        // loaded groups stand.
        const bool due = (target == ExperimentTargetUser::NewUser && firstTimeLogin) ||
                         (target == ExperimentTargetUser::OldUser && firstTimeThisVersion && !firstTimeLogin);
        if (due) {
            experiment->SetGroup();
            SaveExperiment(key, *experiment);
        }
        eng::Log::Info(key + "\n" + experiment->ToString() + "\n是否为实验目标：" +
                       (experiment->isTarget ? "True" : "False") + "\n分组：" + GroupName(experiment->group));
    }
}

} // namespace Vortan::Experiment
