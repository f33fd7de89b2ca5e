#pragma once
// The app-open ad: the library's app-open object for one unit id, fetched and shown on the
// library's user-interface thread. Answers come back through routines that look once per frame,
// so the main thread never waits here; a routine gives up (answering false, logged) when no answer
// came within MaxPollSeconds of game time. The ad manager owns the one instance.
#include <functional>
#include <memory>
#include <string>

#include "engine/task/Task.h"
#include "game/ConfigUtility/Platforms/Android/AdListenerProxies.h"
#include "game/ConfigUtility/Simulated/AdLibrary.h"

namespace ConfigUtility {

class GoogleOpenAds {
public:
    static constexpr float MaxPollSeconds = 5.0f;

    explicit GoogleOpenAds(const std::string& openId);

    void fetchAd();
    eng::Task<void> showAdIfAvailable(std::function<void(bool)> callback);
    eng::Task<void> isAdAvailable(std::function<void(bool)> callback);

    std::shared_ptr<InterstitialAdListener> listener;

private:
    struct Result;
    eng::Task<void> Request(const char* what, std::function<bool(Simulated::AppOpenAd&)> call,
                            std::function<void(bool)> callback);

    Simulated::AdLibrary* m_Library = nullptr;
    std::shared_ptr<Simulated::AppOpenAd> googleOpenAds;
};

} // namespace ConfigUtility
