// The ads manager over the advertising stand-in: consent and personalised
// ads, start-up, the interstitial rotation, rewarded ads paying out, failing
// and being replaced, a single manager per run, the package-name lines and
// the store link.
#include "game/services/AdsManager.h"
#include "game/services/AdsTestPanel.h"
#include "game/services/KeepsBannerAway.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/BannerView.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/ads/MobileAds.h"
#include "platform/ads/RewardedAd.h"
#include "platform/base/Trace.h"
#include "platform/device/Device.h"
#include "platform/drawing/Text.h"
#include "platform/input/Input.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace engine;

namespace {

constexpr int kDelay = 3;
const std::vector<std::string> kInterstitialIds = {"inter-0", "inter-1", "inter-2"};

// Drives an AdsManager and checks it through the trace: the listener collects the lines of kind
// "ad", and the helpers pick out of them what was loaded, shown or initialised. The engine sits in
// an optional, so one test can tear it down and start several runs.
class AdsManagerTest : public ::testing::Test {
protected:
    AdsManagerTest() {
        Trace::SetListener([this](const nlohmann::json& line) {
            if (line["kind"] == "ad") trace.push_back(line);
        });
        Restart();
    }
    // The engine goes first, while the listener and the trace it writes to are still there for
    // lines sent during teardown. The listener holds this fixture's address, so it is taken off
    // before the fixture is gone.
    ~AdsManagerTest() override {
        engine.reset();
        Trace::SetListener({});
    }

    // A fresh run, as after a relaunch: the stored values stay.
    void Restart() {
        engine.reset();
        engine.emplace(test::TestConfig());
        Device::SetOnline(true);
        AdNetwork::SetDelayFrames(kDelay);
        trace.clear();
    }

    // The result comes from AdsManager::instance and not from the scene just loaded: when a
    // manager from before is still alive, that one is returned.
    AdsManager& LoadAdsScene() {
        EXPECT_TRUE(engine->LoadSceneFile("scenes/ads.json"));
        return *AdsManager::instance;
    }

    // The fields are filled in after the component is made but before a frame has run. That is
    // early enough, because the package name is looked at on the first frame.
    AdsManager& AddManager(std::vector<std::string> interstitialIds) {
        auto* ads = engine->CreateObject("AdsManager")->AddComponent<AdsManager>();
        ads->InterstitialIds = std::move(interstitialIds);
        ads->PackageName = "com.example.cars";
        return *ads;
    }

    // Runs frames until DONE holds; false when it does not within a generous bound.
    bool RunUntil(const std::function<bool()>& done) {
        // At most 20 * 3 = 60 frames. The condition is tested before a frame is run, so one that
        // already holds costs no time; the test after the loop covers the last frame.
        for (int frame = 0; frame < 20 * kDelay; ++frame) {
            if (done()) return true;
            engine->RunFrame();
        }
        return done();
    }

    // The rewarded ad alone is waited for; a test that needs the interstitial waits for that too.
    // The null check matters because no rewarded ad exists until the network has answered the
    // start-up.
    bool InitializeAndLoad(AdsManager& ads) {
        ads.InitializeAds();
        return RunUntil([] { return AdsManager::rewardedAd && AdsManager::rewardedAd->IsLoaded(); });
    }

    // The unit ids asked for so far, in order, of one ad format.
    std::vector<std::string> Loads(const std::string& format) const {
        std::vector<std::string> units;
        for (const auto& line : trace) {
            if (line["op"] == "load" && line["format"] == format) units.push_back(line["unit"]);
        }
        return units;
    }

    std::vector<nlohmann::json> LoadLines() const {
        std::vector<nlohmann::json> lines;
        for (const auto& line : trace) {
            if (line["op"] == "load") lines.push_back(line);
        }
        return lines;
    }

    int Count(const std::string& op) const {
        int n = 0;
        for (const auto& line : trace) n += line["op"] == op ? 1 : 0;
        return n;
    }

