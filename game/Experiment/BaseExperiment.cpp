/*
 * Turns an experiment's state into JSON text and back, and gives each group a name.
 */
#include "game/Experiment/BaseExperiment.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Vortan::Experiment {

std::string GroupName(ExperimentGroup group) {
    switch (group) {
    case ExperimentGroup::None:
        return "None";
    case ExperimentGroup::S:
        return "S";
    case ExperimentGroup::A:
        return "A";
    case ExperimentGroup::B:
        return "B";
    }
    // A value outside the four named groups prints as its number, so 7 gives "7".
    return std::to_string(static_cast<int>(group));
}

std::string BaseExperiment::ToJson() const {
    // The ordered type keeps insertion order; the plain json type sorts its keys and would put
    // TargetUser first in the stored text.
    nlohmann::ordered_json j;
    j["group"] = static_cast<int>(group);
    j["isTarget"] = isTarget;
    j["TargetUser"] = static_cast<int>(TargetUser());
    return j.dump();
}

void BaseExperiment::ReadJson(const std::string& data) {
    // With exceptions switched off, unreadable text parses to a discarded value, which is no
    // object, so it meets the same throw as a bare number would.
    nlohmann::json j = nlohmann::json::parse(data, nullptr, false);
    if (!j.is_object())
        throw std::invalid_argument("not an experiment record: " + data);
    // Read into locals first, so a bad isTarget leaves the group unchanged as well.
    ExperimentGroup readGroup = group;
    bool readTarget = isTarget;
    if (auto it = j.find("group"); it != j.end()) {
        if (!it->is_number_integer() || it->get<int64_t>() < 0 || it->get<int64_t>() > 3)
            throw std::invalid_argument("an experiment record with no group of ours: " + data);
        readGroup = static_cast<ExperimentGroup>(it->get<int>());
    }
    if (auto it = j.find("isTarget"); it != j.end()) {
        if (!it->is_boolean())
            throw std::invalid_argument("an experiment record whose isTarget is no flag: " + data);
        readTarget = it->get<bool>();
    }
    group = readGroup;
    isTarget = readTarget;
}

} // namespace Vortan::Experiment
