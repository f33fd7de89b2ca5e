#pragma once
// Where this install came from, worked out once per start: the attribution SDK's network and
// campaign, overridden by two remote-configuration flags, classified as purchase-campaign,
// ad-campaign and offer-wall player. The start-up's attribution step makes one, reports it and
// lets it go (AttributionStartup); nothing else reads it.
#include <functional>
#include <string>
#include <vector>

#include "engine/task/Task.h"

class AttributionStatus {
public:
    static constexpr const char* organicName = "Organic";
    static constexpr const char* googleadsName = "Google Ads";
    // Offer-wall platforms, lower case.
    static const std::vector<std::string> offerwallPlatform;
    // The remote-configuration keys of the two campaign flags.
    static constexpr const char* FromIAPKey = "fromIAPAD";
    static constexpr const char* FromIAAKey = "fromIAAAD";

    // Sets the flags' defaults, then updates from the SDK and the remote configuration. Ends
    // when the last step has finished or failed (an error inside a step ends it with that error).
    eng::Task<void> intitializeAsync();
    // Reads the attribution once, fetches afresh and activates the remote configuration;
    // `callback` (may be empty) runs once after a successful activation.
    eng::Task<void> UpdateAttributioDataAsync(std::function<void()> callback);

    const std::string& getPlatform() const { return platform; }
    bool isIAPUser() const;
    bool isIAAUser() const;
    bool isOfferWallUser() const;
    // "platform : {0}, iaa: {1}, iap: {2}, offerwall: {3}" to the log.
    void printStatus() const;
    std::string StatusLine() const;

private:
    std::string platform = organicName;
    std::string campaignName;
    std::function<void()> updateCallback;
};
