/*
 * Loads, shows and replaces a banner, an interstitial and a rewarded ad, and opens the store page
 * behind the grown-ups' gate. One instance outlives scene changes; nothing loads until
 * InitializeAds is called and OnInitialized answers. Loading an ad connects its handlers through
 * Bind, keeps their ids in static sets, and only then sends the request. Interstitials and
 * rewarded ads are replaced when they close or fail to load, while banner events are only logged.
 * Consent is read from Prefs whenever a request is built.
 */
#include "services/MobAdsNetwork.h"

#include "platform/ads/AdLayout.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/core/Device.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "services/GrownUpsGate.h"
#include "services/LinkNotice.h"

#include <cstddef>

namespace {

// Prefs key of the consent choice; only the value 1 counts as consent.
constexpr const char* kConsentKey = "ConsentSet";

// An SDK event handler that reaches the manager through a checked handle, so
// an answer arriving after the manager is gone does nothing.
template <class... A>
auto Bind(MobAdsNetwork* self, void (MobAdsNetwork::*handler)(A...)) {
    // The lambda holds the handle rather than self, and looks the manager up again each time the
    // event fires.
    return [manager = engine::Ref<MobAdsNetwork>(self), handler](A... args) {
        if (MobAdsNetwork* m = manager.get()) (m->*handler)(args...);
    };
}

template <class Event>
void Disconnect(Event& event, int& id) {
    // An id of 0 means not connected. Resetting it afterwards makes a second removal harmless,
    // which matters because several paths remove the same handlers twice.
    if (id != 0) event.Disconnect(id);
    id = 0;
}

// Runs a copy: the action may start a new showing that replaces it.
void Run(const std::function<void()>& action) {
    if (const std::function<void()> copy = action) copy();
}

}  // namespace

// Connection ids of the current ad of each kind. They mean something only for the ad object that
// issued them, so they must be disconnected before that object is replaced.
MobAdsNetwork::BannerHandlers MobAdsNetwork::bannerHandlers_;
MobAdsNetwork::InterstitialHandlers MobAdsNetwork::interstitialHandlers_;
MobAdsNetwork::RewardedHandlers MobAdsNetwork::rewardedHandlers_;

MobAdsNetwork::~MobAdsNetwork() {
    // The engine is going away without destruction steps: the ads belong to
    // its ad system, so let go of them and leave the next engine a clean slate.
    if (instance != this) return;
    // Unlike ReleaseAds, this neither disconnects handlers nor calls Destroy on the ads. The ids
    // are cleared too, so none is later used against an ad it did not come from.
    instance = nullptr;
    bannerView.reset();
    interstitial.reset();
    rewardedAd.reset();
    bannerHandlers_ = {};
    interstitialHandlers_ = {};
    rewardedHandlers_ = {};
}

// The first manager to wake stays for the whole run. A later one, for example from a scene loaded
// again, destroys its own game object and leaves instance alone.
void MobAdsNetwork::Awake() {
    if (instance == nullptr) {
        engine::GameObject::DontDestroyOnLoad(gameObject());
        instance = this;
    } else {
        engine::GameObject::Destroy(gameObject());
    }
}

// Only checks and logs the package name, which RateUs needs; it starts no ads. Once the shared
// manager is initialized the check is skipped.
void MobAdsNetwork::Start() {
    if (instance == nullptr || instance->initialized) return;
    if (PackageName.empty()) {
        engine::Log::Error("Enter a valid package name in inspector view!");
    } else {
        engine::Log::Info("Package Name IS :" + PackageName);
    }
}

void MobAdsNetwork::OnDestroy() {
    // A duplicate that Awake turned away must not release the ads of the manager in use.
    if (instance != this) return;
    // Has to run before instance is cleared, since ReleaseAds disconnects the handlers through
    // instance.
    ReleaseAds();
    instance = nullptr;
}

