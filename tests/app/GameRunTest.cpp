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

TEST(GameRunTest, ThreeHandOffsFromTheMainMenu) {
    const fs::path dir = test::TestDataRoot() / "game-run";
    fs::create_directories(dir);
    const auto trace = RunGame(dir,
                               "set online\n"
                               "wait 3\n"
                               "click OkButton\n"
                               "click AcceptButton\n"
                               "click PlayButton\n"  // hand-off 1: to the accident
                               "wait 4.2\n"
                               "wait 5\n"            // the crash, then hand-off 2: to the workshop
                               "wait 4.2\n"
                               "wait 0.6\n"           // the third counted scene start asks for a rating
                               "click LaterButton\n"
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

}  // namespace
