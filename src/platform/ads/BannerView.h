// BannerView: a strip ad at the top (or bottom) of the screen.
//   auto banner = std::make_shared<engine::BannerView>(unitId, engine::AdSize::SmartBanner, engine::AdPosition::Top);
//   banner->LoadAd(request);   // shown as soon as it is loaded, unless hidden
// Like the real SDK, a banner is drawn once it has an ad and until Hide or
// Destroy; Show draws it again. Its events arrive on the main loop.
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/AdObject.h"

#include <string>

namespace engine {

class AdRequest;

class BannerView : public AdObject {
public:
    BannerView(std::string unitId, AdSize size, AdPosition position);

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    // Takes the banner off the screen for good; no further events arrive.
    void Destroy();

    // Whether the strip is on screen (loaded, not hidden, not destroyed).
    bool visible() const { return IsLoaded() && shown_; }
    AdSize size() const { return size_; }
    AdPosition position() const { return position_; }

    AdEvent<> OnAdLeavingApplication;

private:

    AdSize size_;
    AdPosition position_;
    bool shown_ = true;
};

}  // namespace engine
