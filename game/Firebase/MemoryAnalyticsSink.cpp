/*
 * Filters the stored records by type and copies the event names, keeping arrival order and
 * duplicates.
 */
#include "game/Firebase/MemoryAnalyticsSink.h"

namespace Vortan::Firebase {

std::vector<std::string> MemoryAnalyticsSink::EventNames() const {
    std::vector<std::string> names;
    for (const AnalyticsRecord& record : Records)
        if (record.type == AnalyticsRecord::EventType)
            names.push_back(record.name);
    return names;
}

} // namespace Vortan::Firebase
