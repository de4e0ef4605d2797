/*
 * Registers the banner with the AdsSystem at the request, before an ad has arrived; visibleBanner
 * skips it until visible() is true. Destroy needs no unregistering, as visible() turns false at
 * once and a later AddBanner drops the entry.
 */
#include "platform/ads/BannerView.h"

#include "platform/ads/AdsSystem.h"

namespace engine {

BannerView::BannerView(std::string unitId, AdSize size, AdPosition position)
    : AdObject(std::move(unitId), "banner"), size_(size), position_(position) {}

void BannerView::LoadAd(const AdRequest& request) {
    RequestAd(request);
    if (isDestroyed()) return;
    AdsSystem* system = AdsSystem::Current();
    auto self = std::static_pointer_cast<BannerView>(weak_from_this().lock());
    if (system != nullptr && self != nullptr) system->AddBanner(self);
}

void BannerView::Show() {
    if (Call("show")) shown_ = true;
}

void BannerView::Hide() {
    if (Call("hide")) shown_ = false;
}

void BannerView::Destroy() {
    Trace("destroy");
    MarkDestroyed();
}

}  // namespace engine
