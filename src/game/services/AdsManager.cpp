/*
 * Runs the banner, interstitial and rewarded ads through one surviving manager. InitializeAds
 * passes on the consent answer and starts the SDK, whose reply in OnInitialized loads the kinds of
 * ad in use. Each load replaces the old ad, connects handlers and only then sends a request.
 * Interstitial and rewarded handlers load a successor when an ad closes or fails, while the
 * banner's handlers just log. The ads and their handler ids are static, so they must be released
 * and reset together, whereas the banner wishes and the times behind the frequency cap belong to
 * the instance.
 */
#include "game/services/AdsManager.h"

#include "game/services/GrownUpsGate.h"
#include "game/services/KeepsBannerAway.h"
#include "game/services/LinkNotice.h"
#include "platform/ads/AdLayout.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/input/Input.h"
#include "platform/objects/GameObject.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"

#include <cstddef>

namespace {

// Only a stored 1 counts as consent; a missing key or another value is a refusal wherever this key
// is read below.
constexpr const char* kConsentKey = "ConsentSet";
// The highest content rating an ad may have: general audiences.
constexpr const char* kMaxAdContentRating = "G";

// An SDK event handler that reaches the manager through a checked handle, so
// an answer arriving after the manager is gone does nothing.
template <class... A>
auto Bind(AdsManager* self, void (AdsManager::*handler)(A...)) {
    // A is deduced from the handler, so a const std::string& parameter stays a reference here: the
    // message is not copied and belongs to whoever raised the event.
    return [manager = engine::Ref<AdsManager>(self), handler](A... args) {
        if (AdsManager* m = manager.get()) (m->*handler)(args...);
    };
}

// Setting the id back to 0 makes a second call do nothing. The handlers rely on that: they
// disconnect first, and the load that follows disconnects the same ad again.
template <class Event>
void Disconnect(Event& event, int& id) {
    if (id != 0) event.Disconnect(id);
    id = 0;
}

// Runs a copy: the action may start a new showing that replaces it.
void Run(const std::function<void()>& action) {
    // An empty std::function tests false, so a callback that was not given is skipped instead of
    // throwing.
    if (const std::function<void()> copy = action) copy();
}

}  // namespace

// Static like the ads they belong to, so an id and the ad it was issued by have the same lifetime.
AdsManager::BannerHandlers AdsManager::bannerHandlers_;
AdsManager::InterstitialHandlers AdsManager::interstitialHandlers_;
AdsManager::RewardedHandlers AdsManager::rewardedHandlers_;

// After a normal OnDestroy the instance is already null and this does nothing; a duplicate manager
// also leaves here, without touching the ads of the real one.
AdsManager::~AdsManager() {
    // The engine is going away without destruction steps: the ads belong to
    // its ad system, so let go of them and leave the next engine a clean slate.
    if (instance != this) return;
    instance = nullptr;
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    bannerHandlers_ = {};
    interstitialHandlers_ = {};
    rewardedHandlers_ = {};
}

// The first manager to wake claims the static instance. A later one only destroys its own object,
// and the instance checks in Update, OnDestroy and the destructor keep it away from the shared ads
// until it is gone.
void AdsManager::Awake() {
    if (instance == nullptr) {
        engine::GameObject::DontDestroyOnLoad(gameObject());
        instance = this;
    } else {
        engine::GameObject::Destroy(gameObject());
    }
}

// Only checks and logs the package name, which RateUs needs; the SDK is started by InitializeAds.
void AdsManager::Start() {
    if (instance == nullptr || instance->initialized) return;
    if (PackageName.empty()) {
        engine::Log::Error("Enter a valid package name in inspector view!");
    } else {
        engine::Log::Info("Package Name IS :" + PackageName);
    }
}

void AdsManager::Update() {
    if (instance != this) return;
    FollowGrownUpScreens();
    // The frame of the release is stamped as well, so the quiet time runs from the moment the
    // finger lifts, not from when it went down.
    if (engine::Input::GetMouseButton() || engine::Input::GetMouseButtonUp()) touchedAt_ = engine::Time::realtime();
}

void AdsManager::OnDestroy() {
    if (instance != this) return;
    // Must come before instance is cleared, because ReleaseAds reaches the three disconnecting
    // methods through it.
    ReleaseAds();
    instance = nullptr;
}

