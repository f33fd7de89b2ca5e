/*
 * Runs the attribution step of start-up under one deadline and turns the result into analytics
 * events. Run creates the status and passes its work to AwaitAnswer, which first polls for a ready
 * analytics service, then starts the work and watches it frame by frame. When the work ends or
 * time runs out, Run reports what the status holds at that moment. ReportResult compares it with
 * the player record, so its events depend on earlier starts.
 */
#include "game/Utility/AttributionStartup.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "game/Data/UserData.h"
#include "game/Service/IDataService.h"
#include "game/Service/IFirebaseService.h"
#include "game/Utility/AttributionSettings.h"
#include "game/Utility/AttributionStatus.h"

namespace {

// The status's own work as a task of the scheduler, keeping the status alive while it runs. A
// step that fails is logged here: the report still follows, with what the status holds.
eng::Task<void> WorkOut(std::shared_ptr<AttributionStatus> status) {
    try {
        co_await status->intitializeAsync();
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("AttributionStatus: the attribution update failed: ") + e.what());
    }
}

// The status object read as an answer.
class StatusAnswer : public AttributionAnswer {
public:
    // Keeps only a reference, so the status must outlive this object; in Run the shared pointer
    // holds it through the report.
    explicit StatusAnswer(const AttributionStatus& status) : m_Status(status) {}
    const std::string& platform() const override { return m_Status.getPlatform(); }
    bool isOfferWallUser() const override { return m_Status.isOfferWallUser(); }
    void printStatus() const override { m_Status.printStatus(); }

private:
    const AttributionStatus& m_Status;
};

// Stops the status's work when the step ends in any way (also when the splash goes mid-wait).
struct StopOnExit {
    eng::TaskHandle& Handle;
    ~StopOnExit() { Handle.Stop(); }
};

} // namespace

// Seconds as a log line shows them: "10", "2.5".
static std::string SecondsText(double seconds) {
    std::string text = std::to_string(seconds);
    // "10.000000" becomes "10." and then "10"; "2.500000" becomes "2.5". The decimal point stops
    // the erase, so the zero of 10 itself survives.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text;
}

eng::Task<void> AttributionStartup::AwaitAnswer(std::function<IFirebaseService*()> firebase,
                                                std::function<eng::Task<void>()> work, double boundSeconds) {
    const double bound = boundSeconds >= 0 ? boundSeconds : AttributionSettings::Get().WaitSeconds;
    // Fixed once and used for both waits: with a bound of 10 s, an SDK that is ready after 7 s
    // leaves the work 3 s.
    const double deadline = eng::Time::UnscaledTime() + bound;
    auto pastBound = [deadline] { return eng::Time::UnscaledTime() >= deadline; };
    auto ready = [&firebase] {
        IFirebaseService* service = firebase();
        return service && service->InitDone();
    };
    co_await eng::Scheduler::WaitUntil([&ready, pastBound] { return ready() || pastBound(); });
    // Asked again because the wait ends for either reason; an SDK that becomes ready just as the
    // bound passes still gets its work started.
    if (!ready()) {
        eng::Log::Warning("AttributionStatus: the analytics SDK was not ready after " + SecondsText(bound) +
                          " s; the attribution is reported as it stands");
        co_return;
    }
    eng::TaskHandle task = eng::Scheduler::Current().Start(work());
    // Declared after the task, so it is destroyed first, while the handle it refers to still
    // exists.
    StopOnExit stop{task};
    int frames = 0;
    while (task.IsRunning()) {
        if (pastBound()) {
            eng::Log::Warning("AttributionStatus: no attribution answer after " + SecondsText(bound) +
                              " s; the attribution is reported as it stands");
            co_return;
        }
        ++frames;
        co_await eng::Scheduler::NextFrame();
        if (frames % WaitLogFrames == 0)
            eng::Log::Info("wait attribution");
    }
}

eng::Task<std::shared_ptr<AttributionStatus>> AttributionStartup::Run(IFirebaseService& firebase, IDataService& data) {
    auto status = std::make_shared<AttributionStatus>();
    // Named locals: the compiler mishandles lambda temporaries inside co_await.
    std::function<IFirebaseService*()> service = [&firebase] { return &firebase; };
    std::function<eng::Task<void>()> work = [status] { return WorkOut(status); };
    co_await AwaitAnswer(std::move(service), std::move(work));
    ReportResult(StatusAnswer(*status), data.UserData(), firebase);
    co_return status;
}

void AttributionStartup::ReportResult(const AttributionAnswer& answer, UserData& user, IFirebaseService& firebase) {
    answer.printStatus();
    const bool offerWall = answer.isOfferWallUser();
    // The flag is false until a first answer has been reported, and true from then on. A first
    // start without an offer wall sends "no", a later one with it sends "no2yes", and an unchanged
    // answer sends neither event. A first start that runs out of time while the status is still
    // "Organic" also counts as "no".
    if (!user.isFirstAttribution) {
        firebase.OnFirstGetOfferWallAttribution(offerWall ? "yes" : "no");
        user.isFirstAttribution = true;
        user.lastOfferWallAttribution = offerWall;
    } else if (offerWall != user.lastOfferWallAttribution) {
        firebase.OnOfferWallAttributionChanged(offerWall ? "no2yes" : "yes2no");
        user.lastOfferWallAttribution = offerWall;
    }
    firebase.OnGetAttributionPlatform(answer.platform());
}
