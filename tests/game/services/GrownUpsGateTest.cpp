// The grown-ups' gate on the real scenes: each control that opens an address
// does its usual steps only once the task read from the trace is typed; a
// wrong answer deals a new task; a cancelled gate leaves everything as
// before; random taps and swipes, a long run and a thousand short seeded
// ones, never open anything.
#include "game/audio/SettingsPanel.h"
#include "game/flow/GameFixture.h"
#include "game/flow/GameManager.h"
#include "game/services/AdsManager.h"
#include "game/services/GrownUpsGate.h"
#include "platform/base/Random.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/Text.h"
#include "platform/input/Button.h"
#include "platform/sound/AudioListener.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "support/GateReader.h"

#include <algorithm>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

using test::AnswerGateTask;
using test::GameTest;

namespace {

const std::string kStorePage = "https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover";
const std::string kStoreLink = "market://details?id=com.sunnyblocks.carmakeover";

struct State {
    float scale, volume;
    bool inputBlocked, backKeyOpensExit;
    friend bool operator==(const State&, const State&) = default;
};

std::ostream& operator<<(std::ostream& out, const State& s) {
    return out << "{scale " << s.scale << ", volume " << s.volume << ", inputBlocked " << s.inputBlocked << ", backKeyOpensExit "
               << s.backKeyOpensExit << "}";
}

State Now() {
    return {engine::Time::timeScale(), engine::AudioListener::volume(), SettingsPanel::inputBlocked, GameManager::backKeyOpensExit};
}

const State kGateUp{0, 0, true, false};

class GrownUpsGateTest : public GameTest {
protected:
    // A later run's main menu with its intro over, never rated (the cases
    // of a table share one data folder).
    void Menu() {
        Launch();
        Seconds(3.0);
        if (Active("PolicyPanel")) AnswerTheFirstRunQuestions();
        engine::Prefs::DeleteKey("IsWeRated");
        Launch();
        Seconds(3.0);
        ClearTrace();  // the first run's gate is not the one under test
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
    engine::CanvasRect KeyAt(int digit) const {
        return Object("GateKey" + std::to_string(digit))->GetComponent<engine::Button>()->touchRect();
    }
    void AskThroughTheAdsManager() { engine::Engine::CallMethod(*AdsManager::instance, "RateUs"); }

    // What the player's tap did that reaches beyond the screen, in order:
    // sounds started (but the gate's own), stored keys, analytics events, addresses opened.
    std::vector<std::string> Effects() const {
        std::vector<std::string> out;
        for (const auto& e : trace()) {
            const std::string kind = e["kind"];
            // The gate's own call for a grown-up as it opens is not the control's doing.
            if (kind == "audio" && e["op"] == "play" && e["name"] != "Grown Up") {
                out.push_back("sound " + e["name"].get<std::string>());
            }
            if (kind == "prefs") out.push_back("store " + e["key"].get<std::string>() + "=" + e["value"].dump());
            if (kind == "analytics") out.push_back("event " + e["name"].get<std::string>() + "/" + e["key"].get<std::string>());
            if (kind == "url") out.push_back("open " + e["url"].get<std::string>());
        }
        return out;
    }
};

TEST_F(GrownUpsGateTest, EachControlDoesItsStepsOnlyOnceTheTaskIsAnswered) {
    struct Case {
        const char* control;
        std::function<void()> reach;
        std::function<void()> ask;
        const char* tapBehind;  // a button under the gate that must not answer (a key may take the tap)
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
        TypeOnGate(AnswerGateTask(GateTaskInTrace()).substr(0, 4));  // two thirds typed
        if (c.backKey) {
            // Held for a while: the key that closes the gate does not open the exit pop-up.
            input->SetBackKey(true);
            Frames(5);
            input->SetBackKey(false);
            Frames(2);
        } else {
            Click("GateCloseButton");
        }
        EXPECT_FALSE(Active("GatePanel"));
        EXPECT_EQ(Now(), before);
        EXPECT_TRUE(Effects().empty()) << Effects().front();
        EXPECT_FALSE(engine::Prefs::HasKey("IsWeRated"));
        EXPECT_FALSE(Active("ExitPopBg"));
        EXPECT_EQ(Active("RateUsPopUp"), c.underRateUs);

        // Asked again, the gate deals a new task and starts from an empty entry.
        const std::string before_task = GateTaskInTrace();
        Click(c.underRateUs ? "RateNowButton" : "RateButton");
        EXPECT_NE(GateTaskInTrace(), before_task);
        EXPECT_EQ(Of("gate").back()["op"], "open");
        PassGrownUpsGate();
        EXPECT_EQ(Of("url").size(), 1u);
    }
}

TEST_F(GrownUpsGateTest, AWrongAnswerDealsANewTaskAndGivesNothingAway) {
    GateOverTheMenu();
    const auto* entry = Object("GateEntry")->GetComponent<engine::Text>();
    const auto* shown = Object("GateTask")->GetComponent<engine::Text>();
    struct Case {
        const char* what;
        std::function<std::string(const std::string& right)> wrong;
    };
    const std::vector<Case> cases = {
        {"the last digit off by one", [](const std::string& right) {
             std::string w = right;
             w.back() = static_cast<char>('0' + (w.back() - '0' + 1) % 10);
             return w;
         }},
        {"the numbers in another order", [](const std::string& right) { return right.substr(2) + right.substr(0, 2); }},
        {"six times the same key", [](const std::string& right) { return std::string(6, right[0] == '5' ? '4' : '5'); }},
    };
    std::string lastRight;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string task = GateTaskInTrace();
        EXPECT_EQ(shown->text, task);
        const std::string right = AnswerGateTask(task);
        ASSERT_EQ(right.size(), 6u) << task;
        const std::string wrong = c.wrong(right);
        ASSERT_NE(wrong, right);
        ClearTrace();
        TypeOnGate(wrong.substr(0, 3));
        EXPECT_EQ(entry->text, wrong.substr(0, 2) + "  " + wrong.substr(2, 1) + "-  --");
        TypeOnGate(wrong.substr(3));
        // Still shut, a new task in words, the entry empty again, no sound or mark of any kind.
        EXPECT_TRUE(Active("GatePanel"));
        EXPECT_EQ(Now(), kGateUp);
        ASSERT_EQ(Of("gate").size(), 1u);
        EXPECT_EQ(Of("gate")[0]["op"], "fail");
        EXPECT_NE(GateTaskInTrace(), task);
        EXPECT_EQ(shown->text, GateTaskInTrace());
        EXPECT_EQ(entry->text, "--  --  --");
        EXPECT_TRUE(Effects().empty()) << Effects().front();
        lastRight = right;
    }
    // The new task is the one that counts: the answer to the one before opens nothing.
    ASSERT_NE(AnswerGateTask(GateTaskInTrace()), lastRight);
    ClearTrace();
    TypeOnGate(lastRight);
    EXPECT_TRUE(Of("url").empty());
    ASSERT_EQ(Of("gate").size(), 1u);
    EXPECT_EQ(Of("gate")[0]["op"], "fail");
    PassGrownUpsGate();
    EXPECT_EQ(Of("url").size(), 1u);
    EXPECT_EQ(Of("gate").back()["op"], "pass");
}

TEST_F(GrownUpsGateTest, EachOpeningAsksSomethingElseInWordsAlone) {
    GateOverTheMenu();
    std::set<std::string> tasks;
    int products = 0;
    for (int opening = 0; opening < 40; ++opening) {
        const std::string task = GateTaskInTrace();
        SCOPED_TRACE(task);
        EXPECT_EQ(task.find_first_of("0123456789"), std::string::npos) << "a child could copy the digits";
        EXPECT_EQ(AnswerGateTask(task).size(), 6u);
        EXPECT_TRUE(tasks.insert(task).second) << "asked twice";
        products += task.find(" times ") != std::string::npos;
        Click("GateCloseButton");
        Click("RateButton");
    }
    EXPECT_GT(products, 5);
    EXPECT_LT(products, 35);
    // The fetch-a-grown-up sound each time, heard over the silenced listener.
    const std::vector<std::string> sounds = SoundsPlayed();
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "Grown Up"), 41);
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
    int reopened = 0, onKeys = 0;
    const double start = engine::Time::realtime();
    for (int event = 0; event < 6000; ++event) {
        const engine::Vec2 at = anywhere();
        for (int digit = 0; digit <= 9; ++digit) onKeys += KeyAt(digit).Contains(at);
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
    EXPECT_GT(onKeys, 300) << "the taps hardly ever met a key";
    EXPECT_GT(reopened, 0) << "the close button was never hit";
    EXPECT_TRUE(Of("url").empty());
    EXPECT_FALSE(engine::Prefs::HasKey("IsWeRated"));
    EXPECT_EQ(engine->activeSceneIndex(), 0);
}

