/*
 * Turns the JSON settings text into the ad configuration and deployment values. Load fetches the
 * text resource and passes its text to FromJson, which starts from a default-built record and lets
 * Take overwrite one field per key. A key that is absent, null or of the wrong type therefore
 * costs only its own field, and a caller gets a usable record on each path.
 */
#include "game/ConfigUtility/ADManager/AdConfig.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace Vortan::Talvo::AD {

namespace {

// The target is assigned only after the conversion has succeeded, so a failed one leaves the
// default in place. With "adCoolDown": "45" the string does not convert to a float, a warning
// names the key, and the cool-down stays 30.
template <class T>
void Take(const nlohmann::json& object, const char* key, T& into) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null())
        return;
    try {
        into = it->get<T>();
    } catch (const nlohmann::json::exception&) {
        eng::Log::Warning(std::string("ADSettings: bad value for \"") + key + "\"");
    }
}

} // namespace

ADSettings ADSettings::FromJson(const std::string& text) {
    ADSettings settings;
    // With exceptions turned off, broken text parses to a discarded value, which is not an object
    // either. The one check below thus catches both malformed text and valid JSON of another kind,
    // such as an array.
    nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    if (!root.is_object()) {
        eng::Log::Error("ADSettings: not a JSON object");
        return settings;
    }
    AdConfig& c = settings.Config;
    Take(root, "testMode", c.testMode);
    Take(root, "adjustOn", c.adjustOn);
    Take(root, "reward", c.reward);
    Take(root, "inter", c.inter);
    Take(root, "banner", c.banner);
    Take(root, "native", c.native);
    Take(root, "firebase", c.firebase);
    Take(root, "open", c.open);
    Take(root, "bannerId", c.bannerId);
    Take(root, "rewardId", c.rewardId);
    Take(root, "interId", c.interId);
    Take(root, "nativeId", c.nativeId);
    Take(root, "openId", c.openId);
    Take(root, "maxOn", c.maxOn);
    Take(root, "maxBannerId", c.maxBannerId);
    Take(root, "maxRewardId", c.maxRewardId);
    Take(root, "maxInterId", c.maxInterId);
    Take(root, "adCoolDown", c.adCoolDown);
    AdDeployment& d = settings.Deployment;
    Take(root, "configHost", d.configHost);
    Take(root, "testDevices", d.testDevices);
    Take(root, "bannerNetworkIds", d.bannerNetworkIds);
    // The test units sit one level deeper, in their own object. Without that object their ids stay
    // empty and nothing is logged.
    if (auto units = root.find("testUnits"); units != root.end() && units->is_object()) {
        Take(*units, "banner", d.testBanner);
        Take(*units, "inter", d.testInter);
        Take(*units, "reward", d.testReward);
        Take(*units, "native", d.testNative);
        Take(*units, "open", d.testOpen);
    }
    return settings;
}

ADSettings ADSettings::Load() {
    auto text = eng::Resources::Load<eng::TextAsset>("AD/ADSettings");
    if (!text) {
        eng::Log::Error("ADSettings: the settings file AD/ADSettings is missing; ads run without unit ids");
        return ADSettings{};
    }
    return FromJson(text->Text);
}

} // namespace Vortan::Talvo::AD