// Handlers come off before any ad is destroyed, so an event raised during Destroy cannot reach a
// handler that would load a replacement.
void AdsManager::ReleaseAds() {
    if (instance != nullptr) {
        instance->RemoveBannerEvents();
        instance->RemoveInterstitialEvents();
        instance->RemoveRewardedEvents();
    }
    if (bannerView) bannerView->Destroy();
    if (interstitial) interstitial->Destroy();
    if (rewardedAd) rewardedAd->Destroy();
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
}

void AdsManager::InitializeAds() {
    if (initialized) return;
    const bool consent = engine::Prefs::HasKey(kConsentKey) && engine::Prefs::GetInt(kConsentKey) == 1;
    engine::MobileAds::SetPartnerGdprConsent(consent);
    // The answer comes through OnInitialized, and initialized stays false until then. Partner
    // consent is set first so that it is in place when the SDK starts.
    engine::MobileAds::Initialize(Bind(this, &AdsManager::OnInitialized));
}

void AdsManager::ConsentChanged(bool withdrawn) {
    if (!initialized) return;
    engine::MobileAds::SetPartnerGdprConsent(engine::Prefs::GetInt(kConsentKey, 0) == 1);
    if (!withdrawn) return;
    // Only ads that are in use and already exist are replaced; a kind that was never loaded is not
    // started here.
    if (bannerUsed && bannerView) loadBanner();
    if (interstitialUsed && interstitial) {
        // Reloads the current place in the rotation rather than moving on; a counter still at -1
        // is taken as 0.
        LoadInterstitial(interstitialCounter < 0 ? 0 : interstitialCounter);
    }
    if (rewardedAdUsed && rewardedAd) {
        RemoveRewardedEvents();
        rewardedAd->Destroy();
        CreateAndLoadRewardedAd();
    }
}

