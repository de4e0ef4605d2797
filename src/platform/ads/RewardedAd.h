// RewardedAd: a full-screen ad the child chooses to watch for a reward.
//   auto ad = std::make_shared<engine::RewardedAd>(unitId);
//   ad->OnUserEarnedReward.Connect([] { GiveSticker(); });
//   ad->LoadAd(request);  ...  ad->Show();
// Watched to the end, it delivers OnUserEarnedReward, then OnAdClosed;
// closed early, only OnAdClosed. Show without a loaded ad (or with another
// ad on screen) delivers OnAdFailedToShow.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/FullScreenAd.h"

#include <string>

namespace engine {

class AdRequest;

class RewardedAd : public FullScreenAd {
public:
    explicit RewardedAd(std::string unitId);

    void LoadAd(const AdRequest& request);

    AdEvent<> OnAdLoaded;
    AdEvent<const std::string&> OnAdFailedToLoad;  // the network's message
    AdEvent<> OnAdOpening;
    AdEvent<const std::string&> OnAdFailedToShow;  // why it could not show
    AdEvent<> OnUserEarnedReward;
    AdEvent<> OnAdClosed;

private:
    void Answered(bool filled, const std::string& message) override;
    void Opened() override;
    void Closed(bool earned) override;
    void CannotShow(const std::string& message) override;
};

}  // namespace engine
