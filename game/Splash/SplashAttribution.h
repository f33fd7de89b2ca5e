#pragma once
// What the splash needs of the install-attribution answer: a status object whose initialisation
// is a task, the platform it names, whether that is an offer wall, and its log line. The real
// status object comes with the attribution routine; until then the stand-in below answers
// "Organic" after a few frames.
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "game/Utility/AttributionStartup.h"

class ISplashAttribution : public AttributionAnswer {
public:
    // Ends when the answer is known; may fail, and the result step runs all the same.
    virtual eng::Task<void> intitializeAsync() = 0;
};

// True when the lower-cased platform is one of the offer walls.
bool IsOfferWallPlatform(const std::string& platform);

// Answers after `frames` frames with `platform` (default "Organic", no offer wall).
class StandInAttributionStatus : public ISplashAttribution {
public:
    explicit StandInAttributionStatus(int frames = 3, std::string platform = "Organic")
        : m_Frames(frames), m_Platform(std::move(platform)) {}
    eng::Task<void> intitializeAsync() override;
    const std::string& platform() const override { return m_Platform; }
    bool isOfferWallUser() const override { return IsOfferWallPlatform(m_Platform); }
    void printStatus() const override;

private:
    int m_Frames;
    std::string m_Platform;
};
