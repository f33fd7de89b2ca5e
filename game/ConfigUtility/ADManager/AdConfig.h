#pragma once
// The ad configuration of this build (a value record handed to the ad manager's Init), and the
// deployment values beside it: unit ids, mediation ids, the configuration host, test devices and
// the published test units. Both are read from the settings file "AD/ADSettings".
#include <string>
#include <vector>

namespace Vortan::Talvo::AD {

struct AdConfig {
    bool testMode = false;
    bool adjustOn = true;
    bool reward = true;
    bool inter = true;
    bool banner = true;
    bool native = false;
    bool firebase = true;
    bool open = true;
    std::string bannerId;
    std::string rewardId;
    std::string interId;
    std::string nativeId; // none in this build
    std::string openId;
    bool maxOn = true;
    std::string maxBannerId;
    std::string maxRewardId;
    std::string maxInterId;
    float adCoolDown = 30.0f;
};

struct AdDeployment {
    std::string configHost;
    std::vector<std::string> testDevices;
    std::vector<std::string> bannerNetworkIds;
    std::string testBanner, testInter, testReward, testNative, testOpen;
};

struct ADSettings {
    AdConfig Config;
    AdDeployment Deployment;

    // The settings file; a missing or unreadable one is logged and gives the defaults above with
    // empty ids.
    static ADSettings Load();
    static ADSettings FromJson(const std::string& text);
};

} // namespace Vortan::Talvo::AD
