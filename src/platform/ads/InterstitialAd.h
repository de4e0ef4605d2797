// InterstitialAd: a full-screen ad between two moments of play.
//   auto ad = std::make_shared<engine::InterstitialAd>(unitId);
//   ad->OnAdClosed.Connect([] { ... });
//   ad->LoadAd(request);  ...  if (ad->IsLoaded()) ad->Show();
// Its events arrive on the main loop, on later frames.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/FullScreenAd.h"

#include <string>

namespace engine {

class AdRequest;

class InterstitialAd : public FullScreenAd {
public:
    explicit InterstitialAd(std::string unitId);

    AdEvent<> OnAdLeavingApplication;

private:
    void Closed(bool earned) override;
    void CannotShow(const std::string& message) override;
};

}  // namespace engine
