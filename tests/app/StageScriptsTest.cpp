// The scripts that play the wash bay and the paint booth by touch
// (docs/scripts/*.txt, also used to take their screenshots): each plays
// its stage from the first frame to the hand-off, headless.
#include "support/Probe.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

struct Play {
    const char* script;
    const char* scene;
    const char* completed;     // the stage's completion report
    const char* nextScene;     // loaded by the loading screen after the hand-off
};

TEST(StageScriptsTest, EachStageIsPlayedByTouchToItsHandOff) {
    const Play plays[] = {
        {"wash_bay.txt", "4", "Wash Scene Completed", "Paint Scene"},
        {"paint_booth.txt", "5", "Paint Scene Completed", "Decoration Scene"},
    };
    const fs::path scripts = GAME_SCRIPTS_DIR;
    for (const Play& p : plays) {
        const fs::path dir = test::TestDataRoot() / (std::string("stage-script-") + p.scene);
        fs::create_directories(dir);
        // A program of its own for each, as a person would run it (a fresh game state).
        const std::string command = std::string(CARMAKEOVER_BIN) + " --headless --content " + GAME_CONTENT_DIR +
                                    " --scene " + p.scene + " --script " + (scripts / p.script).string() +
                                    " --trace " + (dir / "trace.jsonl").string() + " --data-dir " +
                                    (dir / "data").string() + " >/dev/null 2>&1";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << p.script;
        ASSERT_EQ(WEXITSTATUS(status), 0) << p.script;

        std::vector<std::string> scenes, completions, errors;
        std::ifstream in(dir / "trace.jsonl");
        for (std::string line; std::getline(in, line);) {
            const json e = json::parse(line);
            if (e["kind"] == "scene") scenes.push_back(e["name"]);
            if (e["kind"] == "analytics" && e["key"] == "LevelCompleted") completions.push_back(e["value"]);
            // A headless run skips the script's screenshots without an error line.
            if (e["kind"] == "log" && e["level"] == "error") errors.push_back(e["text"]);
        }
        EXPECT_EQ(completions, std::vector<std::string>{p.completed}) << p.script;
        ASSERT_GE(scenes.size(), 2u);
        EXPECT_EQ(scenes[scenes.size() - 2], "Loading Scene") << p.script;
        EXPECT_EQ(scenes.back(), p.nextScene) << p.script;
        EXPECT_TRUE(errors.empty()) << p.script << ": " << errors.front();
        fs::remove_all(dir);
    }
}

}  // namespace
