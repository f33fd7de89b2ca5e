/*
 * Turns each listener call of the ad library into an action on AdHandler's queue that raises the
 * matching event. Forward does this for plain events and ForwardShow for the show events that
 * carry a source and an id. The queued action holds a shared pointer to the proxy, so a proxy must
 * be owned by a shared_ptr before the library calls it; shared_from_this throws otherwise. The
 * library's ad object is not passed on: handlers receive the proxy as the sender.
 */
#include "game/ConfigUtility/Platforms/Android/AdListenerProxies.h"

#include "engine/core/Log.h"
#include "game/ConfigUtility/Platforms/Android/AdHandler.h"

namespace ConfigUtility {

namespace {

// Queues the raise of `event` on the main thread, keeping the proxy alive until then. The log
// line, when there is one, is written there first, whether or not anyone listens.
template <class Self, class Args = EventArgs>
void Forward(std::shared_ptr<Self> self, AdEvent<Args> Self::*event, const char* logLine, Args args = {}) {
    // Everything the action needs is captured by value, because the library's call has returned by
    // the time it runs. The log line is captured as a bare pointer, so it must be a string literal
    // or null.
    AdHandler::ExecuteOnMainThread([self = std::move(self), event, logLine, args = std::move(args)] {
        if (logLine)
            eng::Log::Info(logLine);
        (self.get()->*event).Raise(self.get(), args);
    });
}

// The show event carries where the ad came from; its record is made only when someone listens.
template <class Self>
void ForwardShow(std::shared_ptr<Self> self, const std::string& source, const std::string& id) {
    AdHandler::ExecuteOnMainThread([self = std::move(self), source, id] {
        // The check is made on the main thread when the action runs, so a handler added after the
        // library's call but before the drain still gets the event.
        if (!self->OnShow.HasHandlers())
            return;
        AdLoadedEventArgs args;
        args.Source = source;
        args.Id = id;
        self->OnShow.Raise(self.get(), args);
    });
}

} // namespace

// The events are declared on the game's interfaces; the pointers to members name them there.
using Inter = IInterstitialAdListener;
using Reward = IRewardVideoAdListener;
using Banner = IBannerAdListener;

void InterstitialAdListener::onSuccess(Simulated::JObject*) {
    // Self is named as the interface because the event is a member of it; the shared pointer to
    // the proxy converts to one of the interface and shares the same ownership.
    Forward<Inter>(shared_from_this(), &Inter::OnSuccess, "inter ad loaded");
}
void InterstitialAdListener::onFailure(Simulated::JObject*) {
    Forward<Inter>(shared_from_this(), &Inter::OnFailure, "inter ad failed to load");
}
void InterstitialAdListener::onShow(Simulated::JObject*, const std::string& source, const std::string& id) {
    ForwardShow<Inter>(shared_from_this(), source, id);
}
void InterstitialAdListener::onClick(Simulated::JObject*) { Forward<Inter>(shared_from_this(), &Inter::OnClick, nullptr); }
void InterstitialAdListener::onDismiss(Simulated::JObject*) {
    Forward<Inter>(shared_from_this(), &Inter::OnDismiss, nullptr);
}

void RewardVideoAdListener::onSuccess(Simulated::JObject*) {
    Forward<Reward>(shared_from_this(), &Reward::OnSuccess, "reward ad loaded");
}
void RewardVideoAdListener::onFailure(Simulated::JObject*) {
    Forward<Reward>(shared_from_this(), &Reward::OnFailure, "reward ad failed to load");
}
void RewardVideoAdListener::onShow(Simulated::JObject*, const std::string& source, const std::string& id) {
    ForwardShow<Reward>(shared_from_this(), source, id);
}
void RewardVideoAdListener::onFinishWithReward(Simulated::JObject*) {
    Forward<Reward>(shared_from_this(), &Reward::OnFinishWithReward, nullptr);
}
void RewardVideoAdListener::onClick(Simulated::JObject*) { Forward<Reward>(shared_from_this(), &Reward::OnClick, nullptr); }
void RewardVideoAdListener::onDismiss(Simulated::JObject*) {
    Forward<Reward>(shared_from_this(), &Reward::OnDismiss, nullptr);
}

void BannerAdListener::onSuccess(Simulated::JObject*) {
    Forward<Banner>(shared_from_this(), &Banner::OnSuccess, "banner ad loaded");
}
// A banner failure writes no log line, unlike the interstitial and rewarded ones; a handler of
// OnFailure is the way to notice it.
void BannerAdListener::onFailure(Simulated::JObject*) { Forward<Banner>(shared_from_this(), &Banner::OnFailure, nullptr); }
void BannerAdListener::onClick(Simulated::JObject*) { Forward<Banner>(shared_from_this(), &Banner::OnClick, nullptr); }

// This event and the configuration one are declared on the proxy itself, so no interface is named
// here.
void MediationInitializeListener::onMediationInitialized() {
    Forward<MediationInitializeListener>(shared_from_this(), &MediationInitializeListener::OnMediationInitialized,
                                         "Mediation Initialized");
}

void ConfigCenterUpdateListener::onConfigCenterUpdated() {
    Forward<ConfigCenterUpdateListener>(shared_from_this(), &ConfigCenterUpdateListener::OnConfigCenterUpdated,
                                        "config center update successful");
}

using Native = IUniNativeAdListener;

void UniNativeAdListener::onSuccess(Simulated::JObject*) { Forward<Native>(shared_from_this(), &Native::OnSuccess, nullptr); }
void UniNativeAdListener::onFailure(Simulated::JObject*, const std::string& message) {
    // The message is copied into the arguments now, since the library's string is only a reference
    // and the event is raised later.
    AdErrorEventArgs args;
    args.ErrorMsg = message;
    Forward<Native, AdErrorEventArgs>(shared_from_this(), &Native::OnFailure, nullptr, args);
}
void UniNativeAdListener::onClick(Simulated::JObject*) { Forward<Native>(shared_from_this(), &Native::OnClick, nullptr); }
void UniNativeAdListener::onShow(Simulated::JObject*) { Forward<Native>(shared_from_this(), &Native::OnShow, nullptr); }
void UniNativeAdListener::onMediaDownloaded(Simulated::JObject*) {
    Forward<Native>(shared_from_this(), &Native::OnMediaDownloaded, nullptr);
}

} // namespace ConfigUtility