// Handlers come off before the ads are destroyed, so an event raised during the teardown cannot
// reach HandleInterstitialClosed or HandleRewardedAdClosed and load a new ad.
void MobAdsNetwork::ReleaseAds() {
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

void MobAdsNetwork::InitializeAds() {
    if (initialized) return;
    // A missing key counts as no consent. The flag is passed on before Initialize, so it is
    // already set when the SDK starts.
    const bool consent = engine::Prefs::HasKey(kConsentKey) && engine::Prefs::GetInt(kConsentKey) == 1;
    engine::MobileAds::SetPartnerGdprConsent(consent);
    // initialized stays false until the SDK answers in OnInitialized.
    engine::MobileAds::Initialize(Bind(this, &MobAdsNetwork::OnInitialized));
}

// The caller must store the new choice in Prefs first, because this reads it from there. Before
// initialization there is nothing to update: InitializeAds reads the same key itself.
void MobAdsNetwork::ConsentChanged(bool withdrawn) {
    if (!initialized) return;
    engine::MobileAds::SetPartnerGdprConsent(engine::Prefs::GetInt(kConsentKey, 0) == 1);
    // When consent is given, ads already loaded stay and later requests pick up the new value.
    // When it is withdrawn, the ads requested under the old choice are replaced below.
    if (!withdrawn) return;
    if (bannerUsed && bannerView) loadBanner();
    if (intersitialUsed && interstitial) {
        // Reloads at the current place in the rotation instead of moving on; a negative counter
        // starts at 0.
        LoadInterstitial(interstitialCounter < 0 ? 0 : interstitialCounter);
    }
    if (rewardedAdUsed && rewardedAd) {
        RemoveRewardedEvents();
        rewardedAd->Destroy();
        CreateAndLoadRewardedAd();
    }
}

void MobAdsNetwork::OnInitialized() {
    initialized = true;
    if (intersitialUsed) LoadInterstitial(0);
    if (bannerUsed) loadBanner();
    if (rewardedAdUsed) CreateAndLoadRewardedAd();
    // Index 0 was requested just above, so the next rotation step goes to index 1, or back to 0 if
    // there is only one id.
    interstitialCounter = 0;
    engine::MobileAds::SetiOSAppPauseOnBackground(true);
}

engine::AdRequest MobAdsNetwork::CreateAdRequest() const {
    // Read afresh for each request, so a changed choice applies from the next load on.
    const int consent = engine::Prefs::GetInt(kConsentKey, 0);
    engine::AdRequest::Builder builder;
    builder.AddKeyword("game");
    // "npa" set to "1" asks Google's ad service for non-personalized ads. It is sent for a missing
    // choice as well as for a refusal.
    if (consent != 1) builder.AddExtra("npa", "1");
    return builder.Build();
}

// ---------------------------------------------------------------- banner

void MobAdsNetwork::loadBanner() {
    // The old banner loses its handlers and is destroyed first, while the stored ids still belong
    // to it.
    if (bannerView) {
        RemoveBannerEvents();
        bannerView->Destroy();
    }
    bannerView = std::make_shared<engine::BannerView>(BannerID, engine::AdSize::SmartBanner, engine::AdPosition::Top);
    // The handlers are connected before LoadAd, so that an early answer is not missed.
    bannerHandlers_.loaded = bannerView->OnAdLoaded.Connect(Bind(this, &MobAdsNetwork::HandleAdLoaded));
    bannerHandlers_.failed = bannerView->OnAdFailedToLoad.Connect(Bind(this, &MobAdsNetwork::HandleAdFailedToLoad));
    bannerHandlers_.opening = bannerView->OnAdOpening.Connect(Bind(this, &MobAdsNetwork::HandleAdOpened));
    bannerHandlers_.closed = bannerView->OnAdClosed.Connect(Bind(this, &MobAdsNetwork::HandleAdClosed));
    bannerHandlers_.leaving =
        bannerView->OnAdLeavingApplication.Connect(Bind(this, &MobAdsNetwork::HandleAdLeftApplication));
    bannerView->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::showBanner() {
    if (bannerView) bannerView->Show();
}

// The view object is kept, so showBanner can still be called on it later.
void MobAdsNetwork::HideBanner() {
    if (bannerView) bannerView->Hide();
}

void MobAdsNetwork::RemoveBannerEvents() {
    if (!bannerView) return;
    Disconnect(bannerView->OnAdLoaded, bannerHandlers_.loaded);
    Disconnect(bannerView->OnAdFailedToLoad, bannerHandlers_.failed);
    Disconnect(bannerView->OnAdOpening, bannerHandlers_.opening);
    Disconnect(bannerView->OnAdClosed, bannerHandlers_.closed);
    Disconnect(bannerView->OnAdLeavingApplication, bannerHandlers_.leaving);
}

void MobAdsNetwork::HandleAdLoaded() { engine::Log::Info("HandleAdLoaded event received"); }

// A failed banner is only logged; no new load is started here, unlike with the other two kinds.
void MobAdsNetwork::HandleAdFailedToLoad(const std::string& message) {
    engine::Log::Info("HandleFailedToReceiveAd event received with message: " + message);
}

void MobAdsNetwork::HandleAdOpened() { engine::Log::Info("HandleAdOpened event received"); }

void MobAdsNetwork::HandleAdClosed() { engine::Log::Info("HandleAdClosed event received"); }

void MobAdsNetwork::HandleAdLeftApplication() { engine::Log::Info("HandleAdLeftApplication event received"); }

// ---------------------------------------------------------------- interstitial

void MobAdsNetwork::LoadInterstitial(int id) {
    if (InterstitialIds.empty()) {
        // Nothing to rotate through: without this the rotation would call itself forever.
        engine::Log::Error("No interstitial ad unit ids set; no interstitial is loaded");
        return;
    }
    // An id outside the list means "take the next one". The two overloads call each other here,
    // but the rotation yields a valid index for a list that is not empty, so it ends after one
    // round. With three ids and the counter at 1, LoadInterstitial(7) loads index 2.
    if (id < 0 || static_cast<std::size_t>(id) >= InterstitialIds.size()) {
        LoadInterstitial();
        return;
    }
    if (interstitial) {
        RemoveInterstitialEvents();
        interstitial->Destroy();
    }
    // A valid id does not move interstitialCounter, so the next rotation step goes on from the
    // counter and not from this id.
    interstitial = std::make_shared<engine::InterstitialAd>(InterstitialIds[static_cast<std::size_t>(id)]);
    interstitialHandlers_.loaded = interstitial->OnAdLoaded.Connect(Bind(this, &MobAdsNetwork::HandleInterstitialLoaded));
    interstitialHandlers_.failed =
        interstitial->OnAdFailedToLoad.Connect(Bind(this, &MobAdsNetwork::HandleInterstitialFailedToLoad));
    interstitialHandlers_.opening =
        interstitial->OnAdOpening.Connect(Bind(this, &MobAdsNetwork::HandleInterstitialOpened));
    interstitialHandlers_.closed = interstitial->OnAdClosed.Connect(Bind(this, &MobAdsNetwork::HandleInterstitialClosed));
    interstitialHandlers_.leaving =
        interstitial->OnAdLeavingApplication.Connect(Bind(this, &MobAdsNetwork::HandleInterstitialLeftApplication));
    interstitial->LoadAd(CreateAdRequest());
}

// Steps to the next ad unit and wraps at the end: with three ids the counter runs 0, 1, 2, 0. With
// an empty list it becomes 0, and the other overload logs the error and stops.
void MobAdsNetwork::LoadInterstitial() {
    ++interstitialCounter;
    if (interstitialCounter < 0 || static_cast<std::size_t>(interstitialCounter) >= InterstitialIds.size()) {
        interstitialCounter = 0;
    }
    LoadInterstitial(interstitialCounter);
}

void MobAdsNetwork::ShowInterstitial() {
    // Does nothing if the ad is not ready, and the caller is not told.
    if (interstitial && interstitial->IsLoaded()) interstitial->Show();
}

void MobAdsNetwork::RemoveInterstitialEvents() {
    if (!interstitial) return;
    Disconnect(interstitial->OnAdLoaded, interstitialHandlers_.loaded);
    Disconnect(interstitial->OnAdFailedToLoad, interstitialHandlers_.failed);
    Disconnect(interstitial->OnAdOpening, interstitialHandlers_.opening);
    Disconnect(interstitial->OnAdClosed, interstitialHandlers_.closed);
    Disconnect(interstitial->OnAdLeavingApplication, interstitialHandlers_.leaving);
}

void MobAdsNetwork::HandleInterstitialLoaded() { engine::Log::Info("HandleInterstitialLoaded event received"); }

// The next attempt uses the following id in the list, so one ad unit without an ad does not hold
// up the others.
void MobAdsNetwork::HandleInterstitialFailedToLoad(const std::string& message) {
    engine::Log::Info("HandleInterstitialFailedToLoad event received with message: " + message);
    RemoveInterstitialEvents();
    LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialOpened() { engine::Log::Info("HandleInterstitialOpened event received"); }

// A closed ad has been used up, so the next one is requested now to have time to load before it is
// wanted.
void MobAdsNetwork::HandleInterstitialClosed() {
    engine::Log::Info("HandleInterstitialClosed event received");
    RemoveInterstitialEvents();
    LoadInterstitial();
}

void MobAdsNetwork::HandleInterstitialLeftApplication() {
    engine::Log::Info("HandleInterstitialLeftApplication event received");
}

// ---------------------------------------------------------------- rewarded

void MobAdsNetwork::CreateAndLoadRewardedAd() {
    // The ad being replaced is let go of for good, not left with our handlers.
    if (rewardedAd) {
        RemoveRewardedEvents();
        rewardedAd->Destroy();
    }
    // Rewarded ads use a single unit id, with no rotation.
    rewardedAd = std::make_shared<engine::RewardedAd>(RewardedVideoId);
    rewardedHandlers_.loaded = rewardedAd->OnAdLoaded.Connect(Bind(this, &MobAdsNetwork::HandleRewardedAdLoaded));
    rewardedHandlers_.failed =
        rewardedAd->OnAdFailedToLoad.Connect(Bind(this, &MobAdsNetwork::HandleRewardedAdFailedToLoad));
    rewardedHandlers_.opening = rewardedAd->OnAdOpening.Connect(Bind(this, &MobAdsNetwork::HandleRewardedAdOpening));
    rewardedHandlers_.failedToShow =
        rewardedAd->OnAdFailedToShow.Connect(Bind(this, &MobAdsNetwork::HandleRewardedAdFailedToShow));
    // The reward has its own event, separate from closing; this is the one that leads to the
    // caller's Success action.
    rewardedHandlers_.earned = rewardedAd->OnUserEarnedReward.Connect(Bind(this, &MobAdsNetwork::OnSuccess));
    rewardedHandlers_.closed = rewardedAd->OnAdClosed.Connect(Bind(this, &MobAdsNetwork::HandleRewardedAdClosed));
    rewardedAd->LoadAd(CreateAdRequest());
}

void MobAdsNetwork::ShowRewardedAd(std::function<void()> Success, std::function<void()> Fail) {
    if (!rewardedAd) {
        // With no ad object at all, Fail runs directly and the actions stored by an earlier call
        // stay as they were.
        Run(Fail);
        return;
    }
    // Stored before Show, because OnSuccess and HandleRewardedAdFailedToShow look the actions up
    // here when their events arrive.
    successAction = std::move(Success);
    failAction = std::move(Fail);
    if (rewardedAd->IsLoaded()) {
        rewardedAd->Show();
    } else {
        // An ad that is still loading counts as a failure at once; the request is not queued until
        // the ad is ready.
        Run(failAction);
        engine::Log::Info("Rewarded ad is not ready yet");
    }
}

void MobAdsNetwork::RemoveRewardedEvents() {
    if (!rewardedAd) return;
    Disconnect(rewardedAd->OnAdLoaded, rewardedHandlers_.loaded);
    Disconnect(rewardedAd->OnAdFailedToLoad, rewardedHandlers_.failed);
    Disconnect(rewardedAd->OnAdOpening, rewardedHandlers_.opening);
    Disconnect(rewardedAd->OnAdFailedToShow, rewardedHandlers_.failedToShow);
    Disconnect(rewardedAd->OnUserEarnedReward, rewardedHandlers_.earned);
    Disconnect(rewardedAd->OnAdClosed, rewardedHandlers_.closed);
}

void MobAdsNetwork::HandleRewardedAdLoaded() { engine::Log::Info("RewardedAdLoaded event received"); }

void MobAdsNetwork::HandleRewardedAdFailedToLoad(const std::string& message) {
    // The text is built first because message is only a reference, and the ad that raised the
    // event is let go of below.
    const std::string line = "RewardedAdFailedToLoad event received with message: " + message;
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine::Log::Info(line);
}

void MobAdsNetwork::HandleRewardedAdOpening() { engine::Log::Info("RewardedAdOpening event received"); }

void MobAdsNetwork::HandleRewardedAdFailedToShow(const std::string& message) {
    const std::string line = "RewardedAdFailedToShow event received with message: " + message;
    RemoveRewardedEvents();
    // The caller hears of the failure before the replacement ad is requested.
    Run(failAction);
    CreateAndLoadRewardedAd();
    engine::Log::Info(line);
}

// Leaves the ad and its handlers in place, since its closed event is still to come and brings the
// replacement.
void MobAdsNetwork::OnSuccess() { Run(successAction); }

// A rewarded ad object can be shown only once, so a new one is made for the next showing.
void MobAdsNetwork::HandleRewardedAdClosed() {
    RemoveRewardedEvents();
    CreateAndLoadRewardedAd();
    engine::Log::Info("RewardedAdClosed event received");
}

// ---------------------------------------------------------------- store

void MobAdsNetwork::RateUs() {
    // The manager passes itself as the asker, so the gate runs the lambda, which uses this, only
    // while the manager exists. The market scheme leads to the app's page in the Android store.
    GrownUpsGate::Ask(*this, [this] { LinkNotice::Open("market://details?id=" + PackageName); });
}

// The strings are the names by which fields and methods are found, so they must keep their exact
// spelling, including "intersitialUsed", wherever they are already in use.
void MobAdsNetwork::Describe(engine::ClassBuilder<MobAdsNetwork>& c) {
    c.Field("BannerID", &MobAdsNetwork::BannerID);
    c.Field("RewardedVideoId", &MobAdsNetwork::RewardedVideoId);
    c.Field("PackageName", &MobAdsNetwork::PackageName);
    c.Field("InterstitialIds", &MobAdsNetwork::InterstitialIds);
    c.Field("interstitialCounter", &MobAdsNetwork::interstitialCounter);
    c.Field("initialized", &MobAdsNetwork::initialized);
    c.Field("bannerUsed", &MobAdsNetwork::bannerUsed);
    c.Field("intersitialUsed", &MobAdsNetwork::intersitialUsed);
    c.Field("rewardedAdUsed", &MobAdsNetwork::rewardedAdUsed);
    c.Method("InitializeAds", &MobAdsNetwork::InitializeAds);
    c.Method("loadBanner", &MobAdsNetwork::loadBanner);
    c.Method("showBanner", &MobAdsNetwork::showBanner);
    c.Method("HideBanner", &MobAdsNetwork::HideBanner);
    // Calls by name find one operation per name: the rotation gets its own.
    c.Method("LoadInterstitial", static_cast<void (MobAdsNetwork::*)(int)>(&MobAdsNetwork::LoadInterstitial));
    // The cast picks the overload without arguments; the plain member name would be ambiguous.
    c.Method("LoadNextInterstitial", static_cast<void (MobAdsNetwork::*)()>(&MobAdsNetwork::LoadInterstitial));
    c.Method("ShowInterstitial", &MobAdsNetwork::ShowInterstitial);
    c.Method("CreateAndLoadRewardedAd", &MobAdsNetwork::CreateAndLoadRewardedAd);
    c.Method("RemoveRewardedEvents", &MobAdsNetwork::RemoveRewardedEvents);
    c.Method("RateUs", &MobAdsNetwork::RateUs);
}
