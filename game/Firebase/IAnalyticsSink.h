#pragma once
// Where the analytics SDK stand-in puts what it is sent: the events file, or memory in tests.
#include "game/Firebase/AnalyticsRecord.h"

namespace Vortan::Firebase {

class IAnalyticsSink {
public:
    virtual ~IAnalyticsSink() = default;
    virtual void Write(const AnalyticsRecord& record) = 0;
};

} // namespace Vortan::Firebase
