#pragma once
// A start-up table with every step withdrawn but the data service's, which writes its records
// into `saves`; tests then provide the stand-ins they need on their own rows.
#include <filesystem>
#include <memory>

#include "game/Manager/DataManager.h"
#include "game/Manager/MemoryLevelTextSource.h"
#include "game/Service/MainServiceLocator.h"

namespace startup {

inline void DataOnlySteps(const std::filesystem::path& saves) {
    MainServiceLocator::Reset();
    MainServiceLocator::ResetSteps();
    for (int step = 1; step <= 16; ++step)
        MainServiceLocator::Withdraw(step);
    MainServiceLocator::Provide<IDataService>(9, "DataManager", [saves] {
        DataManagerSettings settings;
        settings.SaveFolder = saves;
        return std::make_shared<DataManager>(settings, std::make_shared<MemoryLevelTextSource>());
    });
}

} // namespace startup
