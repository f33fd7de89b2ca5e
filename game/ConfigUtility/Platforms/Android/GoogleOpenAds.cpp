/*
 * Puts questions to the app-open ad on the library's user-interface thread and brings the answers
 * back to a coroutine that looks once per frame. Both queries go through Request, which posts the
 * call, then polls a shared Result until the finished mark appears or MaxPollSeconds of game time
 * have passed. The posted step holds its own shared pointers to the result and the ad, so it can
 * still run after the routine has given up.
 */
#include "game/ConfigUtility/Platforms/Android/GoogleOpenAds.h"

#include <atomic>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/task/Scheduler.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"

namespace ConfigUtility {

// Written on the library's thread (answer first, then the finished mark with release), read on
// the main thread (the mark with acquire, then the answer).
struct GoogleOpenAds::Result {
    std::atomic<bool> loaded{false};
    std::atomic<bool> finished{false};
    Simulated::Activity activity;
};

GoogleOpenAds::GoogleOpenAds(const std::string& openId)
    : listener(std::make_shared<InterstitialAdListener>()), m_Library(Simulated::AdLibrary::Current()) {
    if (m_Library)
        googleOpenAds = m_Library->NewAppOpenAd(m_Library->CurrentActivity(), openId, listener);
}

void GoogleOpenAds::fetchAd() {
    if (!m_Library || !googleOpenAds)
        return;
    auto ad = googleOpenAds;
    m_Library->RunOnUiThread([ad] {
        AdHandler::CallLogged("fetchAd", [&] {
            ad->fetchAd();
            return true;
        });
    });
}

eng::Task<void> GoogleOpenAds::showAdIfAvailable(std::function<void(bool)> callback) {
    return Request(
        "showAdIfAvailable", [](Simulated::AppOpenAd& ad) { return ad.showAdIfAvailable(Simulated::Activity{}); },
        std::move(callback));
}

eng::Task<void> GoogleOpenAds::isAdAvailable(std::function<void(bool)> callback) {
    return Request("isAdAvailable", [](Simulated::AppOpenAd& ad) { return ad.isAdAvailable(); }, std::move(callback));
}

eng::Task<void> GoogleOpenAds::Request(const char* what, std::function<bool(Simulated::AppOpenAd&)> call,
                                       std::function<void(bool)> callback) {
    auto result = std::make_shared<Result>();
    if (!m_Library || !googleOpenAds) {
        // With no library or no ad object the result is finished from the start and loaded stays
        // false, so the loop below is skipped and the callback gets false without a wait.
        result->finished.store(true, std::memory_order_release);
    } else {
        result->activity = m_Library->CurrentActivity();
        auto ad = googleOpenAds;
        m_Library->RunOnUiThread([result, ad, what, call = std::move(call)] {
            bool loaded = AdHandler::CallLogged(what, [&] { return call(*ad); });
            // A failed call counts as finished and not loaded, so the routine never waits for ever.
            result->loaded.store(loaded, std::memory_order_relaxed);
            result->finished.store(true, std::memory_order_release);
        });
    }
    // The posted call still runs without a callback; only the waiting is left out.
    if (!callback)
        co_return;
    float waited = 0.0f;
    while (!result->finished.load(std::memory_order_acquire)) {
        // The finished mark is read before the time-out is tested, so an answer that lands during
        // the last frame still counts. One that comes later goes into the shared result and is
        // read by nobody.
        if (waited > MaxPollSeconds) {
            eng::Log::Error(std::string(what) + ": no answer from the ad library; taken as not loaded");
            callback(false);
            co_return;
        }
        co_await eng::Scheduler::NextFrame();
        waited += eng::Time::DeltaTime();
    }
    callback(result->loaded.load(std::memory_order_relaxed));
}

} // namespace ConfigUtility
