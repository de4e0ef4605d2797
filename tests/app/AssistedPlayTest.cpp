// Assisted play on the game's own content, each run its own process: taps
// at one point of the screen (or at random points) play the whole makeover,
// both mini-games included, back to the main menu, and the same taps with
// the mode off get nowhere; a held finger drives a step, a lifted one
// pauses it and nothing moves on by itself; a drag by hand takes over; the
// stages played by hand end as they do without the assist; and what is for
// a grown-up (the first run's panels, the exit question) is never answered;
// the documented scripts still do what the docs say.
#include "GameRun.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using Strings = std::vector<std::string>;

class AssistedPlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = test::TestDataRoot() /
              ("assisted-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // A fresh data folder for each launch of a test that makes several.
    fs::path Fresh(const std::string& name) const {
        const fs::path d = dir / name;
        fs::remove_all(d);
        fs::create_directories(d);
        return d;
    }
    fs::path dir;
};

// A grown-up answers the first run's privacy panel and consent question.
// The privacy panel read; the gate before the consent question closed (set aside).
const char* const kFirstRunAnswered = "wait 3\nclick OkButton\nclick GateCloseButton\nwait 1\n";

// Taps, one every 0.4 s, at the world points `at` gives, for `seconds`.
template <class Where>
std::string Taps(double seconds, Where at) {
    std::ostringstream out;
    for (double t = 0.0; t < seconds; t += 0.4) {
        const auto [x, y] = at();
        out << "tap " << x << " " << y << "\nwait 0.35\n";
    }
    return out.str();
}

std::string FixedTaps(double seconds) {
    return Taps(seconds, [] { return std::pair{0.0f, 2.0f}; });
}

Strings Scenes(const test::AutoplayRun& run) {
    Strings out;
    for (const json& e : run.Of("scene")) out.push_back(e["name"]);
    return out;
}

Strings Completed(const test::AutoplayRun& run) {
    Strings out;
    for (const json& e : run.Of("analytics")) {
        if (e["key"] == "LevelCompleted") out.push_back(e["value"]);
    }
    return out;
}

std::size_t AssistedSteps(const test::AutoplayRun& run, const std::string& step = "") {
    const auto of = run.Of("autoplay");
    return static_cast<std::size_t>(std::count_if(of.begin(), of.end(), [&](const json& e) {
        return e.value("assisted", false) && (step.empty() || e["step"] == step);
    }));
}

// Whether `wanted` occurs in `scenes` in this order (other scenes between).
bool InOrder(const Strings& scenes, const Strings& wanted) {
    auto at = scenes.begin();
    for (const std::string& w : wanted) {
        at = std::find(at, scenes.end(), w);
        if (at == scenes.end()) return false;
        ++at;
    }
    return true;
}

const Strings kWholeMakeover{"Workshop Scene",      "Wash Scene",  "9. Fruit Cutting Scene", "Wash Scene",
                             "Paint Scene",         "10. Puzzle Scene", "Paint Scene",       "Decoration Scene",
                             "Main Menu"};

void ExpectWholeMakeover(const test::AutoplayRun& run, const std::string& what) {
    ASSERT_EQ(run.code, 0) << what;
    EXPECT_TRUE(InOrder(Scenes(run), kWholeMakeover)) << what;
    const Strings done = Completed(run);
    for (const char* stage : {"WorkShop Scene Completed", "Wash Scene Completed", "Paint Scene Completed",
                              "Decoration Manager Completed"}) {
        EXPECT_NE(std::find(done.begin(), done.end(), stage), done.end()) << what << ": " << stage;
    }
    // Every step the trace shows was the assist's, and no bomb was cut on purpose.
    for (const json& e : run.Of("autoplay")) EXPECT_TRUE(e.value("assisted", false)) << what << ": " << e.dump();
    for (const json& e : run.Of("audio")) EXPECT_NE(e["name"], "Bomb Sound") << what;
}

TEST_F(AssistedPlayTest, TapsAtOneFixedPointPlayTheWholeMakeoverAndWithTheModeOffGetNowhere) {
    const std::string script = std::string(kFirstRunAnswered) + FixedTaps(260.0);
    const test::AutoplayRun on = test::LaunchGame(Fresh("on"), "--assisted", script);
    ExpectWholeMakeover(on, "assisted");
    EXPECT_GT(AssistedSteps(on, "scrub"), 0u);

    const test::AutoplayRun off = test::LaunchGame(Fresh("off"), "", script);
    ASSERT_EQ(off.code, 0);
    EXPECT_EQ(Scenes(off), Strings{"Main Menu"});
    EXPECT_EQ(AssistedSteps(off), 0u);
}

TEST_F(AssistedPlayTest, TapsAtRandomPointsOfThePlayAreaPlayTheWholeMakeover) {
    // The middle of the screen: its corners hold the game's own buttons (the
    // exit, the settings), which a tap operates as it always does.
    for (unsigned seed : {1u, 2u, 3u}) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> x(-5.5f, 5.5f), y(-3.0f, 3.0f);
        const std::string script = std::string(kFirstRunAnswered) + Taps(320.0, [&] { return std::pair{x(random), y(random)}; });
        ExpectWholeMakeover(test::LaunchGame(Fresh("seed" + std::to_string(seed)), "--assisted", script),
                            "seed " + std::to_string(seed));
    }
}

