#pragma once
// The game's side of the ad library's listeners: events only. The proxies (on the device road)
// and the editor's listeners implement them; the client that made them owns them.
#include <string>

#include "game/ConfigUtility/Common/AdEvent.h"

namespace ConfigUtility {

class IBannerAdListener {
public:
    virtual ~IBannerAdListener() = default;
    AdEvent<> OnSuccess, OnFailure, OnClick;
};

class IInterstitialAdListener {
public:
    virtual ~IInterstitialAdListener() = default;
    AdEvent<> OnSuccess, OnFailure;
    AdEvent<AdLoadedEventArgs> OnShow;
    AdEvent<> OnClick, OnDismiss;
};

class IRewardVideoAdListener {
public:
    virtual ~IRewardVideoAdListener() = default;
    AdEvent<> OnSuccess, OnFailure;
    AdEvent<AdLoadedEventArgs> OnShow;
    AdEvent<> OnFinishWithReward, OnClick, OnDismiss;
};

class IUniNativeAdListener {
public:
    virtual ~IUniNativeAdListener() = default;
    AdEvent<> OnSuccess;
    AdEvent<AdErrorEventArgs> OnFailure;
    AdEvent<> OnClick, OnShow, OnMediaDownloaded;
};

} // namespace ConfigUtility
