#pragma once
// Registers the experiments, decides their groups once and stores each as a JSON text under
// its class's short name: groups are decided on the framework's first start on the device (for
// experiments aimed at new players) or on the first start of a new version (for those aimed at
// old players); every other start reads the stored groups back. Derived by the experiment
// service, which backs the storage with the preferences store; owns its experiment objects.
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/Experiment/BaseExperiment.h"
#include "game/Service/TypeName.h"

namespace Vortan::Experiment {

class BaseExperimentManager {
public:
    static constexpr std::string_view VersionKey = "ExperimentVersion";
    static constexpr std::string_view FirstTimeLoginKey = "ExperimentFirstTimeLogin";

    virtual ~BaseExperimentManager() = default;

    // Decides groups where due and records this start (version and first-login flag), then
    // saves the store once.
    void Init();
    // The registered experiment of that class name; std::out_of_range when there is none.
    BaseExperiment& GetExperiment(std::string_view className);

protected:
    // Loads the stored experiment of class T (a new one when nothing readable is stored) and
    // files it under T's short name, replacing an earlier entry in its place.
    template <class T>
    void RegisterExperiment() {
        std::string key(Vortan::VFramework::ShortTypeName<T>());
        Put(key, LoadExperiment(std::make_unique<T>(), key));
    }

    virtual void SetInt(std::string_view key, int value) = 0;
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual int GetInt(std::string_view key) = 0;
    virtual std::string GetString(std::string_view key) = 0;
    virtual void Save() = 0;
    // The application's version string.
    virtual std::string AppVersion() = 0;

    // In registration order.
    std::vector<std::pair<std::string, std::unique_ptr<BaseExperiment>>> experiments;

private:
    void Put(const std::string& key, std::unique_ptr<BaseExperiment> experiment);
    std::unique_ptr<BaseExperiment> LoadExperiment(std::unique_ptr<BaseExperiment> fresh, const std::string& key);
    void SaveExperiment(const std::string& key, const BaseExperiment& experiment);
    void SetGroup(bool firstTimeThisVersion, bool firstTimeLogin);
};

} // namespace Vortan::Experiment
