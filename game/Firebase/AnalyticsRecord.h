#pragma once
// One call that reached the analytics SDK: an event with its text parameters in order, or a
// user property. What the SDK stand-in hands its sinks.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Vortan::Firebase {

struct AnalyticsRecord {
    static constexpr const char* EventType = "event";
    static constexpr const char* UserPropertyType = "user_property";

    int64_t seq = 0; // from 1 in each process
    int64_t ms = 0;  // milliseconds of the game's unscaled clock
    std::string type;
    std::string name;
    std::vector<std::pair<std::string, std::string>> params;

    // The record as one line of the events file, without the line break:
    // {"seq":17,"ms":53012,"type":"event","name":"Level_End","params":[["level_idx","12"]]}
    std::string ToJsonLine() const;
};

} // namespace Vortan::Firebase