void AdsManager::OnInitialized() {
    initialized = true;
    if (interstitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    // LoadInterstitial(int) does not write the counter, so it is set here to match the index 0
    // just requested. The next step of the rotation then goes to 1.
    interstitialCounter = 0;
    engine::MobileAds::SetiOSAppPauseOnBackground(true);
}

engine::AdRequest AdsManager::CreateAdRequest() const {
    const int consent = engine::Prefs::GetInt(kConsentKey, 0);
    engine::AdRequest::Builder builder;
    builder.AddKeyword("game");
    // The npa extra asks for non-personalised ads. Consent is read afresh for each request, so a
    // changed answer applies from the next load.
    if (consent != 1) builder.AddExtra("npa", "1");
    // Every request says the ad is for a child, with ads for general audiences only.
    builder.ForChildren(kMaxAdContentRating);
    return builder.Build();
}

// ---------------------------------------------------------------- banner

void AdsManager::loadBanner() {
    if (bannerView) {
        RemoveBannerEvents();
        bannerView->Destroy();
    }
    bannerView = std::make_shared<engine::BannerView>(BannerID, engine::AdSize::SmartBanner, engine::AdPosition::Top);
    // Handlers are connected before LoadAd so that an early answer is not missed.
    bannerHandlers_.loaded = bannerView->OnAdLoaded.Connect(Bind(this, &AdsManager::HandleAdLoaded));
    bannerHandlers_.failed = bannerView->OnAdFailedToLoad.Connect(Bind(this, &AdsManager::HandleAdFailedToLoad));
    bannerHandlers_.opening = bannerView->OnAdOpening.Connect(Bind(this, &AdsManager::HandleAdOpened));
    bannerHandlers_.closed = bannerView->OnAdClosed.Connect(Bind(this, &AdsManager::HandleAdClosed));
    bannerHandlers_.leaving =
        bannerView->OnAdLeavingApplication.Connect(Bind(this, &AdsManager::HandleAdLeftApplication));
    // A new banner shows by itself once loaded, unless a grown-up's screen is open.
    bannerWanted_ = true;
    // Takes the present state as the starting point, since FollowGrownUpScreens acts only when the
    // state changes and would not hide a banner created while a screen is already open.
    bannerHeldAway_ = KeepsBannerAway::AnyOpen();
    if (bannerHeldAway_) bannerView->Hide();
    bannerView->LoadAd(CreateAdRequest());
}

// The wish is recorded even when the banner is held away or does not exist yet;
// FollowGrownUpScreens reads it when the last screen closes.
void AdsManager::showBanner() {
    bannerWanted_ = true;
    if (bannerView && !bannerHeldAway_) bannerView->Show();
}

void AdsManager::HideBanner() {
    // Clearing the wish keeps FollowGrownUpScreens from bringing the banner back when a grown-up's
    // screen closes.
    bannerWanted_ = false;
    if (bannerView) bannerView->Hide();
}

void AdsManager::FollowGrownUpScreens() {
    const bool away = KeepsBannerAway::AnyOpen();
    // Called every frame, so it leaves early unless the state has flipped; Show and Hide are thus
    // sent once per change.
    if (away == bannerHeldAway_) return;
    // Stored before the banner checks, so showBanner sees the right state even if no banner
    // existed when the screen opened.
    bannerHeldAway_ = away;
    if (!bannerView || !bannerWanted_) return;
    if (away) bannerView->Hide();
    else bannerView->Show();
}

void AdsManager::RemoveBannerEvents() {
    if (!bannerView) return;
    Disconnect(bannerView->OnAdLoaded, bannerHandlers_.loaded);
    Disconnect(bannerView->OnAdFailedToLoad, bannerHandlers_.failed);
    Disconnect(bannerView->OnAdOpening, bannerHandlers_.opening);
    Disconnect(bannerView->OnAdClosed, bannerHandlers_.closed);
    Disconnect(bannerView->OnAdLeavingApplication, bannerHandlers_.leaving);
}

void AdsManager::HandleAdLoaded() { engine::Log::Info("HandleAdLoaded event received"); }

void AdsManager::HandleAdFailedToLoad(const std::string& message) {
    engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void AdsManager::HandleAdOpened() { engine::Log::Info("HandleAdOpened event received"); }

void AdsManager::HandleAdClosed() { engine::Log::Info("HandleAdClosed event received"); }

void AdsManager::HandleAdLeftApplication() { engine::Log::Info("HandleAdLeftApplication event received"); }

// ---------------------------------------------------------------- interstitial

void AdsManager::LoadInterstitial(int id) {
    if (InterstitialIds.empty()) {
        // Nothing to rotate through: without this the rotation would call itself forever.
        engine::Log::Error("No interstitial ad unit ids set; no interstitial is loaded");
        return;
    }
    // The rotation always passes back an index inside the non-empty list, so this detour happens
    // at most once per call.
    if (id < 0 || static_cast<std::size_t>(id) >= InterstitialIds.size()) {
        LoadInterstitial();
        return;
    }
    if (interstitial) {
        RemoveInterstitialEvents();
        interstitial->Destroy();
    }
    // Loading by index leaves interstitialCounter alone: with the counter at 0, loading index 2 is
    // followed in the rotation by index 1, not 3.
    interstitial = std::make_shared<engine::InterstitialAd>(InterstitialIds[static_cast<std::size_t>(id)]);
    interstitialHandlers_.loaded = interstitial->OnAdLoaded.Connect(Bind(this, &AdsManager::HandleInterstitialLoaded));
    interstitialHandlers_.failed =
        interstitial->OnAdFailedToLoad.Connect(Bind(this, &AdsManager::HandleInterstitialFailedToLoad));
    interstitialHandlers_.opening =
        interstitial->OnAdOpening.Connect(Bind(this, &AdsManager::HandleInterstitialOpened));
    interstitialHandlers_.closed = interstitial->OnAdClosed.Connect(Bind(this, &AdsManager::HandleInterstitialClosed));
    interstitialHandlers_.leaving =
        interstitial->OnAdLeavingApplication.Connect(Bind(this, &AdsManager::HandleInterstitialLeftApplication));
    interstitial->LoadAd(CreateAdRequest());
}

// With three ids and the counter at 1 this loads index 2; the next call reaches 3, which is past
// the end, and wraps to 0. With a single id it loads index 0 each time.
void AdsManager::LoadInterstitial() {
    ++interstitialCounter;
    if (interstitialCounter < 0 || static_cast<std::size_t>(interstitialCounter) >= InterstitialIds.size()) {
        interstitialCounter = 0;
    }
    LoadInterstitial(interstitialCounter);
}

bool AdsManager::TryShowInterstitial() {
    // Dropped rather than kept for later: an ad that came a moment after
    // the child's tap, or in the middle of the next scene, would surprise
    // them as much as one under the finger.
    const double now = engine::Time::realtime();
    // No time is stored before the first showing, so that one passes. After one at 300 s, a
    // request at 419 s is refused (119 < 120) and one at 420 s passes.
    if (interstitialShownAt_ && now - *interstitialShownAt_ < kInterstitialGapSeconds) {
        engine::Log::Info("Interstitial held back: the last one was shown less than 120 s ago");
        return false;
    }
    if (touchedAt_ && now - *touchedAt_ < kQuietAfterTouchSeconds) {
        engine::Log::Info("Interstitial held back: a finger touched the screen less than 1 s ago");
        return false;
    }
    if (interstitial && interstitial->IsLoaded()) {
        interstitial->Show();
        // Stamped only when an ad was really shown, so a request that found none loaded does not
        // start the 120 s gap.
        interstitialShownAt_ = now;
    }
    return true;
}

void AdsManager::ShowInterstitial() { TryShowInterstitial(); }

void AdsManager::RemoveInterstitialEvents() {
    if (!interstitial) return;
    Disconnect(interstitial->OnAdLoaded, interstitialHandlers_.loaded);
    Disconnect(interstitial->OnAdFailedToLoad, interstitialHandlers_.failed);
    Disconnect(interstitial->OnAdOpening, interstitialHandlers_.opening);
    Disconnect(interstitial->OnAdClosed, interstitialHandlers_.closed);
    Disconnect(interstitial->OnAdLeavingApplication, interstitialHandlers_.leaving);
}

void AdsManager::HandleInterstitialLoaded() { engine::Log::Info("HandleInterstitialLoaded event received"); }

void AdsManager::HandleInterstitialFailedToLoad(const std::string& message) {
    engine::Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
    // The failed ad is let go of and the rotation moves on, so the next request uses the following
    // unit id.
    RemoveInterstitialEvents();
    LoadInterstitial();
}

void AdsManager::HandleInterstitialOpened() { engine::Log::Info("HandleInterstitialOpened event received"); }

void AdsManager::HandleInterstitialClosed() {
    engine::Log::Info("HandleInterstitialClosed event received");
    RemoveInterstitialEvents();
    // The ad just closed has been used, so its successor is requested now to have time to load
    // before the next request to show.
    LoadInterstitial();
}

void AdsManager::HandleInterstitialLeftApplication() {
    engine::Log::Info("HandleInterstitialLeftApplication event received");
}

// ---------------------------------------------------------------- rewarded

void AdsManager::CreateAndLoadRewardedAd() {
    // The ad being replaced is let go of for good, not left with our handlers.
    if (rewardedAd) {
        RemoveRewardedEvents();
        rewardedAd->Destroy();
    }
    rewardedAd = std::make_shared<engine::RewardedAd>(RewardedVideoId);
    rewardedHandlers_.loaded = rewardedAd->OnAdLoaded.Connect(Bind(this, &AdsManager::HandleRewardedAdLoaded));
    rewardedHandlers_.failed =
        rewardedAd->OnAdFailedToLoad.Connect(Bind(this, &AdsManager::HandleRewardedAdFailedToLoad));
    rewardedHandlers_.opening = rewardedAd->OnAdOpening.Connect(Bind(this, &AdsManager::HandleRewardedAdOpening));
    rewardedHandlers_.failedToShow =
        rewardedAd->OnAdFailedToShow.Connect(Bind(this, &AdsManager::HandleRewardedAdFailedToShow));
    // The reward has its own event, separate from closing; OnSuccess is the only handler that runs
    // the success action.
    rewardedHandlers_.earned = rewardedAd->OnUserEarnedReward.Connect(Bind(this, &AdsManager::OnSuccess));
    rewardedHandlers_.closed = rewardedAd->OnAdClosed.Connect(Bind(this, &AdsManager::HandleRewardedAdClosed));
    rewardedAd->LoadAd(CreateAdRequest());
}

void AdsManager::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    if (!rewardedAd) {
        // With no ad object the given Fail runs directly, and the stored actions of an earlier
        // showing stay as they were.
        Run(Fail);
        return;
    }
    // Kept in the manager because the outcome arrives later, through OnSuccess or
    // HandleRewardedAdFailedToShow. They stay stored until another call replaces them.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd->IsLoaded()) {
        rewardedAd->Show();
    } else {
        // The ad object exists but has not finished loading: the caller hears of it at once, and
        // the load is left running.
        Run(failAction);
        engine::Log::Info("Rewarded ad is not ready yet");
    }
}

