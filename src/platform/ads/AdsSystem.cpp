/*
 * Runs the ad timeline on a frame counter: After queues an action with its due frame, and
 * ReadInput advances the counter and runs what is due. A full-screen showing is a chain of such
 * actions, from OpenFullScreen through Opened to CloseShownAd and Closed. Ads are tracked by
 * weak_ptr, so their owners decide their lifetime, and showSerial_ changes with each showing,
 * closing or removal to make older timers void.
 */
#include "platform/ads/AdsSystem.h"

#include "platform/ads/BannerView.h"
#include "platform/ads/FullScreenAd.h"

#include <algorithm>
#include <iterator>

namespace engine {

AdsSystem* AdsSystem::Current() { return Engine::HasCurrent() ? Engine::Current().FindSystem<AdsSystem>() : nullptr; }

void AdsSystem::After(int frames, std::function<void()> action) {
    pending_.push_back({frame_ + std::max(1, frames), ++order_, std::move(action)});
}

void AdsSystem::ReadInput() {
    ++frame_;
    const auto isDue = [this](const Pending& p) { return p.due <= frame_; };
    if (std::none_of(pending_.begin(), pending_.end(), isDue)) return;
    // Due answers leave the list first: an answer's handlers may ask for more.
    const auto split = std::stable_partition(pending_.begin(), pending_.end(), [&](const Pending& p) { return !isDue(p); });
    // A separate list, because an action may call After, which grows pending_ and would invalidate
    // a loop over it. Even a one-frame action queued from here waits for the next ReadInput.
    std::move(split, pending_.end(), std::back_inserter(due_));
    pending_.erase(split, pending_.end());
    std::sort(due_.begin(), due_.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    for (auto& p : due_) p.action();
    due_.clear();
}

// The first visible banner in registration order wins; the pointer returned does not keep it
// alive.
const BannerView* AdsSystem::visibleBanner() const {
    for (const auto& weak : banners_) {
        const std::shared_ptr<BannerView> banner = weak.lock();
        if (banner != nullptr && banner->visible()) return banner.get();
    }
    return nullptr;
}

void AdsSystem::AddBanner(const std::shared_ptr<BannerView>& banner) {
    std::erase_if(banners_, [](const std::weak_ptr<BannerView>& w) {
        const auto b = w.lock();
        return b == nullptr || b->isDestroyed();
    });
    const bool known = std::any_of(banners_.begin(), banners_.end(),
                                   [&](const std::weak_ptr<BannerView>& w) { return w.lock() == banner; });
    if (!known) banners_.push_back(banner);
}

const FullScreenAd* AdsSystem::shownAd() const {
    if (!shownOpen_) return nullptr;
    const std::shared_ptr<FullScreenAd> ad = shown_.lock();
    return ad != nullptr && !ad->isDestroyed() ? ad.get() : nullptr;
}

bool AdsSystem::fullScreenAdShown() const { return shownAd() != nullptr; }

// Covers the gap between Show and opening, so that a second Show cannot replace the waiting ad.
bool AdsSystem::fullScreenAdOpening() const { return !shownOpen_ && !shown_.expired(); }

void AdsSystem::OpenFullScreen(std::shared_ptr<FullScreenAd> ad) {
    shown_ = ad;
    shownOpen_ = false;
    const std::uint64_t serial = ++showSerial_;
    // With the default settings, a Show in frame 10 opens the ad in frame 11, closes it in 131 and
    // sends Closed in 132.
    After(1, [this, serial, weak = std::weak_ptr<FullScreenAd>(ad)] {
        const std::shared_ptr<FullScreenAd> opening = weak.lock();
        if (serial != showSerial_ || opening == nullptr || opening->isDestroyed()) return;
        shownOpen_ = true;
        openedFrame_ = frame_;
        After(settings_.autoCloseFrames, [this, serial] {
            if (serial == showSerial_ && shownOpen_) CloseShownAd(true);
        });
        opening->Opened();
    });
}

void AdsSystem::CloseShownAd(bool earned) {
    const std::shared_ptr<FullScreenAd> ad = shownOpen_ ? shown_.lock() : nullptr;
    if (ad == nullptr) return;
    // The place is freed before the event goes out, so a handler of the closing can show another
    // ad.
    shown_.reset();
    shownOpen_ = false;
    ++showSerial_;
    After(1, [weak = std::weak_ptr<FullScreenAd>(ad), earned] {
        const std::shared_ptr<FullScreenAd> closing = weak.lock();
        if (closing != nullptr && !closing->isDestroyed()) closing->Closed(earned && closing->isRewarded());
    });
}

void AdsSystem::TapCloseButton() {
    const FullScreenAd* ad = shownAd();
    if (ad == nullptr) return;
    // With rewardFrames 60, an ad opened in frame 11 earns its reward from frame 71 on; a tap in
    // frame 70 closes it without one.
    CloseShownAd(ad->isRewarded() && frame_ - openedFrame_ >= settings_.rewardFrames);
}

void AdsSystem::Forget(const FullScreenAd& ad) {
    // Destroying some other ad must leave the one on screen alone.
    if (shown_.lock().get() != &ad) return;
    shown_.reset();
    shownOpen_ = false;
    ++showSerial_;
}

}  // namespace engine
