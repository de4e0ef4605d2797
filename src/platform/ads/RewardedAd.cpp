#include "platform/ads/RewardedAd.h"

namespace engine {

RewardedAd::RewardedAd(std::string unitId) : FullScreenAd(std::move(unitId), "rewarded") {}

void RewardedAd::LoadAd(const AdRequest& request) { RequestAd(request); }

void RewardedAd::Answered(bool filled, const std::string& message) {
    if (filled) {
        loaded_ = true;
        Trace("loaded");
        OnAdLoaded.Invoke();
    } else {
        Trace("failed", {{"message", message}});
        OnAdFailedToLoad.Invoke(message);
    }
}

void RewardedAd::Opened() {
    Trace("opened");
    OnAdOpening.Invoke();
}

void RewardedAd::Closed(bool earned) {
    if (earned) {
        Trace("reward");
        OnUserEarnedReward.Invoke();
    }
    Trace("closed");
    OnAdClosed.Invoke();
}

void RewardedAd::CannotShow(const std::string& message) {
    Trace("failed", {{"message", message}});
    OnAdFailedToShow.Invoke(message);
}

}  // namespace engine
