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

    AdEvent<const std::string&> OnAdFailedToShow;  // why it could not show
    AdEvent<> OnUserEarnedReward;

private:
    void Closed(bool earned) override;
    void CannotShow(const std::string& message) override;
};

}  // namespace engine
