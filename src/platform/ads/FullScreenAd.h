// FullScreenAd: the part of interstitial and rewarded ads that covers the
// screen: Show opens it on the next frame (a full-screen card with a close
// button), and it stays up until it is closed (the close button, the
// network's own timer, or AdNetwork::CloseShownAd). One loaded ad shows once;
// load again for the next time. One full-screen ad is up at a time.
#pragma once

#include "platform/ads/AdObject.h"

#include <string>

namespace engine {

class FullScreenAd : public AdObject {
public:
    void LoadAd(const AdRequest& request) { RequestAd(request); }
    // Opens the loaded ad on the next frame; see CannotShow for the rest.
    void Show();
    // Takes the ad off the screen without events; no further events arrive.
    void Destroy();
    bool isRewarded() const;

protected:
    using AdObject::AdObject;

    // The ad system only: the card went up / came down.
    friend class AdsSystem;
    void Opened();
    virtual void Closed(bool earned) = 0;
    // Show found nothing loaded, or another ad on screen.
    virtual void CannotShow(const std::string& message) = 0;
};

}  // namespace engine
