// The advertising stand-in: answers after the network's delay, fill, no fill
// and offline, full-screen ads opening and closing with or without the
// reward, banners on and off screen, events disconnected, and the trace.
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdRequest.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/base/Trace.h"
#include "platform/device/Device.h"
#include "support/Probe.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Frames between a request and its answer. The tests run kDelay - 1 frames, expect nothing, then
// run one more, so an answer that comes a frame early or late fails.
constexpr int kDelay = 5;

EngineConfig ConfigIn(const test::TempFolder& folder) {
    EngineConfig config = test::TestConfig();
    config.dataDir = folder.path().string();
    return config;
}

class AdsTest : public ::testing::Test {
protected:
    // The members are built before this body runs, so the engine already exists when the network
    // and device are set, and ad lines traced during its start are not gathered.
    AdsTest() {
        Device::SetOnline(true);
        AdNetwork::SetDelayFrames(kDelay);
        Trace::SetListener([this](const nlohmann::json& line) {
            if (line["kind"] == "ad") trace.push_back(line);
        });
    }
    // The listener holds this fixture's address, so it must go before the members do. The trace
    // vector is destroyed before the engine, and a line traced while the engine shuts down would
    // otherwise be pushed into a dead vector.
    ~AdsTest() override { Trace::SetListener({}); }

    // The "op" of every ad line so far, "op format" when it has a format.
    std::vector<std::string> Ops() const {
        std::vector<std::string> ops;
        for (const auto& line : trace) {
            // Lines that belong to no ad format carry an empty string here, which gives "init"
            // beside "load interstitial".
            const std::string format = line["format"];
            ops.push_back(line["op"].get<std::string>() + (format.empty() ? "" : " " + format));
        }
        return ops;
    }

    AdsSystem& ads() { return *AdsSystem::Current(); }

    // Declared before the engine because ConfigIn reads its path while the engine is being built.
    // It is also destroyed after the engine, so the folder outlasts whatever the engine does in
    // it.
    test::TempFolder folder;
    Engine engine{ConfigIn(folder)};
    std::vector<nlohmann::json> trace;
    const AdRequest request = AdRequest::Builder().AddKeyword("game").AddExtra("npa", "1").ForChildren("G").Build();
};

// Counts the events of a rewarded ad.
struct RewardedLog {
    // The handlers keep this object's address, so a log must not be copied or moved and has to
    // live as long as the ad can send events. Failure messages are joined to the event name, so
    // one string comparison checks both.
    explicit RewardedLog(RewardedAd& ad) {
        ad.OnAdLoaded.Connect([this] { events.push_back("loaded"); });
        ad.OnAdFailedToLoad.Connect([this](const std::string& m) { events.push_back("failed:" + m); });
        ad.OnAdOpening.Connect([this] { events.push_back("opening"); });
        ad.OnAdFailedToShow.Connect([this](const std::string& m) { events.push_back("cannot show:" + m); });
        ad.OnUserEarnedReward.Connect([this] { events.push_back("reward"); });
        ad.OnAdClosed.Connect([this] { events.push_back("closed"); });
    }
    std::vector<std::string> events;
};

}  // namespace

TEST_F(AdsTest, LoadsAreAnsweredAfterTheDelayAsTheNetworkSays) {
    const struct {
        const char* what;
        bool fill;
        bool networkOffline;
        bool deviceOnline;
        const char* expected;
    } cases[] = {
        {"fill", true, false, true, "loaded"},
        {"no fill", false, false, true, "failed:No fill"},
        {"network offline", true, true, true, "failed:Network error"},
        {"device offline", true, false, false, "failed:Network error"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // All three switches are set in each round, so no case inherits a setting from the one
        // before, including the fill that is flipped after the request.
        AdNetwork::SetFill(c.fill);
        AdNetwork::SetOffline(c.networkOffline);
        Device::SetOnline(c.deviceOnline);
        auto ad = std::make_shared<RewardedAd>("unit-r");
        RewardedLog log(*ad);
        ad->LoadAd(request);
        AdNetwork::SetFill(!c.fill);  // later changes do not alter a request already made
        engine.RunFrames(kDelay - 1);
        EXPECT_TRUE(log.events.empty());
        engine.RunFrame();
        // Comparing the whole list also proves that the answer came once and that no other event
        // came with it.
        EXPECT_EQ(log.events, std::vector<std::string>{c.expected});
        EXPECT_EQ(ad->IsLoaded(), std::string(c.expected) == "loaded");
    }
}

TEST_F(AdsTest, InitialisationCompletesAfterTheDelayAndSettingsAreKept) {
    bool done = false;
    MobileAds::SetPartnerGdprConsent(false);
    MobileAds::SetiOSAppPauseOnBackground(true);
    MobileAds::Initialize([&] { done = true; });
    engine.RunFrames(kDelay - 1);
    EXPECT_FALSE(done);
    EXPECT_FALSE(MobileAds::IsInitialized());
    engine.RunFrame();
    EXPECT_TRUE(done);
    EXPECT_TRUE(MobileAds::IsInitialized());
    // The optional tells a consent set to false apart from one that was not set at all.
    EXPECT_EQ(MobileAds::PartnerGdprConsent(), std::optional<bool>(false));
    EXPECT_TRUE(MobileAds::iOSAppPauseOnBackground());
}

TEST_F(AdsTest, DisconnectedHandlersAreNotCalledEvenMidEvent) {
    AdEvent<> event;
    std::vector<std::string> calls;
    // Declared ahead of the first handler, which captures it by reference. The id is filled in by
    // the later Connect and read when the event is invoked, so the handler sees the real value.
    AdEvent<>::Id second = 0;
    const auto first = event.Connect([&] {
        calls.push_back("first");
        event.Disconnect(second);  // the manager letting go of everything it connected
    });
    second = event.Connect([&] { calls.push_back("second"); });
    event.Connect([&] { calls.push_back("third"); });
    // The first handler removes the second while the event is still going through its handlers.
    // The second must be skipped although it was connected when the call began, and the third must
    // still be reached.
    event.Invoke();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "third"}));
    // Disconnect reports whether the id was still connected: false for the second, already removed
    // during the event, and true for the first. DisconnectAll then removes the third, so the next
    // Invoke adds no call.
    EXPECT_FALSE(event.Disconnect(second));
    EXPECT_TRUE(event.Disconnect(first));
    event.DisconnectAll();
    event.Invoke();
    EXPECT_EQ(calls.size(), 2u);
    EXPECT_EQ(event.handlerCount(), 0u);
}

