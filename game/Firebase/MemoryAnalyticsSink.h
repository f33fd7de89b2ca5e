#pragma once
// Keeps every record in memory, in arrival order, for tests to read.
#include <string>
#include <vector>

#include "game/Firebase/IAnalyticsSink.h"

namespace Vortan::Firebase {

class MemoryAnalyticsSink : public IAnalyticsSink {
public:
    void Write(const AnalyticsRecord& record) override { Records.push_back(record); }
    // The names of the events, in order (user properties left out).
    std::vector<std::string> EventNames() const;
    void Clear() { Records.clear(); }

    std::vector<AnalyticsRecord> Records;
};

} // namespace Vortan::Firebase
