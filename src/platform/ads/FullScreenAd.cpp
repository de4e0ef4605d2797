/*
 * Show checks that the ad is not destroyed, is loaded and has the screen to itself, then passes it
 * to the AdsSystem, which calls Opened and Closed on later frames. The last two refusals reach
 * CannotShow on the next frame.
 */
#include "platform/ads/FullScreenAd.h"

#include "platform/ads/AdsSystem.h"

#include <cstring>

namespace engine {

void FullScreenAd::Show() {
    if (!Call("show")) return;
    AdsSystem* system = System("show");
    if (system == nullptr) return;
    if (!IsLoaded()) {
        Later(1, [](AdObject& ad) { static_cast<FullScreenAd&>(ad).CannotShow("Ad is not ready"); });
        return;
    }
    if (system->fullScreenAdShown() || system->fullScreenAdOpening()) {
        Later(1, [](AdObject& ad) { static_cast<FullScreenAd&>(ad).CannotShow("Another ad is on screen"); });
        return;
    }
    auto self = std::static_pointer_cast<FullScreenAd>(weak_from_this().lock());
    if (self == nullptr) return;  // not owned by a shared_ptr: it could never have loaded
    // One load pays for one showing: without a new load, a second Show finds the ad not ready,
    // even while the card is up.
    loaded_ = false;
    system->OpenFullScreen(self);
}

void FullScreenAd::Destroy() {
    Trace("destroy");
    MarkDestroyed();
    // Current rather than System, so destroying an ad after its engine has gone logs no error.
    if (AdsSystem* system = AdsSystem::Current()) system->Forget(*this);
}

bool FullScreenAd::isRewarded() const { return std::strcmp(format(), "rewarded") == 0; }

void FullScreenAd::Opened() {
    Trace("opened");
    OnAdOpening.Invoke();
}

}  // namespace engine
