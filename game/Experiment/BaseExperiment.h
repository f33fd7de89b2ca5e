#pragma once
// What every experiment is: the player's group and whether the player fell within its target,
// stored as a JSON text under the experiment class's name. The experiment service owns the
// objects, one per experiment class, for the whole process.
#include <memory>
#include <string>

#include "game/Experiment/ExperimentGroup.h"

namespace Vortan::Experiment {

class BaseExperiment {
public:
    virtual ~BaseExperiment() = default;

    // The stored text, exactly {"group":1,"isTarget":true,"TargetUser":1}.
    virtual std::string ToString() const = 0;
    virtual ExperimentTargetUser TargetUser() const = 0;
    // A new object of the same class read from a stored text; a member that is missing keeps
    // the new object's value. A text that is not such an object throws std::invalid_argument.
    virtual std::unique_ptr<BaseExperiment> FromString(const std::string& data) const = 0;
    // Decides group and isTarget; run once, on the framework's first start on the device.
    virtual void SetGroup() = 0;

    ExperimentGroup group = ExperimentGroup::None;
    bool isTarget = false;

protected:
    std::string ToJson() const;
    // Reads group and isTarget into this object; throws std::invalid_argument as FromString.
    void ReadJson(const std::string& data);
};

} // namespace Vortan::Experiment

using Vortan::Experiment::BaseExperiment;
