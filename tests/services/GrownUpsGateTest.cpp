// The grown-ups' gate on the real scenes: each control that opens an address
// does its usual steps only after the dice are joined; a cancelled gate
// leaves everything as before; gestures that are not the task, and a long
// run of random taps and swipes, never open anything.
#include "audio/SettingHandler.h"
#include "flow/GameFixture.h"
#include "flow/GameManager.h"
#include "platform/core/AudioListener.h"
#include "platform/core/Prefs.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "services/GrownUpsGate.h"
#include "services/MobAdsNetwork.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

using test::GameTest;

namespace {

const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover";
const std::string kStoreLink = "market://details?id=com.sunnyblocks.carmakeover";

struct State {
    float scale, volume;
    bool isDrag, stopEscacpe;
    friend bool operator==(const State&, const State&) = default;
};

std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{scale " << s.scale << ", volume " << s.volume << ", isDrag " << s.isDrag << ", stopEscacpe "
               << s.stopEscacpe << "}";
}

State Now() {
    return {engine::Time::timeScale(), engine::AudioListener::volume(), SettingHandler::isDrag, GameManager::stopEscacpe};
}

const State kGateUp{0, 0, true, false};

class GrownUpsGateTest : public GameTest {
protected:
    // A later run's main menu with its intro over, never rated (the cases
    // of a table share one data folder).
    void Menu() {
        Launch();
        Seconds(3.0);
        Click("OkButton");
        Click("AcceptButton");
        engine::Prefs::DeleteKey("IsWeRated");
        Launch();
        Seconds(3.0);
    }
    // The rate-us pop-up up on the main menu (its third counted start).
    void RateUsPopUp() {
        Menu();
        for (int visit = 0; visit < 2; ++visit) {
            ASSERT_TRUE(engine->LoadSceneNow(0));
            Frames(1);
            Seconds(3.6);
        }
        ASSERT_TRUE(Active("RateUsPopUp"));
    }
    // The menu's rate button pressed: the gate is up.
    void GateOverTheMenu() {
        Menu();
        Click("RateButton");
        ASSERT_TRUE(Active("GatePanel"));
    }
    void AskThroughTheAdsManager() { engine::Engine::CallMethod(*MobAdsNetwork::instance, "RateUs"); }

    // What the player's tap did that reaches beyond the screen, in order:
    // sounds started, stored keys, analytics events, addresses opened.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& e : trace()) {
            const std::string kind = e["kind"];
            if (kind == "audio" && e["op"] == "play") out.push_back("sound " + e["name"].get<std::string>());
            if (kind == "prefs") out.push_back("store " + e["key"].get<std::string>() + "=" + e["value"].dump());
            if (kind == "analytics") out.push_back("event " + e["name"].get<std::string>() + "/" + e["key"].get<std::string>());
            if (kind == "url") out.push_back("open " + e["url"].get<std::string>());
        }
        return out;
    }
};

