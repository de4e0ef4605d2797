// The whole program on the game's own content: a scripted player goes from
// the main menu through three hand-offs, and the trace shows the analytics
// events and advertisement calls in the order the game makes them.
#include "GameRun.h"
#include "support/GateReader.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test::RunGame;

// The first run's intro and privacy panel; the gate before the consent
// question is closed, which sets the question aside (plain ads).
const std::string kPastTheFirstRunPanels = "set online\nwait 3\nclick OkButton\nclick GateCloseButton\nwait 1\n";

TEST(GameRunTest, ThreeHandOffsFromTheMainMenu) {
    const fs::path dir = test::TestDataRoot() / "game-run";
    fs::create_directories(dir);
    const auto trace = RunGame(dir, kPastTheFirstRunPanels +
                               "click PlayButton\n"  // hand-off 1: to the accident
                               "wait 4.2\n"
                               "wait 5\n"            // the crash, then hand-off 2: to the workshop
                               "wait 4.2\n"
                               // hand-off 3 (the third loading screen): the workshop's Next button
                               // as the end of its repairs calls it
                               "press WorkshopManager.NextButtonPressed\n"
                               "wait 4.2\n");
    std::vector<std::string> analytics, ads, scenes;
    for (const json& e : trace) {
        if (e["kind"] == "analytics") {
            analytics.push_back(e["name"].get<std::string>() + "/" + e["key"].get<std::string>() + "/" +
                                e["value"].get<std::string>());
        } else if (e["kind"] == "ad" && e["op"] != "loaded") {
            ads.push_back(e["op"].get<std::string>() + " " + e["format"].get<std::string>());
        } else if (e["kind"] == "scene") {
            scenes.push_back(e["name"].get<std::string>());
        }
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main Menu", "Loading Scene", "Accident Scene", "Loading Scene",
                                                "Workshop Scene", "Loading Scene", "Wash Scene"}));
    EXPECT_EQ(analytics, (std::vector<std::string>{
                             "MainMenu/EnterInGame/First Time Enter in Game",
                             "MainMenu/Banner/None",
                             "MainMenu/PlayButtonClicked/MainMenuPlayButton",
                             "Loading/Banner/None",
                             "GamePlay/GamePlayStartWithLevel/Accident Scene Started",
                             "GamePlay/LevelCompleted/Accident Scene Completed",
                             "Loading/Banner/None",
                             "GamePlay/GamePlayStartWithLevel/WorkShop Scene Started",
                             "GamePlay/LevelCompleted/WorkShop Scene Completed",
                             "Loading/Banner/None",
                             "Loading/Interstitial/None",
                             "GamePlay/GamePlayStartWithLevel/Wash Scene Started",
                         }));
    // The SDK is started once from the main menu, once the consent question
    // is set aside, then keeps one ad of each kind loaded. The menu's
    // own banner request comes before there is a banner, so it shows nothing;
    // each loading screen shows it and each stage hides it.
    const std::vector<std::string> expectedStart = {"init ", "load interstitial", "load banner", "load rewarded",
                                                    "show banner"};
    ASSERT_GE(ads.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(ads.begin(), ads.begin() + 5), expectedStart);
    auto count = [&](const std::string& call) { return std::count(ads.begin(), ads.end(), call); };
    EXPECT_EQ(count("init "), 1);
    EXPECT_EQ(count("show banner"), 3);  // each loading screen
    EXPECT_EQ(count("hide banner"), 3);  // each stage it leads to
    EXPECT_EQ(count("show interstitial"), 1);
    fs::remove_all(dir);
}

