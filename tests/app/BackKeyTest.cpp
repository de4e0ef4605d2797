// The back key (Escape, Android's back) in each place, played by the
// headless runner's `back`: on the main menu it asks whether to leave; in a
// makeover stage with nothing open it opens the settings panel (the game
// pauses) and a second press closes it; in a mini-game it goes back to the
// stage as the game's back button does.
#include "app/GameRun.h"
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Seen {
    std::vector<bool> shown;            // the dumped object's `active`, one a dump
    std::vector<double> timescales;     // every change of the game time's scale
    std::vector<std::string> scenes;    // scene events, "(resumed)" after a stage that came back
    std::vector<std::string> errors;
    bool quit = false;
};

Seen Play(const std::string& name, const std::string& script, const std::string& scene) {
    const fs::path dir = test::TestDataRoot() / ("back-key-" + name);
    fs::remove_all(dir);
    fs::create_directories(dir);
    Seen seen;
    for (const json& e : test::RunGame(dir, script, scene)) {
        if (e["kind"] == "dump") seen.shown.push_back(e["active"].get<bool>());
        if (e["kind"] == "timescale") seen.timescales.push_back(e["value"].get<double>());
        if (e["kind"] == "scene") seen.scenes.push_back(e["name"].get<std::string>() + (e.value("resumed", false) ? " (resumed)" : ""));
        if (e["kind"] == "log" && e["level"] == "error") seen.errors.push_back(e["text"]);
        if (e["kind"] == "quit") seen.quit = true;
    }
    fs::remove_all(dir);
    return seen;
}

// Press, look, press again, look: the panel (or the question) that the key opens and closes.
constexpr const char* kTwoPresses =
    "until SettingsButton 60\n"
    "dump SettingsPanel\n"
    "back\nframes 2\ndump SettingsPanel\n"
    "wait 1\n"
    "back\nframes 2\ndump SettingsPanel\n";

}  // namespace

TEST(BackKeyTest, InAStageItOpensTheSettingsPanelAndASecondPressClosesIt) {
    for (const char* stage : {"2", "3", "4", "5", "6"}) {
        SCOPED_TRACE(std::string("scene ") + stage);
        const Seen seen = Play(std::string("stage-") + stage, kTwoPresses, stage);
        EXPECT_EQ(seen.shown, (std::vector<bool>{false, true, false})) << "shut, open, shut";
        // The panel is the pause: game time stands still while it is open.
        ASSERT_GE(seen.timescales.size(), 2u);
        EXPECT_EQ(seen.timescales[seen.timescales.size() - 2], 0.0);
        EXPECT_EQ(seen.timescales.back(), 1.0);
        EXPECT_FALSE(seen.quit);
        EXPECT_TRUE(seen.errors.empty()) << seen.errors.front();
    }
}

TEST(BackKeyTest, TheSettingsPanelItOpensLeavesForTheMainMenuByHome) {
    const Seen seen = Play("home", "until SettingsButton 60\nback\nframes 2\nclick HomeButton\nwait 6\n", "3");
    ASSERT_FALSE(seen.scenes.empty());
    EXPECT_EQ(seen.scenes.back(), "Main Menu");
}

TEST(BackKeyTest, InAMiniGameItGoesBackToTheStageAsTheBackButtonDoes) {
    const struct {
        const char* stage;
        const char* option;
        const char* game;
    } cases[] = {
        {"Wash Scene", "FruitOption", "9. Fruit Cutting Scene"},
        {"Paint Scene", "PuzzleOption", "10. Puzzle Scene"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.game);
        const std::string script = std::string("until MiniGameButton 60\nclick MiniGameButton\nuntil ") + c.option +
                                   "\nclick " + c.option + "\nuntil BackButton 60\nback\nwait 4\n";
        const Seen seen = Play(c.option, script, c.stage);
        EXPECT_EQ(seen.scenes, (std::vector<std::string>{"Main Menu", c.stage, c.game, std::string(c.stage) + " (resumed)"}));
        EXPECT_TRUE(seen.errors.empty()) << seen.errors.front();
    }
}

TEST(BackKeyTest, OnTheMainMenuItStillAsksWhetherToLeave) {
    // A first run: the privacy panel and the consent question (its gate closed) come first.
    const Seen seen = Play("menu", "until OkButton 60\nclick OkButton\nuntil GateCloseButton\nclick GateCloseButton\n"
                                   "until PlayButton 60\ndump ExitPopBg\nback\nframes 2\ndump ExitPopBg\n"
                                   "back\nframes 2\ndump ExitPopBg\n", "");
    EXPECT_EQ(seen.shown, (std::vector<bool>{false, true, false})) << "the exit question, then stay";
    EXPECT_FALSE(seen.quit);
}

// A child's back key in a stage opens the settings panel; when the child's
// time is up with the panel still open, one more press closes it, and the
// built-in player finishes the game from there (seed 3 leaves it open).
TEST(BackKeyTest, APanelAChildLeftOpenIsClosedBeforeTheAutoplayTakesOver) {
    const fs::path dir = test::TestDataRoot() / "back-key-child";
    fs::remove_all(dir);
    fs::create_directories(dir);
    const test::AutoplayRun run = test::LaunchGame(dir, "--scene 3 --seed 3 --child-play 10 --autoplay");
    EXPECT_EQ(run.code, 0) << (run.stderrLines.empty() ? "" : run.stderrLines.front());
    const auto steps = run.Of("child");
    ASSERT_FALSE(steps.empty());
    EXPECT_EQ(steps.back()["step"], "back") << "the last press, which closes the panel";
    bool opened = false;
    for (const json& e : run.Of("log")) opened = opened || e["text"] == "the back key presses SettingsButton";
    EXPECT_TRUE(opened);
    ASSERT_FALSE(run.Of("timescale").empty());
    EXPECT_EQ(run.Of("timescale").back()["value"], 1.0);
    fs::remove_all(dir);
}