TEST_F(AssistedPlayTest, AHeldFingerDrivesTheStepALiftedOnePausesItAndADragTakesOver) {
    // The workshop: taps until the welder works the seam, then a hold (it
    // keeps working), a lift (it pauses, is let go and goes home), a still
    // touch (it works again) and a drag by hand (the touch is the child's).
    const std::string script = FixedTaps(29.0) +
                               "down 0 2\nhold 2\nup\nwait 3\n"
                               "dump WorkshopManager.welder\nwait 20\ndump WorkshopManager.welder\n"
                               "down 0 2\nhold 0.4\ndrag 0 2 4 -2 0.3\nhold 0.5\nup\nwait 1\n";
    const test::AutoplayRun run = test::LaunchGame(dir, "--assisted --scene 3", script);
    ASSERT_EQ(run.code, 0);
    Strings steps;
    for (const json& e : run.Of("autoplay")) steps.push_back(e["step"].get<std::string>() + " " + e["target"].get<std::string>());
    const auto welder = std::find(steps.begin(), steps.end(), "scrub Welder");
    ASSERT_NE(welder, steps.end());
    EXPECT_EQ(Strings(welder, steps.end()), (Strings{"scrub Welder", "pause Welder", "scrub Welder", "hand Welder"}));
    // While the finger is up nothing moves on: the welder stays where it went.
    const auto dumps = run.Of("dump");
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_EQ(dumps[0]["position"], dumps[1]["position"]);
    EXPECT_TRUE(Completed(run).empty());
}

TEST_F(AssistedPlayTest, TheStagesPlayedByHandEndAsTheyDoWithoutTheAssist) {
    struct Play {
        const char* script;
        const char* scene;
    };
    const Play plays[] = {{"workshop_play.txt", "3"}, {"wash_bay.txt", "4"},   {"paint_booth.txt", "5"},
                          {"decorate_car.txt", "6"},  {"puzzle_from_stage.txt", "5"}};
    for (const Play& p : plays) {
        const std::string options = std::string("--scene ") + p.scene + " --script " +
                                    (fs::path(GAME_SCRIPTS_DIR) / p.script).string();
        const test::AutoplayRun plain = test::LaunchGame(Fresh("plain"), options);
        const test::AutoplayRun assisted = test::LaunchGame(Fresh("assisted"), options + " --assisted");
        ASSERT_EQ(assisted.code, 0) << p.script;
        EXPECT_EQ(Scenes(assisted), Scenes(plain)) << p.script;
        EXPECT_EQ(Completed(assisted), Completed(plain)) << p.script;
        EXPECT_EQ(AssistedSteps(assisted), 0u) << p.script;
    }
}

TEST_F(AssistedPlayTest, WhatIsForAGrownUpIsNeverAnswered) {
    struct Case {
        const char* what;
        std::string script;
        const char* stillShown;
    };
    const Case cases[] = {
        // The first run's privacy panel, with the consent question behind it.
        {"first run", "wait 3\n" + FixedTaps(8.0), "PolicyPanel"},
        // The exit question on a later run's main menu: neither stay nor leave.
        {"exit question", std::string(kFirstRunAnswered) + "back\n" + FixedTaps(8.0), "ExitPopBg"},
    };
    for (const Case& c : cases) {
        const test::AutoplayRun run =
            test::LaunchGame(Fresh("case"), "--assisted", c.script + "dump " + c.stillShown + "\n");
        ASSERT_EQ(run.code, 0) << c.what;
        EXPECT_EQ(Scenes(run), Strings{"Main Menu"}) << c.what;
        EXPECT_TRUE(run.Of("quit").empty()) << c.what;
        EXPECT_EQ(AssistedSteps(run), 0u) << c.what;
        const auto dumps = run.Of("dump");
        ASSERT_EQ(dumps.size(), 1u) << c.what;
        EXPECT_TRUE(dumps[0]["active"].get<bool>()) << c.what;
    }
}

TEST_F(AssistedPlayTest, TheDocumentedScriptsSwitchItOnAndPlayTheWorkshopByTouchesAtOneSpot) {
    const fs::path scripts = GAME_SCRIPTS_DIR;
    const fs::path corner = Fresh("corner");
    const test::AutoplayRun switched =
        test::LaunchGame(corner, "--script " + (scripts / "assisted_corner.txt").string());
    ASSERT_EQ(switched.code, 0);
    std::ifstream in(corner / "data" / "prefs.json");
    const json store = json::parse(in);
    EXPECT_EQ(store["AssistedPlay"], 1);
    EXPECT_EQ(store["ConsentSet"], 1);

    const test::AutoplayRun workshop = test::LaunchGame(
        Fresh("workshop"), "--assisted --scene 3 --script " + (scripts / "assisted_workshop.txt").string());
    ASSERT_EQ(workshop.code, 0);
    Strings steps;
    for (const json& e : workshop.Of("autoplay")) steps.push_back(e["step"].get<std::string>() + " " + e["target"].get<std::string>());
    EXPECT_EQ(steps, (Strings{"tap Handle", "tap DamagedTyre", "drag Grinder", "drag front new", "drag new tyre",
                              "scrub Welder", "pause Welder", "scrub Welder", "drag New Door", "tap SecondHandle"}));
}

// The fruit game's game-over card waits shrunk to nothing at the screen's
// middle: it must not take the touches there, or assisted taps at the very
// middle would reach the card instead of the fruit.
TEST_F(AssistedPlayTest, TapsAtTheScreensMiddleCutFruitPastTheShrunkGameOverCard) {
    const test::AutoplayRun run =
        test::LaunchGame(dir, "--assisted --scene \"9. Fruit Cutting Scene\"", Taps(12.0, [] { return std::pair{0.0f, 0.0f}; }));
    ASSERT_EQ(run.code, 0);
    std::size_t cuts = 0;
    for (const json& e : run.Of("audio")) cuts += e["op"] == "play" && e["name"] == "cutSound" ? 1 : 0;
    EXPECT_GE(cuts, 3u) << "taps at (0, 0) cut no fruit";
}

}  // namespace
