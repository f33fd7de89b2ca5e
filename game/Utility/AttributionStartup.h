#pragma once
// The start-up's attribution step, for a caller that has created the "Managers/Adjust" object:
// wait for the analytics SDK, work the attribution status out, and report it to analytics. The
// splash waits for its answer in its own routine and reports it through the same result step.
// The whole step is bounded (AttributionSettings::WaitSeconds, 10 s as shipped): past the bound
// the report goes out with the status as it stands ("Organic" when nothing came) and the
// unfinished work is stopped, so start-up is never held for ever.
#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"

class AttributionStatus;
class IDataService;
class IFirebaseService;
class UserData;

// An attribution answer as the result step reads it: the platform it names, whether that is an
// offer wall, and its status line for the log.
class AttributionAnswer {
public:
    virtual ~AttributionAnswer() = default;
    virtual const std::string& platform() const = 0;
    virtual bool isOfferWallUser() const = 0;
    virtual void printStatus() const = 0;
};

class AttributionStartup {
public:
    // "wait attribution" goes to the log once every this many frames of waiting.
    static constexpr int WaitLogFrames = 300;

    // Both services live for the process. Answers with the status that was reported.
    static eng::Task<std::shared_ptr<AttributionStatus>> Run(IFirebaseService& firebase, IDataService& data);

    // The bounded wait both the splash and Run go through: until `firebase` names a service whose
    // SDK is ready, then until `work` (started then, stopped when the wait ends in any way) has
    // ended, all within `boundSeconds` of unscaled time (negative: AttributionSettings'
    // WaitSeconds). Past the bound it logs and ends; the caller reports the status as it stands.
    static eng::Task<void> AwaitAnswer(std::function<IFirebaseService*()> firebase, std::function<eng::Task<void>()> work,
                                       double boundSeconds = -1);

    // The result step of one answer, whoever waited for it: the status line; the device's first
    // offer-wall answer as "yes" or "no", later only a change as "no2yes" or "yes2no"; the
    // platform at every start. Updates the two attribution fields of the player record (saved
    // with it). An answer whose task failed is reported as it stands.
    static void ReportResult(const AttributionAnswer& answer, UserData& user, IFirebaseService& firebase);
};
