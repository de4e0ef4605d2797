// The interstitial cadence and the loading screen, on the real scenes.
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameFixture.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScene.h"
#include "game/services/AdsManager.h"
#include "platform/ads/AdNetwork.h"
#include "platform/ads/AdsSystem.h"
#include "platform/ads/InterstitialAd.h"
#include "platform/device/Device.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Button.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <string>

using test::GameTest;

namespace {

class LoadingTest : public GameTest {
protected:
    // The hand-off a leaving scene does.
    void HandOff(int target) {
        LoadingScene::targetScene = target;
        engine->LoadScene(1);
        Frames(1);  // the loading screen replaces the scene at the end of this frame
        ASSERT_EQ(engine->activeSceneIndex(), 1);
    }
    float Fill() const { return Object("BarFill")->GetComponent<engine::Image>()->fillAmount; }
    int InterstitialShows() const {
        int n = 0;
        for (const auto& e : Of("ad")) n += e["op"] == "show" && e["format"] == "interstitial";
        return n;
    }
};

TEST(CadenceTest, EveryThirdCountedScreenIsDueAnInterstitial) {
    test::ResetGameState();
    std::vector<bool> due;
    for (int screen = 1; screen <= 9; ++screen) {
        GameManager::Instance()->StepAdCadence();
        due.push_back(GameManager::interstitialDue);
        GameManager::interstitialDue = false;  // the loading screen clears it at its halfway point
    }
    EXPECT_EQ(due, (std::vector<bool>{false, false, true, false, false, true, false, false, true}));
    EXPECT_NE(GameManager::Instance(), nullptr) << "a bare manager serves when no scene has one";
    test::ResetGameState();
}

TEST_F(LoadingTest, AVisitRunsItsFourMomentsAndSwapsOnlyAPlayingMusic) {
    AnswerTheFirstRun();  // a later run: the ads have started
    Launch();
    Frames(2);
    ASSERT_TRUE(Playing("Menu Music"));
    ClearTrace();
    HandOff(2);
    Frames(1);  // the loading screen's first frame
    EXPECT_EQ(GameManager::sceneCounter, 1);
    EXPECT_TRUE(Active("LoadingPanel"));
    EXPECT_FALSE(Active("LoadingAdPanel"));
    EXPECT_NEAR(Fill(), 0.0f, 0.01f);

    Seconds(2.0);
    EXPECT_NEAR(Fill(), 0.5f, 0.01f);
    EXPECT_EQ(InterstitialShows(), 0);
    EXPECT_TRUE(Playing("Menu Music"));

    Seconds(1.9);
    EXPECT_EQ(engine->activeSceneIndex(), 1);
    Seconds(0.15);
    EXPECT_EQ(engine->activeSceneIndex(), 2);
    EXPECT_FALSE(Playing("Menu Music"));
    EXPECT_TRUE(Playing("Stage Music"));
    EXPECT_TRUE(Logged("2"));
    bool hidden = false;
    for (const auto& e : Of("ad")) hidden |= e["op"] == "hide" && e["format"] == "banner";
    EXPECT_TRUE(hidden);
    const auto events = Analytics();
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.front(), "Loading/Banner/None");

    // Music switched off: the next visit starts none.
    SoundRegistry::instance->SwitchMusic(false);
    HandOff(0);
    Seconds(4.1);
    EXPECT_EQ(engine->activeSceneIndex(), 0);
    EXPECT_FALSE(Playing("Menu Music"));
    EXPECT_FALSE(Playing("Stage Music"));
}

TEST_F(LoadingTest, ThirdScreenAndHomeTripsRequestAnInterstitial) {
    AnswerTheFirstRun();  // a later run: the ads have started
    Launch();
    HandOff(2);
    Seconds(4.1);
    HandOff(3);
    Seconds(4.1);
    EXPECT_EQ(GameManager::sceneCounter, 2);
    EXPECT_EQ(InterstitialShows(), 0);

    ClearTrace();
    HandOff(4);  // the third counted screen
    Frames(1);
    EXPECT_TRUE(GameManager::interstitialDue);
    EXPECT_EQ(GameManager::sceneCounter, 0);
    EXPECT_TRUE(Active("LoadingAdPanel"));
    Seconds(2.0);
    EXPECT_FALSE(GameManager::interstitialDue);
    EXPECT_TRUE(Logged("loading..."));
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"Loading/Banner/None", "Loading/Interstitial/None"}));
    EXPECT_EQ(InterstitialShows(), 1);
    Seconds(2.1);

    // A home trip: no count, an interstitial anyway, homeTrip cleared at
    // halfway; but within two minutes of the last one the frequency cap
    // drops it: nothing shown, nothing reported.
    for (const bool capped : {true, false}) {
        SCOPED_TRACE(capped ? "right after the last one" : "two minutes later");
        if (!capped) Seconds(AdsManager::kInterstitialGapSeconds);
        ClearTrace();
        GameManager::homeTrip = true;
        HandOff(0);
        Frames(1);
        EXPECT_EQ(GameManager::sceneCounter, 0);
        EXPECT_TRUE(Active("LoadingAdPanel"));
        Seconds(2.0);
        EXPECT_FALSE(GameManager::homeTrip);
        const std::vector<std::string> reported = capped ? std::vector<std::string>{"Loading/Banner/None"}
                                                         : std::vector<std::string>{"Loading/Banner/None", "Loading/Interstitial/None"};
        EXPECT_EQ(Analytics(), reported);
        EXPECT_EQ(InterstitialShows(), capped ? 0 : 1);
        Seconds(2.1);
    }
}