void AdsManager::RemoveRewardedEvents() {
    if (!rewardedAd) return;
    Disconnect(rewardedAd->OnAdLoaded, rewardedHandlers_.loaded);
    Disconnect(rewardedAd->OnAdFailedToLoad, rewardedHandlers_.failed);
    Disconnect(rewardedAd->OnAdOpening, rewardedHandlers_.opening);
    Disconnect(rewardedAd->OnAdFailedToShow, rewardedHandlers_.failedToShow);
    Disconnect(rewardedAd->OnUserEarnedReward, rewardedHandlers_.earned);
    Disconnect(rewardedAd->OnAdClosed, rewardedHandlers_.closed);
}

void AdsManager::HandleRewardedAdLoaded() { engine::Log::Info("RewardedAdLoaded event received"); }

void AdsManager::HandleRewardedAdFailedToLoad(const std::string& message) {
    // The text is built first because message is a reference from the event of the ad that is
    // about to be destroyed.
    const std::string line = "RewardedAdFailedToLoad event received with message: " + message;
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine::Log::Info(line);
}

void AdsManager::HandleRewardedAdOpening() { engine::Log::Info("RewardedAdOpening event received"); }

void AdsManager::HandleRewardedAdFailedToShow(const std::string& message) {
    const std::string line = "RewardedAdFailedToShow event received with message: " + message;
    RemoveRewardedEvents();
    // Tells the caller of the current showing before the ad is replaced for the next one.
    Run(failAction);
    CreateAndLoadRewardedAd();
    engine::Log::Info(line);
}