TEST_F(GrownUpsGateTest, EachControlDoesItsStepsOnlyOnceTheDiceAreJoined) {
    struct Case {
        const char* control;
        std::function<void()> reach;
        std::function<void()> ask;
        const char* tapBehind;  // a button under the gate that must not answer
        std::vector<std::string> effects;
        State after;
    };
    const std::vector<Case> cases = {
        {"the main menu's rate button", [this] { Menu(); },
         [this] { Click("RateButton"); }, "SettingsButton",
         {"open " + kStorePage, "sound Click"}, {1, 1, false, true}},
        {"the rate-us pop-up's rate button", [this] { RateUsPopUp(); },
         [this] { Click("RateNowButton"); }, "LaterButton",
         {"sound Click", "store IsWeRated=1", "open " + kStorePage}, {1, 1, false, true}},
        {"the ads manager's store link", [this] { Menu(); },
         [this] { AskThroughTheAdsManager(); }, "ExitButton",
         {"open " + kStoreLink}, {1, 1, false, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        c.reach();
        ClearTrace();
        c.ask();
        Frames(1);
        EXPECT_TRUE(Active("GatePanel"));
        EXPECT_EQ(Now(), kGateUp);
        Click(c.tapBehind);
        Seconds(1.0);
        EXPECT_TRUE(Effects().empty()) << "something happened before the gate was passed: " << Effects().front();
        EXPECT_FALSE(engine::Prefs::HasKey("IsWeRated"));

        PassGrownUpsGate();
        Frames(1);
        EXPECT_FALSE(Active("GatePanel"));
        EXPECT_EQ(Effects(), c.effects);
        EXPECT_EQ(Now(), c.after);
        EXPECT_FALSE(Active("RateUsPopUp"));
        EXPECT_FALSE(Active("ExitPopBg"));
    }
}

TEST_F(GrownUpsGateTest, CloseButtonAndBackKeyLeaveEverythingAsItWas) {
    struct Case {
        const char* what;
        bool underRateUs;
        bool backKey;
    };
    const Case cases[] = {
        {"main menu, close button", false, false},
        {"main menu, back key", false, true},
        {"rate-us pop-up, close button", true, false},
        {"rate-us pop-up, back key", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.underRateUs) RateUsPopUp();
        else Menu();
        const State before = Now();
        ClearTrace();
        Click(c.underRateUs ? "RateNowButton" : "RateButton");
        ASSERT_TRUE(Active("GatePanel"));
        Slide({GateDie(1), GateDie(2)}, 0.3, false);  // half done, the finger still down
        if (c.backKey) {
            // Held for a while: the key that closes the gate does not open the exit pop-up.
            input->SetBackKey(true);
            Frames(5);
            input->SetBackKey(false);
            input->SetPointer(false, input->pointerPosition());
            Frames(2);
        } else {
            input->SetPointer(false, input->pointerPosition());
            Frames(1);
            Click("GateCloseButton");
        }
        EXPECT_FALSE(Active("GatePanel"));
        EXPECT_EQ(Now(), before);
        EXPECT_TRUE(Effects().empty()) << Effects().front();
        EXPECT_FALSE(engine::Prefs::HasKey("IsWeRated"));
        EXPECT_FALSE(Active("ExitPopBg"));
        EXPECT_EQ(Active("RateUsPopUp"), c.underRateUs);

        // Asked again, the gate deals the dice afresh and answers as before.
        Click(c.underRateUs ? "RateNowButton" : "RateButton");
        PassGrownUpsGate();
        EXPECT_EQ(Of("url").size(), 1u);
    }
}

TEST_F(GrownUpsGateTest, GesturesThatAreNotTheTaskOpenNothing) {
    GateOverTheMenu();
    const engine::Vec2 one = GateDie(1), two = GateDie(2), three = GateDie(3);
    const double aFrame = 1.0 / 60.0;
    struct Case {
        const char* what;
        std::function<void()> gesture;
    };
    const std::vector<Case> cases = {
        {"each die tapped in turn", [&] { Slide({one}); Slide({two}); Slide({three}); }},
        {"lifted on the second die, then on to the third", [&] { Slide({one, two}); Slide({two, three}); }},
        {"the third die before the second", [&] { Slide({one, three, two, three}); }},
        {"begun on the second die", [&] { Slide({two, one, two, three}); }},
        {"begun beside the first die", [&] { Slide({{one.x + 200, one.y + 200}, one, two, three}); }},
        {"jumps from die to die, one frame each", [&] { Slide({one, two, three}, aFrame); }},
        {"the whole way, lifted before the last die", [&] { Slide({one, two, (two + three) * 0.5f}); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearTrace();
        c.gesture();
        Frames(2);
        EXPECT_TRUE(Of("url").empty());
        EXPECT_TRUE(Active("GatePanel"));
        EXPECT_EQ(Now(), kGateUp);
    }
    // After all that the task itself still passes.
    PassGrownUpsGate();
    EXPECT_EQ(Of("url").size(), 1u);
}

TEST_F(GrownUpsGateTest, RandomTapsAndSwipesForManyMinutesNeverOpenAnAddress) {
    GateOverTheMenu();
    ClearTrace();
    std::mt19937 random(17);
    auto anywhere = [&] {
        std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine::Screen::width()));
        std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine::Screen::height()));
        return engine::Camera::ScreenToCanvas({x(random), y(random)});
    };
    std::uniform_int_distribution<int> pause(0, 20), held(1, 8), kind(0, 9);
    std::uniform_real_distribution<double> swipeSeconds(0.1, 0.8);
    int reopened = 0, onDice = 0;
    const double start = engine::Time::realtime();
    for (int event = 0; event < 6000; ++event) {
        const engine::Vec2 at = anywhere();
        for (int pips = 1; pips <= 3; ++pips) onDice += engine::Length(at - GateDie(pips)) < 95.0f;
        if (kind(random) < 8) {
            input->SetPointer(true, engine::Camera::CanvasToScreen(at));
            Frames(held(random));
            input->SetPointer(false, engine::Camera::CanvasToScreen(at));
            Frames(1);
        } else {
            // One straight swipe at a finger's pace between two random points.
            Slide({at, anywhere()}, swipeSeconds(random));
        }
        Frames(pause(random));
        if (!Active("GatePanel")) {
            // A tap found the close button: the player asks again.
            ++reopened;
            Click("RateButton");
            ASSERT_TRUE(Active("GatePanel"));
        }
    }
    EXPECT_GT(engine::Time::realtime() - start, 600.0) << "fewer minutes than meant";
    EXPECT_GT(onDice, 100) << "the taps hardly ever met a die";
    EXPECT_GT(reopened, 0) << "the close button was never hit";
    EXPECT_TRUE(Of("url").empty());
    EXPECT_FALSE(engine::Prefs::HasKey("IsWeRated"));
    EXPECT_EQ(engine->activeSceneIndex(), 0);
}

}  // namespace