TEST_F(LoadingTest, PanelChoice) {
    struct Case {
        bool online, home, due;
        const char* panel;
    };
    const Case cases[] = {
        {true, false, false, "LoadingPanel"},
        {true, true, false, "LoadingAdPanel"},
        {false, true, false, "LoadingPanel"},
        {false, false, true, "LoadingPanel"},
        {true, false, true, "LoadingAdPanel"},
    };
    for (const Case& c : cases) {
        Launch();
        engine::Device::SetOnline(c.online);
        GameManager::homeTrip = c.home;
        GameManager::sceneCounter = c.due ? GameManager::maxSceneCounter : 0;
        ClearTrace();
        HandOff(2);
        Frames(1);
        EXPECT_TRUE(Active(c.panel)) << c.online << c.home << c.due;
        EXPECT_EQ(Active("LoadingPanel") + Active("LoadingAdPanel"), 1);
        Seconds(2.0);
        // Offline, the interstitial is still requested and reported.
        if (c.home || c.due) {
            EXPECT_EQ(Analytics().back(), "Loading/Interstitial/None") << c.online;
        }
    }
}

TEST_F(LoadingTest, EffectsFallSilentOnTheFirstFrameButTheMusicPlays) {
    Launch();
    SoundRegistry::instance->Play("Spray");
    SoundRegistry::instance->Play("Shower");
    Frames(1);
    HandOff(5);
    Frames(1);
    EXPECT_FALSE(Playing("Spray"));
    EXPECT_FALSE(Playing("Shower"));
    EXPECT_TRUE(Playing("Menu Music"));
}

}  // namespace

namespace {

// Settings, then Home, as fast as a child can: ten trips within the cap's
// two minutes show one interstitial, and only the shown one is reported.
TEST_F(LoadingTest, TenHomeTripsInARowShowOneInterstitial) {
    AnswerTheFirstRun();
    Launch();
    const double start = engine::Time::realtime();
    const auto ready = [this](const char* name) {
        const engine::GameObject* o = Object(name);
        const auto* b = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
        return b != nullptr && o->activeInHierarchy() && b->enabled() && b->interactable &&
               !engine::AdsSystem::Current()->fullScreenAdShown();
    };
    for (int trip = 0; trip < 10; ++trip) {
        SCOPED_TRACE("trip " + std::to_string(trip + 1));
        ASSERT_TRUE(Until([&] { return engine->activeSceneIndex() == 0 && ready("SettingsButton"); }));
        Click("SettingsButton");
        ASSERT_TRUE(Until([&] { return ready("HomeButton"); }));
        Click("HomeButton");
        ASSERT_TRUE(Until([&] { return engine->activeSceneIndex() == 1; }));
    }
    ASSERT_TRUE(Until([&] { return engine->activeSceneIndex() == 0; }));
    const double took = engine::Time::realtime() - start;
    ASSERT_LT(took, AdsManager::kInterstitialGapSeconds) << "the ten trips took " << took << " s";
    EXPECT_EQ(InterstitialShows(), 1);
    const auto events = Analytics();
    EXPECT_EQ(std::count(events.begin(), events.end(), "Loading/Interstitial/None"), 1)
        << "a request held back by the cap reports nothing";
}

// A finger on the screen just before the halfway point: the interstitial
// due there is dropped (it would open under the finger), and not reported.
TEST_F(LoadingTest, NoInterstitialWithinASecondOfATouch) {
    for (const double touchBefore : {0.5, 1.5}) {
        SCOPED_TRACE(touchBefore);
        const bool dropped = touchBefore < AdsManager::kQuietAfterTouchSeconds;
        AnswerTheFirstRun();
        Launch();
        ASSERT_TRUE(Until([] { return AdsManager::interstitial && AdsManager::interstitial->IsLoaded(); }));
        GameManager::sceneCounter = GameManager::maxSceneCounter;  // this screen is due one
        ClearTrace();
        HandOff(2);
        const double opened = engine::Time::time();
        Seconds(2.0 - touchBefore - (engine::Time::time() - opened));
        input->SetPointer(true, engine::Camera::CanvasToScreen({0.0f, 0.0f}));
        Frames(1);
        input->SetPointer(false, engine::Camera::CanvasToScreen({0.0f, 0.0f}));
        Seconds(touchBefore + 0.1);
        EXPECT_EQ(InterstitialShows(), dropped ? 0 : 1);
        const auto events = Analytics();
        EXPECT_EQ(std::count(events.begin(), events.end(), "Loading/Interstitial/None"), dropped ? 0 : 1);
        EXPECT_EQ(Logged("Interstitial held back: a finger touched the screen less than 1 s ago"), dropped);
    }
}

}  // namespace