void AdsManager::OnSuccess() { Run(successAction); }

// Runs neither action: a child who closes the ad without earning the reward causes no success and
// no failure call.
void AdsManager::HandleRewardedAdClosed() {
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine::Log::Info("RewardedAdClosed event received");
}

// ---------------------------------------------------------------- store

void AdsManager::RateUs() {
    // The link is put together inside the callback, so PackageName is read when the grown-up has
    // passed, not when the gate opens.
    GrownUpsGate::Ask(*this, [this] { LinkNotice::Open("market://details?id=" + PackageName); });
}

// Registers fields and methods under string names, which calls by name depend on, so a member
// renamed in code should keep its string here.
void AdsManager::Describe(engine::ClassBuilder<AdsManager>& c) {
    c.Field("BannerID", &AdsManager::BannerID);
    c.Field("RewardedVideoId", &AdsManager::RewardedVideoId);
    c.Field("PackageName", &AdsManager::PackageName);
    c.Field("InterstitialIds", &AdsManager::InterstitialIds);
    c.Field("interstitialCounter", &AdsManager::interstitialCounter);
    c.Field("initialized", &AdsManager::initialized);
    c.Field("bannerUsed", &AdsManager::bannerUsed);
    c.Field("interstitialUsed", &AdsManager::interstitialUsed);
    c.Field("rewardedAdUsed", &AdsManager::rewardedAdUsed);
    c.Method("InitializeAds", &AdsManager::InitializeAds);
    c.Method("loadBanner", &AdsManager::loadBanner);
    c.Method("showBanner", &AdsManager::showBanner);
    c.Method("HideBanner", &AdsManager::HideBanner);
    // Calls by name find one operation per name: the rotation gets its own.
    c.Method("LoadInterstitial", static_cast<void (AdsManager::*)(int)>(&AdsManager::LoadInterstitial));
    // The cast picks the overload without an index; the bare name would be ambiguous.
    c.Method("LoadNextInterstitial", static_cast<void (AdsManager::*)()>(&AdsManager::LoadInterstitial));
    c.Method("ShowInterstitial", &AdsManager::ShowInterstitial);
    c.Method("CreateAndLoadRewardedAd", &AdsManager::CreateAndLoadRewardedAd);
    c.Method("RemoveRewardedEvents", &AdsManager::RemoveRewardedEvents);
    c.Method("RateUs", &AdsManager::RateUs);
}