    std::vector<nlohmann::json> trace;
    std::optional<Engine> engine;
};

bool Has(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

}  // namespace

// Every request, with consent or without, is tagged for a child with ads for general audiences.
TEST_F(AdsManagerTest, EveryRequestIsForAChildAndConsentDecidesPersonalisedAds) {
    // A missing answer is treated as a refusal: npa is "1" and the partner is told false. After
    // consent the trace carries a JSON null for npa, which is what nullptr becomes here.
    const struct {
        const char* what;
        std::optional<int> consentSet;
        nlohmann::json npa;
        bool partnerConsent;
    } cases[] = {
        {"never asked", std::nullopt, "1", false},
        {"refused", 0, "1", false},
        {"agreed", 1, nullptr, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        if (c.consentSet) {
            Prefs::SetInt("ConsentSet", *c.consentSet);
        } else {
            // Stored values outlive Restart, so the key is removed here; leaving it alone could
            // carry a value from an earlier run into a case that needs none.
            Prefs::DeleteKey("ConsentSet");
        }
        ASSERT_TRUE(InitializeAndLoad(AddManager(kInterstitialIds)));
        EXPECT_EQ(MobileAds::PartnerGdprConsent(), std::optional<bool>(c.partnerConsent));
        const auto loads = LoadLines();
        ASSERT_EQ(loads.size(), 3u);  // interstitial, banner, rewarded
        for (const auto& line : loads) {
            EXPECT_EQ(line["keyword"], "game");
            EXPECT_EQ(line["npa"], c.npa) << line.dump();
            EXPECT_EQ(line["childDirected"], true) << line.dump();
            EXPECT_EQ(line["maxAdContentRating"], "G") << line.dump();
        }
    }
}

TEST_F(AdsManagerTest, InitializeAsksAgainUntilAnsweredThenReturnsAtOnce) {
    AdsManager& ads = LoadAdsScene();
    ads.InitializeAds();
    ads.InitializeAds();
    // Nothing has answered yet, so the second call asks again; calls are turned away once
    // initialized is set.
    EXPECT_EQ(Count("init"), 2);
    EXPECT_FALSE(ads.initialized);

    ASSERT_TRUE(RunUntil([&] { return ads.initialized; }));
    EXPECT_EQ(ads.interstitialCounter, 0);
    EXPECT_TRUE(MobileAds::iOSAppPauseOnBackground());
    EXPECT_EQ(Loads("interstitial").front(), "inter-0");
    EXPECT_EQ(Loads("banner").front(), "banner-top");
    EXPECT_EQ(Loads("rewarded").front(), "rewarded-0");
    ASSERT_NE(AdsManager::bannerView, nullptr);
    EXPECT_EQ(AdsManager::bannerView->position(), AdPosition::Top);
    EXPECT_EQ(AdsManager::bannerView->size(), AdSize::SmartBanner);

    engine->RunFrames(2 * kDelay);  // the second answer arrives too
    ads.InitializeAds();
    EXPECT_EQ(Count("init"), 2);
}

TEST_F(AdsManagerTest, InterstitialUnitsRotateAcrossClosesAndFailures) {
    AdsManager& ads = LoadAdsScene();
    ads.InitializeAds();
    // One full turn: wait for the ad, let the gap pass, show it, close it. The last frame lets the
    // close be handled, and that is when the next unit is asked for.
    const auto showAndClose = [&] {
        ASSERT_TRUE(RunUntil([] { return AdsManager::interstitial && AdsManager::interstitial->IsLoaded(); }));
        engine->RunSeconds(AdsManager::kInterstitialGapSeconds);  // the frequency cap's gap since the last one
        ads.ShowInterstitial();
        ASSERT_TRUE(RunUntil([] { return AdsSystem::Current()->fullScreenAdShown(); }));
        AdNetwork::CloseShownAd();
        engine->RunFrame();
    };

    showAndClose();            // inter-0 closed: inter-1
    // Inter-1 has been asked for by now and still loads; the request this stops is the next one,
    // for inter-2. Its failure moves the rotation on as a close does, and after index 2 it wraps
    // to 0.
    AdNetwork::SetFill(false);
    showAndClose();            // inter-1 closed: inter-2, which gets no fill
    AdNetwork::SetFill(true);  // so inter-0, asked for on that failure, fills
    showAndClose();            // inter-0 closed: inter-1

    EXPECT_EQ(Loads("interstitial"), (std::vector<std::string>{"inter-0", "inter-1", "inter-2", "inter-0", "inter-1"}));
    test::LogCapture log;
    ASSERT_TRUE(RunUntil([] { return AdsManager::interstitial->IsLoaded(); }));
    EXPECT_TRUE(Has(log.infos, "HandleInterstitialLoaded event received"));
}

TEST_F(AdsManagerTest, ShowRewardedAdBeforeItIsReadyRunsThatCallsFail) {
    test::LogCapture log;
    AdsManager& ads = LoadAdsScene();
    int fails = 0;
    int successes = 0;
    ads.ShowRewardedAd([&] { ++successes; }, [&] { ++fails; });  // not started: no rewarded ad at all
    EXPECT_EQ(fails, 1);
    // Both callbacks are dropped once the failure has been reported, so a later event cannot run
    // them a second time.
    EXPECT_FALSE(ads.successAction);
    EXPECT_FALSE(ads.failAction);

    ads.InitializeAds();
    // Waits for the ad to exist, not to be loaded, which lands the next call in the gap between
    // the two.
    ASSERT_TRUE(RunUntil([] { return AdsManager::rewardedAd != nullptr; }));
    ads.ShowRewardedAd([&] { ++successes; }, [&] { ++fails; });  // still loading
    EXPECT_EQ(fails, 2);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(Has(log.infos, "Rewarded ad is not ready yet"));
    EXPECT_EQ(Count("show"), 0);
}

TEST_F(AdsManagerTest, ClosingARewardedAdPaysOnlyWhenEarnedAndLoadsTheNext) {
    const struct {
        const char* what;
        bool earned;
        const char* successText;
    } cases[] = {
        {"closed early", false, "0"},
        {"watched to the end", true, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Restart();
        LoadAdsScene();
        auto* panel = engine->FindComponent<AdsTestPanel>();
        panel->InitializeAds();
        EXPECT_EQ(panel->successCount->text, "0");
        ASSERT_TRUE(RunUntil([] { return AdsManager::rewardedAd && AdsManager::rewardedAd->IsLoaded(); }));
        const std::shared_ptr<RewardedAd> shown = AdsManager::rewardedAd;

        test::LogCapture log;
        panel->ShowRewardedAd();
        ASSERT_TRUE(RunUntil([] { return AdsSystem::Current()->fullScreenAdShown(); }));
        AdNetwork::CloseShownAd(c.earned);
        engine->RunFrame();

        // Closing early is neither a success nor a failure: fails stays at 0 in both cases, and
        // the next ad is loaded in both.
        EXPECT_EQ(panel->success, c.earned ? 1 : 0);
        EXPECT_EQ(panel->fails, 0);
        EXPECT_EQ(panel->successCount->text, c.successText);
        EXPECT_EQ(panel->failCount->text, "0");
        EXPECT_TRUE(Has(log.infos, "RewardedAdClosed event received"));
        EXPECT_EQ(Loads("rewarded").size(), 2u);
        EXPECT_NE(AdsManager::rewardedAd, shown);
        EXPECT_TRUE(shown->isDestroyed());
    }
}

TEST_F(AdsManagerTest, ReplacedRewardedAdIsReleased) {
    test::LogCapture log;
    AdsManager& ads = AddManager(kInterstitialIds);
    ads.CreateAndLoadRewardedAd();
    std::shared_ptr<RewardedAd> first = AdsManager::rewardedAd;
    ads.CreateAndLoadRewardedAd();

    EXPECT_TRUE(first->isDestroyed());
    EXPECT_EQ(first->OnAdLoaded.handlerCount() + first->OnAdFailedToLoad.handlerCount() +
                  first->OnAdOpening.handlerCount() + first->OnAdFailedToShow.handlerCount() +
                  first->OnUserEarnedReward.handlerCount() + first->OnAdClosed.handlerCount(),
              0u);
    // A weak pointer does not keep the ad alive. Once first lets go it must be expired; if it is
    // not, something else still owns the replaced ad.
    const std::weak_ptr<RewardedAd> released = first;
    first.reset();
    EXPECT_TRUE(released.expired());

    // Both ads were asked for in the same frame, so both answers are due by now; a handler left on
    // the first would make the log line appear twice.
    engine->RunFrames(kDelay);  // only the second ad's answer is heard
    EXPECT_TRUE(AdsManager::rewardedAd->IsLoaded());
    EXPECT_EQ(std::count(log.infos.begin(), log.infos.end(), "RewardedAdLoaded event received"), 1);
}

TEST_F(AdsManagerTest, ARewardedAdThatCannotShowFailsAndIsReplaced) {
    AdsManager& ads = LoadAdsScene();
    ASSERT_TRUE(InitializeAndLoad(ads));
    ASSERT_TRUE(RunUntil([] { return AdsManager::interstitial->IsLoaded(); }));
    ads.ShowInterstitial();
    ASSERT_TRUE(RunUntil([] { return AdsSystem::Current()->fullScreenAdShown(); }));

    test::LogCapture log;
    int fails = 0;
    int successes = 0;
    // The rewarded ad is loaded, so this passes the readiness check and fails later, at the show,
    // because the interstitial has the screen. The failure is heard within the next frame and a
    // replacement is asked for.
    ads.ShowRewardedAd([&] { ++successes; }, [&] { ++fails; });
    engine->RunFrame();
    EXPECT_EQ(fails, 1);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(Has(log.infos, "RewardedAdFailedToShow event received with message: Another ad is on screen"));
    EXPECT_EQ(Loads("rewarded").size(), 2u);
}

TEST_F(AdsManagerTest, NoInterstitialIdsMeansOneErrorAndNoLoad) {
    test::LogCapture log;
    AdsManager& ads = AddManager({});
    // Start-up still goes through: the missing ids cost the interstitial alone, and the rewarded
    // ad loads as usual.
    ASSERT_TRUE(InitializeAndLoad(ads));
    EXPECT_EQ(log.errors, std::vector<std::string>{"No interstitial ad unit ids set; no interstitial is loaded"});
    EXPECT_TRUE(Loads("interstitial").empty());
    EXPECT_EQ(AdsManager::interstitial, nullptr);
    ads.ShowInterstitial();  // nothing to show, nothing happens
    EXPECT_EQ(Count("show"), 0);
}

TEST_F(AdsManagerTest, ASecondManagerRemovesItselfAndLeavesTheFirstAlone) {
    AdsManager& first = LoadAdsScene();
    ASSERT_TRUE(InitializeAndLoad(first));
    const auto banner = AdsManager::bannerView;
    const auto interstitial = AdsManager::interstitial;
    const auto rewarded = AdsManager::rewardedAd;
    // The pointers copied above and this count are the state before the second manager; afterwards
    // the pointers, the loaded flags and the number of loads must all be the same.
    const int loadsBefore = static_cast<int>(LoadLines().size());

    ASSERT_TRUE(engine->LoadSceneFile("scenes/ads.json"));  // brings its own manager
    engine->RunFrames(2);

    EXPECT_EQ(engine->FindComponents<AdsManager>(), std::vector<AdsManager*>{&first});
    EXPECT_EQ(AdsManager::instance, &first);
    EXPECT_TRUE(first.initialized);
    EXPECT_EQ(AdsManager::bannerView, banner);
    EXPECT_EQ(AdsManager::interstitial, interstitial);
    EXPECT_EQ(AdsManager::rewardedAd, rewarded);
    EXPECT_TRUE(banner->visible());
    EXPECT_TRUE(interstitial->IsLoaded());
    EXPECT_TRUE(rewarded->IsLoaded());
    EXPECT_EQ(static_cast<int>(LoadLines().size()), loadsBefore);
}

TEST_F(AdsManagerTest, DestroyingTheManagerReleasesItsAds) {
    AdsManager& ads = LoadAdsScene();
    ASSERT_TRUE(InitializeAndLoad(ads));
    const auto banner = AdsManager::bannerView;
    GameObject::Destroy(ads.gameObject());
    // One frame is allowed for the destruction to take effect. The banner is then reached through
    // the copy taken above, since the manager's own pointer is null by that time.
    engine->RunFrame();
    EXPECT_EQ(AdsManager::instance, nullptr);
    EXPECT_EQ(AdsManager::bannerView, nullptr);
    EXPECT_EQ(AdsManager::rewardedAd, nullptr);
    EXPECT_TRUE(banner->isDestroyed());
    EXPECT_FALSE(AdsSystem::Current()->bannerVisible());
}

TEST_F(AdsManagerTest, FirstFrameAsksForAPackageName) {
    const struct {
        const char* packageName;
        std::vector<std::string> errors;
        std::vector<std::string> infos;
    } cases[] = {
        {"", {"Enter a valid package name in inspector view!"}, {}},
        {"com.example.cars", {}, {"Package Name IS :com.example.cars"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packageName);
        Restart();
        test::LogCapture log;
        // AddManager has put a valid name in; it is overwritten before the first frame, when the
        // name is checked. Comparing the whole lists also rules out further messages on that
        // frame.
        AddManager(kInterstitialIds).PackageName = c.packageName;
        engine->RunFrame();
        EXPECT_EQ(log.errors, c.errors);
        EXPECT_EQ(log.infos, c.infos);
    }
}

// The store link waits for the grown-ups' gate (GrownUpsGateTest); a scene
// without one keeps it shut and says so.
TEST_F(AdsManagerTest, RateUsWithoutAGrownUpsGateOpensNothing) {
    std::vector<std::string> opened;
    Device::SetUrlHandler([&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    test::LogCapture log;
    LoadAdsScene().RateUs();
    engine->RunFrame();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(log.errors, std::vector<std::string>{"GrownUpsGate: this scene has no grown-ups' gate, so the link stays shut"});
}

TEST_F(AdsManagerTest, PanelCountsFailuresAndKeepsItsCountsWhenAdsStart) {
    LoadAdsScene();
    auto* panel = engine->FindComponent<AdsTestPanel>();
    panel->ShowRewardedAd();  // ads not started: fails at once
    panel->ShowRewardedAd();
    EXPECT_EQ(panel->fails, 2);
    EXPECT_EQ(panel->failCount->text, "2");
    EXPECT_EQ(panel->successCount->text, "7");  // as the scene set it

    // Starting the ads writes "0" into both texts but leaves the failure counter alone: fails is
    // still 2, so the next failure makes it 3 and the text jumps from 0 to 3.
    panel->InitializeAds();
    EXPECT_EQ(panel->failCount->text, "0");
    EXPECT_EQ(panel->successCount->text, "0");
    panel->ShowRewardedAd();  // started, still loading
    EXPECT_EQ(panel->fails, 3);
    EXPECT_EQ(panel->failCount->text, "3");
}

// What the game asks of the banner while a screen for a grown-up is open is
// kept for when it closes: a show waits, a hide stays a hide.
TEST_F(AdsManagerTest, AScreenForAGrownUpHoldsTheBannerAwayAndKeepsWhatTheGameAsked) {
    // The panel is active from the start, so the banner's first load happens with the screen open.
    // That covers a banner that does not exist yet when the panel opens.
    GameObject* panel = engine->CreateObject("Panel");
    panel->AddComponent<KeepsBannerAway>();
    AdsManager& ads = AddManager(kInterstitialIds);
    ASSERT_TRUE(InitializeAndLoad(ads));  // the banner loads while the panel is open
    ASSERT_TRUE(AdsManager::bannerView->IsLoaded());
    const struct {
        const char* what;
        std::function<void()> whileOpen;
        bool shownAfter;
    } cases[] = {
        {"nothing asked", [] {}, true},
        {"shown while open", [&ads] { ads.showBanner(); }, true},
        {"hidden while open", [&ads] { ads.HideBanner(); }, false},
        {"hidden, then shown", [&ads] { ads.HideBanner(); ads.showBanner(); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Makes the banner wanted again after a case that ended with it hidden. In the first round
        // the panel is still open, so this show is held back too.
        ads.showBanner();
        panel->SetActive(true);
        // Checked before a frame has run and again after one: the banner must go at once and must
        // not come back while the panel is open. The same pair of checks follows the closing.
        EXPECT_FALSE(AdsManager::bannerView->visible());
        c.whileOpen();
        engine->RunFrame();
        EXPECT_FALSE(AdsManager::bannerView->visible());
        panel->SetActive(false);
        EXPECT_EQ(AdsManager::bannerView->visible(), c.shownAfter);
        engine->RunFrame();
        EXPECT_EQ(AdsManager::bannerView->visible(), c.shownAfter);
    }
}

// The frequency cap, whoever asks: one interstitial per two minutes of play,
// none while a finger is on the screen or within a second of its lifting;
// a request held back is dropped, and a later one after the gap shows.
TEST_F(AdsManagerTest, TheFrequencyCapHoldsBackInterstitialsTooSoonOrUnderAFinger) {
    AdsManager& ads = LoadAdsScene();
    auto* input = engine->FindSystem<InputSystem>();
    const auto loaded = [] { return AdsManager::interstitial && AdsManager::interstitial->IsLoaded(); };
    const auto finger = [&](bool down) {
        input->SetPointer(down, {100.0f, 100.0f});
        engine->RunFrame();
    };
    ads.InitializeAds();
    ASSERT_TRUE(RunUntil(loaded));
    EXPECT_TRUE(ads.TryShowInterstitial()) << "the first one of the run";
    const double shownAt = Time::realtime();
    ASSERT_TRUE(RunUntil([] { return AdsSystem::Current()->fullScreenAdShown(); }));
    AdNetwork::CloseShownAd();
    ASSERT_TRUE(RunUntil(loaded));
    // The cases share one clock and one finger, so their order matters. With a gap of 120 s and 3
    // s already gone, the second case runs 116 s and stops at 119. Two more seconds pass the gap,
    // leaving the finger as the reason to hold back. Lifted for 0.5 s is too soon; another 0.6 s
    // makes 1.1 s, and the ad shows. Right after that show the last request is held back again.
    const struct {
        const char* what;
        std::function<void()> before;
        bool shows;
    } cases[] = {
        {"right after the last one", [] {}, false},
        {"a second short of two minutes later", [&] { engine->RunSeconds(shownAt + AdsManager::kInterstitialGapSeconds - 1.0 - Time::realtime()); }, false},
        {"two minutes on, with a finger down", [&] { engine->RunSeconds(2.0); finger(true); }, false},
        {"the finger lifted half a second ago", [&] { finger(false); engine->RunSeconds(0.5); }, false},
        {"the finger lifted just over a second ago", [&] { engine->RunSeconds(0.6); }, true},
        {"right after that one", [] {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.before();
        // The trace is not cleared between cases, so the shows are counted by difference; the
        // return value and the trace have to agree.
        const int shows = Count("show");
        EXPECT_EQ(ads.TryShowInterstitial(), c.shows);
        EXPECT_EQ(Count("show") - shows, c.shows ? 1 : 0);
    }
}
