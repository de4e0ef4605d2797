#include "platform/ads/InterstitialAd.h"

#include "platform/core/Log.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string unitId) : FullScreenAd(std::move(unitId), "interstitial") {}

void InterstitialAd::LoadAd(const AdRequest& request) { RequestAd(request); }

void InterstitialAd::Answered(bool filled, const std::string& message) {
    if (filled) {
        loaded_ = true;
        Trace("loaded");
        OnAdLoaded.Invoke();
    } else {
        Trace("failed", {{"message", message}});
        OnAdFailedToLoad.Invoke(message);
    }
}

void InterstitialAd::Opened() {
    Trace("opened");
    OnAdOpening.Invoke();
}

void InterstitialAd::Closed(bool /*earned*/) {
    Trace("closed");
    OnAdClosed.Invoke();
}

// Like the real SDK, an interstitial that cannot show says so in the log only.
void InterstitialAd::CannotShow(const std::string& message) {
    Log::Info("Ads: interstitial " + unitId() + " not shown: " + message);
}

}  // namespace engine
