#pragma once
// The start-up's attribution step, run by the splash once it has created the "Managers/Adjust"
// object: wait for the analytics SDK, work the attribution status out, and report it to
// analytics. The whole step is bounded (AttributionSettings::WaitSeconds, 10 s as shipped):
// past the bound the report goes out with the status as it stands ("Organic" when nothing came)
// and the unfinished work is stopped, so the splash is never held for ever.
#include <memory>

#include "engine/task/Task.h"

class AttributionStatus;
class IDataService;
class IFirebaseService;
class UserData;

class AttributionStartup {
public:
    // "wait attribution" goes to the log once every this many frames of waiting.
    static constexpr int WaitLogFrames = 300;

    // The splash awaits this (its step 10). Both services live for the process. Answers with
    // the status that was reported.
    static eng::Task<std::shared_ptr<AttributionStatus>> Run(IFirebaseService& firebase, IDataService& data);

    // The report of one status: the status line, the first offer-wall answer of the device or
    // its change, and the platform at every start. Updates the two attribution fields of the
    // player record (saved with it).
    static void ReportResult(const AttributionStatus& status, UserData& user, IFirebaseService& firebase);
};
