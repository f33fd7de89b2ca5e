#include "game/Firebase/AnalyticsRecord.h"

#include <nlohmann/json.hpp>

namespace Vortan::Firebase {

std::string AnalyticsRecord::ToJsonLine() const {
    nlohmann::ordered_json line;
    line["seq"] = seq;
    line["ms"] = ms;
    line["type"] = type;
    line["name"] = name;
    nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
    for (const auto& [key, value] : params)
        pairs.push_back({key, value});
    line["params"] = std::move(pairs);
    // A text that is not UTF-8 must not cost the line: its bad bytes become U+FFFD.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

} // namespace Vortan::Firebase
