// The whole program on the game's own content: a scripted player goes from
// the main menu through three hand-offs, and the trace shows the analytics
// events and advertisement calls in the order the game makes them.
#include "GameRun.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

using test::RunGame;

// The first run's intro, privacy panel and consent question, answered.
const std::string kPastTheFirstRunPanels = "set online\nwait 3\nclick OkButton\nclick AcceptButton\n";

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
                               "press WorkShopManager.NextButtonPressed\n"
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
    // The SDK is started once from the main menu (the consent answer comes
    // after it is ready), then keeps one ad of each kind loaded. The menu's
    // own banner request comes before there is a banner, so it shows nothing.
    const std::vector<std::string> expectedStart = {"init ", "load interstitial", "load banner", "load rewarded"};
    ASSERT_GE(ads.size(), expectedStart.size());
    EXPECT_EQ(std::vector<std::string>(ads.begin(), ads.begin() + 4), expectedStart);
    auto count = [&](const std::string& call) { return std::count(ads.begin(), ads.end(), call); };
    EXPECT_EQ(count("init "), 1);
    EXPECT_EQ(count("show banner"), 3);  // each loading screen
    EXPECT_EQ(count("hide banner"), 3);  // each loading screen that leads to a stage
    EXPECT_EQ(count("show interstitial"), 1);
    fs::remove_all(dir);
}

// A script reaches the store only as a grown-up would: by sliding over the
// gate's dice in order. Calling the operations, tapping the dice, the back
// key and a swipe out of turn open nothing.
TEST(GameRunTest, AScriptPassesTheGrownUpsGateOnlyByJoiningTheDice) {
    const fs::path dir = test::TestDataRoot() / "game-run-gate";
    fs::create_directories(dir);
    const auto trace = RunGame(dir, kPastTheFirstRunPanels +
                               "press MainMenuManager.RateUs\n"
                               "tap @GateDie1\n"
                               "tap @GateDie2\n"
                               "tap @GateDie3\n"
                               "back\n"
                               "wait 0.5\n"
                               "press MobAdsNetwork.RateUs\n"
                               "drag @GateDie1 @GateDie3 0.4\n"
                               "up\n"
                               "press GrownUpsGate.Cancel\n"
                               "click RateButton\n"
                               "drag @GateDie1 @GateDie2 0.4\n"
                               "drag @GateDie2 @GateDie3 0.4\n"
                               "up\n"
                               "wait 0.5\n");
    std::vector<std::string> urls;
    bool exitPopUp = false;
    int pauses = 0;  // the gate pauses the game each time it opens
    for (const json& e : trace) {
        if (e["kind"] == "url") urls.push_back(e["url"]);
        if (e["kind"] == "timescale" && e["value"] == 0) ++pauses;
        if (e["kind"] == "log" && e["text"] == "Exit Button Pressed") exitPopUp = true;
    }
    EXPECT_EQ(urls, std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.sunnyblocks.carmakeover"});
    EXPECT_FALSE(exitPopUp) << "the back key that closed the gate opened the exit pop-up";
    EXPECT_EQ(pauses, 3);
    fs::remove_all(dir);
}

}  // namespace
