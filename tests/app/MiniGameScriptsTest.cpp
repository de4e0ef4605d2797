// The kept scripts that play each mini-game by touch: opened from a stage's
// drop-down menu, won, and back in the stage, with no loading screen on the
// way in or out.
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// What one run left in its trace, each list in the order of the events. scenes and resumed grow
// together, so resumed[i] tells of scenes[i]; sounds keeps repeats, which count relies on.
struct Played {
    std::vector<std::string> scenes, sounds, analytics, errors;
    std::vector<bool> resumed;  // per scene event: the scene came back rather than loaded afresh
    int count(const std::string& sound) const { return static_cast<int>(std::count(sounds.begin(), sounds.end(), sound)); }
};

// Runs the program on a kept script, in a process of its own as a person would.
Played RunScript(const std::string& name, const std::string& stage) {
    const fs::path dir = test::TestDataRoot() / ("script-" + name);
    fs::create_directories(dir);
    // Each value is quoted because stage names such as Wash Scene hold a space. The program's
    // error output joins its normal output in out.txt, which needs 2>&1 to stand after the
    // redirection.
    const std::string command = std::string("\"") + CARMAKEOVER_BIN + "\" --headless --scene \"" + stage + "\" --script \"" +
                                GAME_SCRIPTS_DIR + "/" + name + "\" --trace \"" + (dir / "trace.jsonl").string() +
                                "\" --data-dir \"" + (dir / "data").string() + "\" --content \"" + GAME_CONTENT_DIR +
                                "\" > \"" + (dir / "out.txt").string() + "\" 2>&1";
    // A fatal ASSERT cannot be used in a function that returns a value, so a failed run is noted
    // here and its trace is still read.
    EXPECT_EQ(std::system(command.c_str()), 0) << name;
    Played p;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) {
        const json e = json::parse(line);
        if (e["kind"] == "scene") {
            p.scenes.push_back(e["name"]);
            // An event without the field counts as a fresh load.
            p.resumed.push_back(e.value("resumed", false));
        }
        if (e["kind"] == "audio" && e["op"] == "play") p.sounds.push_back(e["name"]);
        // Key and value become one string, such as GamePlayStartWithLevel/Wash Scene Started, so a
        // test compares both at once.
        if (e["kind"] == "analytics") p.analytics.push_back(e["key"].get<std::string>() + "/" + e["value"].get<std::string>());
        if (e["kind"] == "log" && e["level"] == "error") p.errors.push_back(e["text"]);
    }
    fs::remove_all(dir);
    return p;
}

TEST(MiniGameScriptsTest, FruitCuttingIsWonByTouchAndReturnsToTheStage) {
    const Played p = RunScript("fruit_from_stage.txt", "Wash Scene");
    EXPECT_EQ(p.scenes, (std::vector<std::string>{"Main Menu", "Wash Scene", "9. Fruit Cutting Scene", "Wash Scene"}));
    // The cuts have only a lower bound, while a single bomb sound or a second cheer fails the
    // test.
    EXPECT_GE(p.count("cutSound"), 10);
    EXPECT_EQ(p.count("Bomb Sound"), 0);
    EXPECT_EQ(p.count("Tasl Complete"), 1) << "the full bar's cheer";
    EXPECT_EQ(p.resumed, (std::vector<bool>{false, false, false, true})) << "the stage comes back as it was left";
    EXPECT_EQ(p.analytics, (std::vector<std::string>{"GamePlayStartWithLevel/Wash Scene Started"}))
        << "the stage reports its start once; the mini-game trip itself reports nothing";
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(p.errors.empty()) << p.errors.front();
}

TEST(MiniGameScriptsTest, TheJigsawIsPutTogetherByTouchAndReturnsToTheStage) {
    const Played p = RunScript("puzzle_from_stage.txt", "Paint Scene");
    EXPECT_EQ(p.scenes, (std::vector<std::string>{"Main Menu", "Paint Scene", "10. Puzzle Scene", "Paint Scene"}));
    // Placements and cheers have to agree: 12 pieces / 4 to a tray = 3 cheers.
    EXPECT_EQ(p.count("Placement"), 12);
    EXPECT_EQ(p.count("Tasl Complete"), 3) << "one for each tray of four";
    EXPECT_EQ(p.resumed, (std::vector<bool>{false, false, false, true}));
    // Here the mini-game reports its start too, and coming back adds no second report for the
    // stage.
    EXPECT_EQ(p.analytics, (std::vector<std::string>{"GamePlayStartWithLevel/Paint Scene Started",
                                                     "GamePlayStartWithLevel/Puzzle Scene Started"}));
    EXPECT_TRUE(p.errors.empty()) << p.errors.front();
}

}  // namespace
