/*
 * Turns the outcomes reported through the full-screen base class into events for listeners,
 * tracing each one first; a reward is announced before the close.
 */
#include "platform/ads/RewardedAd.h"

namespace engine {

RewardedAd::RewardedAd(std::string unitId) : FullScreenAd(std::move(unitId), "rewarded") {}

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
