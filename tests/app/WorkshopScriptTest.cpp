// The workshop's playthrough script (docs/scripts/workshop_play.txt,
// the one that takes the documented screenshots) played headless by touch:
// from the workshop's first frame to the hand-off to the wash bay.
#include "GameRun.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

TEST(WorkshopScriptTest, TheWholeWorkshopIsPlayedByTouchToTheWashBay) {
    const fs::path dir = test::TestDataRoot() / "workshop-script";
    fs::create_directories(dir);
    // The same script without its screenshots (those belong to offscreen runs).
    std::ifstream original(std::string(GAME_SCRIPTS_DIR) + "/workshop_play.txt");
    ASSERT_TRUE(original.good());
    std::string script;
    int touches = 0;
    for (std::string line; std::getline(original, line);) {
        if (line.rfind("screenshot", 0) == 0) continue;
        if (line.rfind("tap", 0) == 0 || line.rfind("drag", 0) == 0 || line.rfind("click", 0) == 0) ++touches;
        script += line + "\n";
    }
    EXPECT_GE(touches, 9) << "handle, wheel, five drags, second handle, next";
    const std::vector<json> trace = test::RunGame(dir, script, "3");

    std::vector<std::string> scenes, analytics, sounds;
    for (const json& e : trace) {
        if (e["kind"] == "scene") scenes.push_back(e["name"]);
        if (e["kind"] == "analytics" && e["name"] == "GamePlay") analytics.push_back(e["value"]);
        if (e["kind"] == "audio" && e["op"] == "play" && e["name"] != "Click") sounds.push_back(e["name"]);
    }
    EXPECT_EQ(scenes, (std::vector<std::string>{"Main Menu", "Workshop Scene", "Loading Scene", "Wash Scene"}));
    EXPECT_EQ(analytics, (std::vector<std::string>{"WorkShop Scene Started", "WorkShop Scene Completed",
                                                   "Wash Scene Started"}));
    // Every step's own sound, in the order the steps come.
    const std::vector<std::string> steps = {
        "carJack", "Tasl Complete",                                 // lifted
        "Wheel", "Tasl Complete",                                   // the wheel off
        "Iron Cutter", "Tasl Complete", "Wheel",                    // the cut
        "Tasl Complete", "Wheel",                                   // the new front
        "Tasl Complete", "Wheel",                                   // the new tyre
        "Welding", "Tasl Complete",                                 // welded
        "Tasl Complete", "Wheel",                                   // the new door
        "carJack", "Tasl Complete", "Scene Completion",             // lowered, the jack gone
    };
    ASSERT_GE(sounds.size(), steps.size());
    EXPECT_EQ(std::vector<std::string>(sounds.begin() + 1, sounds.begin() + 1 + static_cast<long>(steps.size())), steps)
        << "after the menu's music";
}

}  // namespace
