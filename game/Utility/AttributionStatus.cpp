#include "game/Utility/AttributionStatus.h"

#include <exception>
#include <map>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/StringFormat.h"
#include "game/Adjust/AdjustSdk.h"
#include "game/Firebase/RemoteConfig.h"

using Vortan::Firebase::LastFetchStatus;
using Vortan::Firebase::RemoteConfig;

const std::vector<std::string> AttributionStatus::offerwallPlatform = {"tapjoy", "mistplay", "playio", "taurusx",
                                                                       "tyrads"};

namespace {

const char* StatusName(LastFetchStatus status) {
    switch (status) {
    case LastFetchStatus::Success:
        return "Success";
    case LastFetchStatus::Failure:
        return "Failure";
    case LastFetchStatus::Pending:
        return "Pending";
    case LastFetchStatus::None:
        break;
    }
    return "None";
}

} // namespace

eng::Task<void> AttributionStatus::intitializeAsync() {
    std::map<std::string, std::string> defaults;
    defaults[FromIAPKey] = "false";
    defaults[FromIAAKey] = "false";
    co_await RemoteConfig::SetDefaultsAsync(std::move(defaults));
    eng::Log::Info("AttributionStatus SetDefault FirebaseRemoteConfig async finish");
    co_await UpdateAttributioDataAsync(nullptr);
}

eng::Task<void> AttributionStatus::UpdateAttributioDataAsync(std::function<void()> callback) {
    updateCallback = std::move(callback);
    // Read once: an attribution that reaches the SDK later waits for the next start. A record
    // without a network name counts as organic, one without a campaign as an empty campaign.
    if (std::optional<Vortan::Attribution::AdjustAttribution> attribution = Vortan::Attribution::AdjustSdk::Attribution()) {
        const std::string network = attribution->network.value_or(organicName);
        if (network != organicName) {
            platform = network;
            campaignName = attribution->campaign.value_or("");
        }
    }

    eng::Log::Info("Fetching data...");
    // A call that is refused is an error of this step; a fetch that fails has still finished,
    // and its status tells what went wrong. (An awaited fetch has always finished when it
    // resumes us; one that never ends never does.)
    eng::Task<void> fetch = RemoteConfig::FetchAsync(0);
    try {
        co_await std::move(fetch);
    } catch (const std::exception& e) {
        eng::Log::Warning(std::string("AttributionStatus: the fetch failed: ") + e.what());
    }
    const eng::DateTime fetchTime = eng::Clock::Now();
    const LastFetchStatus status = RemoteConfig::LastFetch();
    if (status != LastFetchStatus::Success) {
        eng::Log::Error(eng::Format("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus", StatusName(status)));
        co_return;
    }
    co_await RemoteConfig::ActivateAsync();

    // The remote flags win over the network name.
    if (RemoteConfig::GetValue(FromIAPKey).BooleanValue())
        platform = googleadsName;
    else if (RemoteConfig::GetValue(FromIAAKey).BooleanValue())
        platform = googleadsName;
    eng::Log::Info(eng::Format("Remote data loaded and ready for use. Last fetch time {0}.", fetchTime.ToString()));
    if (updateCallback) {
        std::function<void()> run = std::move(updateCallback);
        updateCallback = nullptr;
        run();
    }
    eng::Log::Info("AttributionStatus Update AttributionData async finish");
}

bool AttributionStatus::isIAPUser() const {
    return RemoteConfig::GetValue(FromIAPKey).BooleanValue() || campaignName.find(" IAP") != std::string::npos;
}

bool AttributionStatus::isIAAUser() const {
    return RemoteConfig::GetValue(FromIAAKey).BooleanValue() || !campaignName.empty();
}

bool AttributionStatus::isOfferWallUser() const {
    std::string lower = platform;
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    for (const std::string& name : offerwallPlatform)
        if (lower == name)
            return true;
    return false;
}

std::string AttributionStatus::StatusLine() const {
    return eng::Format("platform : {0}, iaa: {1}, iap: {2}, offerwall: {3}", platform, isIAAUser(), isIAPUser(),
                       isOfferWallUser());
}

void AttributionStatus::printStatus() const { eng::Log::Info(StatusLine()); }
