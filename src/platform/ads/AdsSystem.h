// AdsSystem: the simulated ad network of a run and the main-loop delivery of
// every advertising event. At the start of each frame (ReadInput) it runs the
// answers that are due: loads answered, initialisation completed, full-screen
// ads opened and closed. It also keeps what a backend draws: the banner strip
// and the full-screen card with its close button.
//   if (auto* ads = engine::AdsSystem::Current(); ads && ads->fullScreenAdShown()) DrawAdCard();
// Owned by the Engine (InstallEngineSystems); one per run.
#pragma once

#include "platform/ads/AdNetwork.h"
#include "platform/objects/Engine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class AdObject;
class BannerView;
class FullScreenAd;

class AdsSystem : public EngineSystem {
public:
    // The current engine's system, or nullptr.
    static AdsSystem* Current();

    void ReadInput() override;

    AdNetworkSettings& settings() { return settings_; }

    // --- what a backend draws ---
    // Whether a banner strip is on screen; visibleBanner() says where.
    bool bannerVisible() const { return visibleBanner() != nullptr; }
    const BannerView* visibleBanner() const;
    // Whether a full-screen ad card (with its close button) is up.
    bool fullScreenAdShown() const;
    const FullScreenAd* shownAd() const;
    // The card's close button: closes the ad; a rewarded ad earns its reward
    // when it has been up for settings().rewardFrames.
    void TapCloseButton();

    // --- the SDK's side ---
    // Runs ACTION at the start of the frame FRAMES (at least 1) from now.
    void After(int frames, std::function<void()> action);
    // Shown ad: opens on the next frame, closes itself after autoCloseFrames.
    void OpenFullScreen(std::shared_ptr<FullScreenAd> ad);
    // Whether Show was called on an ad that has not opened yet.
    bool fullScreenAdOpening() const;
    // Closes the shown ad; its events follow on the next frame.
    void CloseShownAd(bool earned);
    // A destroyed ad leaves the screen at once, without events.
    void Forget(const FullScreenAd& ad);
    void AddBanner(const std::shared_ptr<BannerView>& banner);

    // --- MobileAds state ---
    bool initialized = false;
    std::optional<bool> partnerGdprConsent;
    bool iOSAppPauseOnBackground = false;

private:
    struct Pending {
        std::int64_t due;
        std::uint64_t order;
        std::function<void()> action;
    };

    AdNetworkSettings settings_;
    std::int64_t frame_ = 0;
    std::uint64_t order_ = 0;
    std::vector<Pending> pending_;
    std::vector<Pending> due_;  // reused: an idle frame allocates nothing

    std::weak_ptr<FullScreenAd> shown_;
    bool shownOpen_ = false;    // the card is up (false between Show and opening)
    std::int64_t openedFrame_ = 0;
    std::uint64_t showSerial_ = 0;  // a timer of an earlier showing must not close a later one

    std::vector<std::weak_ptr<BannerView>> banners_;
};

}  // namespace engine
