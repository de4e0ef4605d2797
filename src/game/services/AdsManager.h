// AdsManager: the one part of the game that talks to the advertising SDK.
// One manager lives for the whole run (the first one made keeps itself across
// scene loads; later ones remove themselves). It starts the SDK, keeps a
// banner at the top, rotates through the interstitial unit ids and keeps one
// rewarded ad loaded, asking for non-personalised ads unless the parent gave
// consent ("ConsentSet" = 1). Every request is tagged as directed at a
// child. The banner stays off the screen while a screen for a grown-up is
// open (KeepsBannerAway) and comes back after it.
//   AdsManager::instance->ShowRewardedAd([] { GiveSticker(); }, [] { ShowSorry(); });
#pragma once

#include "platform/ads/AdEvent.h"
#include "platform/ads/AdRequest.h"
#include "platform/objects/Component.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class BannerView;
class InterstitialAd;
class RewardedAd;
}  // namespace engine

class AdsManager : public engine::Component {
public:
    ~AdsManager() override;

    // Set in the scene.
    std::string BannerID = "ca-app-pub-3940256099942544/6300978111";
    std::string RewardedVideoId = "ca-app-pub-3940256099942544/5224354917";
    std::string PackageName;
    std::vector<std::string> InterstitialIds;

    int interstitialCounter = -1;
    bool initialized = false;
    bool bannerUsed = true;
    bool interstitialUsed = true;
    bool rewardedAdUsed = true;

    // What the current rewarded showing runs when it pays out or fails.
    std::function<void()> successAction;
    std::function<void()> failAction;

    // The manager of the run, and its ads; they outlive scenes.
    static inline AdsManager* instance = nullptr;
    static inline std::shared_ptr<engine::BannerView> bannerView;
    static inline std::shared_ptr<engine::InterstitialAd> interstitial;
    static inline std::shared_ptr<engine::RewardedAd> rewardedAd;

    void Awake() override;
    void Start() override;
    // Follows the screens for a grown-up every frame (a scene kept aside
    // while a mini-game runs hides its open panels without closing them).
    void Update() override;
    void OnDestroy() override;

    void InitializeAds();
    // The stored consent answer changed: the SDK's partner flag follows it,
    // and when consent was `withdrawn` every ad loaded under it is replaced
    // by one asked for without personalisation. Before the SDK is ready
    // there is nothing to do (InitializeAds reads the answer).
    void ConsentChanged(bool withdrawn);
    engine::AdRequest CreateAdRequest() const;

    void loadBanner();
    // Shows the banner, or, while a screen for a grown-up is open, shows it
    // once the last such screen closes.
    void showBanner();
    void HideBanner();
    // Hides the banner while a screen for a grown-up is open, and shows it
    // again after when the game had it shown. Called by KeepsBannerAway
    // as such a screen opens or closes, and every frame.
    void FollowGrownUpScreens();

    // Loads the interstitial with that index in InterstitialIds; an index
    // outside the list moves on in the rotation instead.
    void LoadInterstitial(int id);
    // The next unit id in the rotation, wrapping to the first.
    void LoadInterstitial();
    // Shows the interstitial when one is loaded, unless the frequency cap
    // holds it back: at most one per kInterstitialGapSeconds of play, and
    // none within kQuietAfterTouchSeconds of a touch (a finger on the
    // screen, or lifted less than that ago). A request held back is
    // dropped, not queued: false, and nothing shows later. True otherwise,
    // whether or not an ad was loaded to show.
    bool TryShowInterstitial();
    // The same, for scene controls and the test panel.
    void ShowInterstitial();

    // Seconds of play (the runner's clock: frames run) between two interstitials.
    static constexpr double kInterstitialGapSeconds = 120.0;
    // Seconds after a touch during which no interstitial is shown.
    static constexpr double kQuietAfterTouchSeconds = 1.0;

    void CreateAndLoadRewardedAd();
    // Shows the rewarded ad; SUCCESS runs when the child earns the reward,
    // FAIL when there is nothing to show.
    void ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail);
    void RemoveRewardedEvents();

    // Opens the store app's page for PackageName once a grown-up has passed the gate.
    void RateUs();

    // Banner events.
    void HandleAdLoaded();
    void HandleAdFailedToLoad(const std::string& message);
    void HandleAdOpened();
    void HandleAdClosed();
    void HandleAdLeftApplication();
    // Interstitial events.
    void HandleInterstitialLoaded();
    void HandleInterstitialFailedToLoad(const std::string& message);
    void HandleInterstitialOpened();
    void HandleInterstitialClosed();
    void HandleInterstitialLeftApplication();
    // Rewarded ad events.
    void HandleRewardedAdLoaded();
    void HandleRewardedAdFailedToLoad(const std::string& message);
    void HandleRewardedAdOpening();
    void HandleRewardedAdFailedToShow(const std::string& message);
    void OnSuccess();
    void HandleRewardedAdClosed();

    static void Describe(engine::ClassBuilder<AdsManager>& c);

private:
    // The ids of the handlers connected to each ad (0: not connected).
    struct BannerHandlers {
        engine::AdEvent<>::Id loaded = 0, failed = 0, opening = 0, closed = 0, leaving = 0;
    };
    struct InterstitialHandlers {
        engine::AdEvent<>::Id loaded = 0, failed = 0, opening = 0, closed = 0, leaving = 0;
    };
    struct RewardedHandlers {
        engine::AdEvent<>::Id loaded = 0, failed = 0, opening = 0, failedToShow = 0, earned = 0, closed = 0;
    };

    void OnInitialized();
    void RemoveInterstitialEvents();
    void RemoveBannerEvents();
    // Disconnects, destroys and lets go of every ad (the manager is going away).
    static void ReleaseAds();

    // What the game last asked of the banner (a new banner shows by itself
    // once loaded), and whether a screen for a grown-up holds it away now.
    bool bannerWanted_ = true;
    bool bannerHeldAway_ = false;
    // When (the runner's clock, seconds) the last interstitial was shown and
    // a finger was last on the screen; nothing yet at the start of a run.
    std::optional<double> interstitialShownAt_;
    std::optional<double> touchedAt_;

    static BannerHandlers bannerHandlers_;
    static InterstitialHandlers interstitialHandlers_;
    static RewardedHandlers rewardedHandlers_;
};
