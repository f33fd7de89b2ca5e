/*
 * Sets up the client that has no ad library behind it and answers its routine-style queries with a
 * late false.
 */
#include "game/ConfigUtility/Common/DummyConfigUtilityClient.h"

#include "engine/task/Scheduler.h"

namespace ConfigUtility {

void DummyConfigUtilityClient::initialize(eng::Component* host, std::function<void()> initializeCallback) {
    m_Host = host;
    bannerListener = std::make_shared<DummyBannerAdListener>();
    interadListener = std::make_shared<DummyInterstitialAdListener>();
    rewardListener = std::make_shared<DummyRewardVideoAdListener>();
    // Runs inside initialize, after the three listeners exist, so the callback can already add
    // handlers to them. nativeListener is left null.
    if (initializeCallback)
        initializeCallback();
}

eng::Task<void> DummyConfigUtilityClient::FalseNextFrame(BoolCallback callback) {
    co_await eng::Scheduler::NextFrame();
    if (callback)
        callback(false);
}

} // namespace ConfigUtility
