#include "platform/ads/InterstitialAd.h"

#include "platform/base/Log.h"

namespace engine {

InterstitialAd::InterstitialAd(std::string unitId) : FullScreenAd(std::move(unitId), "interstitial") {}

void InterstitialAd::Closed(bool /*earned*/) {
    Trace("closed");
    OnAdClosed.Invoke();
}

// Like the real SDK, an interstitial that cannot show says so in the log only.
void InterstitialAd::CannotShow(const std::string& message) {
    Log::Info("Ads: interstitial " + unitId() + " not shown: " + message);
}

}  // namespace engine