// A thousand children, each with a seed of their own: a new task, then taps
// and short swipes, most of them on the gate's card where the keys are.
TEST_F(GrownUpsGateTest, AThousandSeedsOfRandomTapsAndSwipesNeverPass) {
    GateOverTheMenu();
    ClearTrace();
    const engine::CanvasRect card = Object("GateBoard")->GetComponent<engine::Image>()->canvasRect();
    int reopened = 0, keysHit = 0;
    for (int seed = 1; seed <= 1000; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        engine::Engine::CallMethod(*GrownUpsGate::instance, "Cancel");
        Click("RateButton");
        ASSERT_TRUE(Active("GatePanel"));
        std::mt19937 random(static_cast<std::uint32_t>(seed));
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        auto somewhere = [&] {
            if (unit(random) < 0.3f) {
                return engine::Camera::ScreenToCanvas({unit(random) * static_cast<float>(engine::Screen::width()),
                                                       unit(random) * static_cast<float>(engine::Screen::height())});
            }
            return engine::Vec2{card.center.x + (unit(random) - 0.5f) * card.size.x,
                                card.center.y + (unit(random) - 0.5f) * card.size.y};
        };
        for (int event = 0; event < 40; ++event) {
            const engine::Vec2 at = somewhere();
            for (int digit = 0; digit <= 9; ++digit) keysHit += KeyAt(digit).Contains(at);
            if (unit(random) < 0.8f) {
                input->SetPointer(true, engine::Camera::CanvasToScreen(at));
                Frames(1);
                input->SetPointer(false, engine::Camera::CanvasToScreen(at));
                Frames(1);
            } else {
                Slide({at, somewhere()}, 0.05);
            }
            if (!Active("GatePanel")) {
                ++reopened;  // the close button: asked again
                Click("RateButton");
            }
        }
    }
    int wrongAnswers = 0;
    for (const auto& e : Of("gate")) {
        EXPECT_NE(e["op"], "pass");
        wrongAnswers += e["op"] == "fail";
    }
    EXPECT_GT(keysHit, 6000) << "the taps hardly ever met a key";
    EXPECT_GT(wrongAnswers, 500) << "the children hardly ever typed six digits";
    EXPECT_GT(reopened, 0) << "the close button was never hit";
    EXPECT_TRUE(Of("url").empty());
    EXPECT_EQ(engine->activeSceneIndex(), 0);
}

}  // namespace