TEST_F(AdsTest, RewardedAdEarnsOnlyWhenWatchedThrough) {
    const int autoClose = AdNetwork::Settings().autoCloseFrames;
    const int rewardFrames = AdNetwork::Settings().rewardFrames;
    // The last two rows sit on either side of the reward limit: a tap after rewardFrames - 1
    // frames earns nothing, and one frame later it earns. CloseShownAd takes the answer from its
    // argument instead, so 3 frames serve for both outcomes.
    const struct {
        const char* what;
        int framesUp;  // frames after opening before the close
        std::function<void()> close;
        bool earned;
    } cases[] = {
        {"closes itself", autoClose, [] {}, true},
        {"closed as watched", 3, [] { AdNetwork::CloseShownAd(true); }, true},
        {"closed early", 3, [] { AdNetwork::CloseShownAd(); }, false},
        {"close button early", rewardFrames - 1, [this] { ads().TapCloseButton(); }, false},
        {"close button after the video", rewardFrames, [this] { ads().TapCloseButton(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto ad = std::make_shared<RewardedAd>("unit-r");
        RewardedLog log(*ad);
        ad->LoadAd(request);
        engine.RunFrames(kDelay);
        ad->Show();
        EXPECT_FALSE(ad->IsLoaded());  // one load, one showing
        engine.RunFrame();
        EXPECT_TRUE(ads().fullScreenAdShown());
        // Stops one frame short of framesUp to show that the ad is still up and has sent nothing
        // since opening. In the first row the ad then closes during the last frame by itself, and
        // the empty close function does nothing.
        engine.RunFrames(c.framesUp - 1);
        EXPECT_TRUE(ads().fullScreenAdShown());
        EXPECT_EQ(log.events.back(), "opening");
        engine.RunFrame();
        c.close();
        EXPECT_FALSE(ads().fullScreenAdShown());
        engine.RunFrame();
        // Skips "loaded" and "opening", so what is left is how the showing ended. The order
        // counts: the reward has to come before "closed".
        const std::vector<std::string> tail(log.events.begin() + 2, log.events.end());
        const std::vector<std::string> earned{"reward", "closed"};
        const std::vector<std::string> notEarned{"closed"};
        EXPECT_EQ(tail, c.earned ? earned : notEarned);
    }
}

TEST_F(AdsTest, ShowingWithoutALoadedAdDoesNotOpenIt) {
    auto rewarded = std::make_shared<RewardedAd>("unit-r");
    RewardedLog log(*rewarded);
    auto interstitial = std::make_shared<InterstitialAd>("unit-i");
    int opened = 0;
    interstitial->OnAdOpening.Connect([&] { ++opened; });
    rewarded->Show();
    interstitial->Show();
    engine.RunFrames(2);
    EXPECT_EQ(log.events, std::vector<std::string>{"cannot show:Ad is not ready"});
    EXPECT_EQ(opened, 0);
    EXPECT_FALSE(ads().fullScreenAdShown());

    // With an interstitial on screen, a rewarded ad cannot show either.
    interstitial->LoadAd(request);
    // Both ads are loaded this time, so the refusal below can't be for want of an ad. The message
    // must change from "Ad is not ready" to "Another ad is on screen", and the interstitial must
    // stay the shown ad.
    rewarded->LoadAd(request);
    engine.RunFrames(kDelay);
    interstitial->Show();
    engine.RunFrame();
    rewarded->Show();
    engine.RunFrame();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(log.events.back(), "cannot show:Another ad is on screen");
    EXPECT_EQ(ads().shownAd(), interstitial.get());
}

TEST_F(AdsTest, BannerIsDrawnOnceLoadedUntilHiddenOrDestroyed) {
    auto banner = std::make_shared<BannerView>("unit-b", AdSize::SmartBanner, AdPosition::Top);
    int loaded = 0;
    banner->OnAdLoaded.Connect([&] { ++loaded; });
    banner->LoadAd(request);
    EXPECT_FALSE(ads().bannerVisible());
    engine.RunFrames(kDelay);
    EXPECT_EQ(ads().visibleBanner(), banner.get());
    // Hide and Show take effect without a frame in between, and Show brings back the ad already
    // loaded, with no second request.
    banner->Hide();
    EXPECT_FALSE(ads().bannerVisible());
    banner->Show();
    EXPECT_TRUE(ads().bannerVisible());

    // Destroyed before a second answer: off screen, and the answer is dropped.
    banner->LoadAd(request);
    banner->Destroy();
    engine.RunFrames(kDelay);
    EXPECT_FALSE(ads().bannerVisible());
    // Still 1: the second request's answer did not reach the handler after Destroy.
    EXPECT_EQ(loaded, 1);
}

TEST_F(AdsTest, OwnersMayLetGoOfAnAdBeforeOrWhileItsEventsArrive) {
    // The usual manager: on closed, drop the ad and ask for a new one.
    std::shared_ptr<InterstitialAd> current;
    int loads = 0;
    // A named std::function, so that the closed handler inside it can call it again. Everything is
    // captured by reference, so the handlers must not run after this test's locals are gone.
    std::function<void()> request_new = [&] {
        current = std::make_shared<InterstitialAd>("unit-i");
        current->OnAdLoaded.Connect([&] { ++loads; });
        current->OnAdClosed.Connect([&] {
            current->Destroy();
            // This replaces current while the old ad is still delivering its closed event, so the
            // test's own reference to that ad goes away in the middle of the call.
            request_new();
        });
        current->LoadAd(request);
    };
    request_new();
    engine.RunFrames(kDelay);
    current->Show();
    engine.RunFrame();
    AdNetwork::CloseShownAd();
    // One frame for the closed event, which asks for the new ad, then kDelay frames for its
    // answer: 1 + 5 = 6. The count of 2 is the first ad and its replacement.
    engine.RunFrames(1 + kDelay);
    EXPECT_EQ(loads, 2);
    EXPECT_TRUE(current->IsLoaded());

    // Released while its answer is on the way: nothing arrives, nothing breaks.
    current->LoadAd(request);
    current.reset();
    engine.RunFrames(kDelay);
    EXPECT_EQ(loads, 2);
}

TEST_F(AdsTest, EveryCallAndEventIsTraced) {
    MobileAds::Initialize({});
    auto ad = std::make_shared<InterstitialAd>("unit-i");
    ad->LoadAd(request);
    engine.RunFrames(kDelay);
    ad->Show();
    engine.RunFrame();
    AdNetwork::CloseShownAd();
    engine.RunFrame();
    auto banner = std::make_shared<BannerView>("unit-b", AdSize::SmartBanner, AdPosition::Top);
    // Switched off after the interstitial has had its fill, so the banner's request is the one
    // that fails.
    AdNetwork::SetFill(false);
    banner->LoadAd(AdRequest::Builder().Build());
    engine.RunFrames(kDelay);
    banner->Hide();
    banner->Destroy();

    EXPECT_EQ(Ops(), (std::vector<std::string>{"init", "load interstitial", "loaded interstitial", "show interstitial",
                                               "opened interstitial", "closed interstitial", "load banner",
                                               "failed banner", "hide banner", "destroy banner"}));
    for (const auto& line : trace) EXPECT_TRUE(line.contains("unit") && line.contains("format")) << line;
    // The indexes follow the list above: 1 is the interstitial's load with the full request, 6 the
    // banner's load with an empty one, and 7 the banner's failure.
    EXPECT_EQ(trace[1]["unit"], "unit-i");
    EXPECT_EQ(trace[1]["keyword"], "game");
    EXPECT_EQ(trace[1]["npa"], "1");
    EXPECT_TRUE(trace[6]["keyword"].is_null());
    // The contains check has to come first: on a json that is not const, operator[] adds a missing
    // key as null, so the null test alone would pass for a line without the field.
    EXPECT_TRUE(trace[6].contains("npa") && trace[6]["npa"].is_null());
    // The child-directed tag and the rating as the request gives them, and untagged without.
    EXPECT_EQ(trace[1]["childDirected"], true);
    EXPECT_EQ(trace[1]["maxAdContentRating"], "G");
    EXPECT_EQ(trace[6]["childDirected"], false);
    EXPECT_TRUE(trace[6].contains("maxAdContentRating") && trace[6]["maxAdContentRating"].is_null());
    EXPECT_EQ(trace[7]["message"], "No fill");
}
