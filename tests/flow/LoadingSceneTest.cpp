// The interstitial cadence and the loading screen, on the real scenes.
#include "audio/SoundRegistry.h"
#include "flow/GameFixture.h"
#include "flow/GameManager.h"
#include "flow/LoadingScene.h"
#include "platform/ads/AdNetwork.h"
#include "platform/core/Device.h"
#include "platform/core/Image.h"

using test::GameTest;

namespace {

// Takes the loading screen through whole scene changes and reads the outcome from the trace, the
// active objects and the static game state. A visit starts with HandOff, which names the target,
// loads scene 1 and steps one frame; the tests then advance time past the halfway point at about 2
// seconds and the swap at about 4. The counter, the due flag and the home-trip flag are static, so
// they carry over from one visit to the next. Clearing the trace before a hand-off limits the log
// and analytics checks to that visit.
class LoadingTest : public GameTest {
protected:
    // The hand-off a leaving scene does.
    void HandOff(int target) {
        // The target goes in first: LoadScene(1) names only the loading screen itself, which finds
        // its destination in this static.
        LoadingScene::targetScene = target;
        engine->LoadScene(1);
        Frames(1);  // the loading screen replaces the scene at the end of this frame
        ASSERT_EQ(engine->activeSceneIndex(), 1);
    }
    float Fill() const { return Object("BarFill")->GetComponent<engine::Image>()->fillAmount; }
    int InterstitialShows() const {
        int n = 0;
        // Each comparison is a bool added as 0 or 1, so n ends as the number of matching events.
        for (const auto& e : Of("ad")) n += e["op"] == "show" && e["format"] == "interstitial";
        return n;
    }
};

// Runs without the fixture, so it resets the static state itself: before, so that the first step
// counts from a fresh start, and after, so that later tests do not inherit the counter.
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

// Samples one visit at its start, at 2.0, 3.9 and 4.05 seconds. The bar is half full at 2.0 and
// the old music still plays there; the music changes only together with the scene.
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

    // Brackets the swap: at 2.0 + 1.9 = 3.9 seconds the loading screen is still active, and 0.15
    // later, at 4.05, the target is.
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

// Two visits bring the counter to 2 with no interstitial shown; the third sets the due flag and
// puts the counter back to 0.
TEST_F(LoadingTest, ThirdScreenAndHomeTripsRequestAnInterstitial) {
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
    Seconds(2.1);

    // A home trip: no count, an interstitial anyway, homeTrip cleared at halfway.
    ClearTrace();
    // The counter stands at 0 here, so a home trip that was counted would show as 1 below.
    GameManager::homeTrip = true;
    HandOff(0);
    Frames(1);
    EXPECT_EQ(GameManager::sceneCounter, 0);
    EXPECT_TRUE(Active("LoadingAdPanel"));
    Seconds(2.0);
    EXPECT_FALSE(GameManager::homeTrip);
    EXPECT_EQ(Analytics(), (std::vector<std::string>{"Loading/Banner/None", "Loading/Interstitial/None"}));
}

// The ad panel needs a connection and a reason, either a home trip or a due interstitial. Online
// with neither, or offline with either one, gives the plain panel.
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
        // Starting from the maximum makes this very visit the due one, without playing the earlier
        // visits; from 0 it is not due.
        GameManager::sceneCounter = c.due ? GameManager::maxSceneCounter : 0;
        ClearTrace();
        HandOff(2);
        Frames(1);
        EXPECT_TRUE(Active(c.panel)) << c.online << c.home << c.due;
        // Two bools added up: exactly one panel may be active, so 0 and 2 both fail.
        EXPECT_EQ(Active("LoadingPanel") + Active("LoadingAdPanel"), 1);
        Seconds(2.0);
        // Offline, the interstitial is still requested and reported.
        if (c.home || c.due) {
            EXPECT_EQ(Analytics().back(), "Loading/Interstitial/None") << c.online;
        }
    }
}

// HandOff's own frame ends with the loading screen taking over, so the frame after it is that
// screen's first. Both effects must be silent by then, while the music goes on until the swap.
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