// A script reaches the store only as a grown-up would: by reading the
// gate's task in the trace and typing its answer. Runs with the same seed
// ask the same tasks, so a first run reads them and a second one answers.
// Calling the operations, random keys, the back key and the close
// operation open nothing.
TEST(GameRunTest, AScriptPassesTheGrownUpsGateOnlyByReadingTheTask) {
    const fs::path dir = test::TestDataRoot() / "game-run-gate";
    const std::string asking = kPastTheFirstRunPanels +
                               "press MainMenuManager.RateUs\n"
                               "tap 0 0\n"
                               "back\n"
                               "wait 0.5\n"
                               "press AdsManager.RateUs\n"
                               "click GateKey1\nclick GateKey1\nclick GateKey1\n"
                               "click GateKey1\nclick GateKey1\nclick GateKey1\n"
                               "press GrownUpsGate.Cancel\n"
                               "click RateButton\n";
    // Each run its own process on an empty data folder, as a launch on a new phone.
    auto run = [&](const std::string& script) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const test::AutoplayRun launch = test::LaunchGame(dir, "--seed 4", script);
        EXPECT_EQ(launch.code, 0);
        return launch.trace;
    };
    struct Seen {
        std::vector<std::string> urls, gate;  // gate: "op: task"
        std::string lastTask;
        bool exitPopUp = false;
        int pauses = 0;  // the gate pauses the game each time it opens
    };
    auto look = [](const std::vector<json>& trace) {
        Seen seen;
        for (const json& e : trace) {
            if (e["kind"] == "url") seen.urls.push_back(e["url"]);
            if (e["kind"] == "timescale" && e["value"] == 0) ++seen.pauses;
            if (e["kind"] == "log" && e["text"] == "Exit Button Pressed") seen.exitPopUp = true;
            if (e["kind"] == "gate") {
                seen.gate.push_back(e["op"].get<std::string>() + (e.contains("task") ? ": " + e["task"].get<std::string>() : ""));
                if (e.contains("task")) seen.lastTask = e["task"];
            }
        }
        return seen;
    };

    const Seen first = look(run(asking));
    // The first two: the gate before the consent question, closed.
    ASSERT_EQ(first.gate.size(), 8u);
    EXPECT_EQ(first.gate[1], "cancel");
    EXPECT_EQ(first.gate[3], "cancel");
    EXPECT_EQ(first.gate[5].substr(0, 6), "fail: ");
    EXPECT_EQ(first.gate[6], "cancel");
    EXPECT_TRUE(first.urls.empty());
    EXPECT_FALSE(first.exitPopUp) << "the back key that closed the gate opened the exit pop-up";
    EXPECT_EQ(first.pauses, 4);

    const std::string answer = test::AnswerGateTask(first.lastTask);
    ASSERT_EQ(answer.size(), 6u) << first.lastTask;
    std::string typing;
    for (const char digit : answer) typing += std::string("click GateKey") + digit + "\n";
    const Seen second = look(run(asking + typing + "wait 0.5\n"));
    EXPECT_EQ(std::vector<std::string>(second.gate.begin(), second.gate.begin() + 8), first.gate) << "another task";
    EXPECT_EQ(second.gate.back(), "pass");
    EXPECT_EQ(second.urls, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover"});
    fs::remove_all(dir);
}

// The page on the headless runner shows how a script passes the gate: its
// first part, run alone, deals the task its comment quotes, and the whole
// of it opens the store page.
TEST(GameRunTest, TheDocumentedWayPastTheGateWorksAsShown) {
    std::ifstream page(fs::path(GAME_CONTENT_DIR).parent_path() / "docs" / "headless.md");
    ASSERT_TRUE(page.good());
    const std::string text((std::istreambuf_iterator<char>(page)), std::istreambuf_iterator<char>());
    const std::size_t at = text.find("Run once to read the task");
    ASSERT_NE(at, std::string::npos);
    const std::size_t open = text.find("```\n", at) + 4, close = text.find("```", open);
    const std::string whole = text.substr(open, close - open);
    const std::size_t cut = whole.find("# the first run");
    ASSERT_NE(cut, std::string::npos);
    const std::size_t quoted = whole.find("\"task\":\"", cut) + 8;
    const std::string task = whole.substr(quoted, whole.find('"', quoted) - quoted);

    const fs::path dir = test::TestDataRoot() / "game-run-gate-doc";
    auto run = [&](const std::string& script) {
        fs::remove_all(dir);
        fs::create_directories(dir);
        const test::AutoplayRun launch = test::LaunchGame(dir, "", script);
        EXPECT_EQ(launch.code, 0);
        return launch;
    };
    const auto first = run(whole.substr(0, cut)).Of("gate");
    // The gate before the consent question (opened, closed), then the rate button's.
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1]["op"], "cancel");
    EXPECT_EQ(first[2]["task"], task);
    const auto wholeRun = run(whole);
    EXPECT_EQ(wholeRun.Of("gate").back()["op"], "pass");
    EXPECT_EQ(wholeRun.Of("url").size(), 1u);
    fs::remove_all(dir);
}

}  // namespace
