/*
 * Plays the game for the app tests in one of two ways: inside the test's own process through
 * app::RunApp, or as a separate process started by a shell command. RunAutoplay only puts options
 * together and hands them to LaunchGame. Both ways keep script, trace and data in the caller's
 * folder, which must exist beforehand because the streams don't create it, and parse the trace as
 * one JSON value a line.
 */
#include "GameRun.h"

#include "app/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/wait.h>

namespace test {

std::vector<nlohmann::json> RunGame(const std::filesystem::path& dir, const std::string& script,
                                    const std::string& scene) {
    std::ofstream(dir / "script.txt") << script;
    app::Options o;
    o.display = app::Display::Headless;
    o.script = (dir / "script.txt").string();
    o.trace = (dir / "trace.jsonl").string();
    o.dataDir = (dir / "data").string();
    o.contentDir = GAME_CONTENT_DIR;
    o.scene = scene;
    // ASSERT can't be used in a function that returns a value; after a failure the trace is still
    // read and returned.
    EXPECT_EQ(app::RunApp(o), 0);
    std::vector<nlohmann::json> trace;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) trace.push_back(nlohmann::json::parse(line));
    return trace;
}

std::vector<nlohmann::json> AutoplayRun::Of(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const nlohmann::json& e : trace) {
        // Reading a const json with [] requires the key to be there, so every trace line must have
        // a "kind".
        if (e["kind"] == kind) out.push_back(e);
    }
    return out;
}

AutoplayRun RunAutoplay(const std::filesystem::path& dir, int rounds, const std::string& script,
                        const std::string& scene, const std::string& extra) {
    // Rounds 0 gives "--autoplay loop", 3 gives "--autoplay 3". SCENE and EXTRA reach the shell as
    // they are, so a scene name with spaces must bring its own quotes.
    std::string options = "--autoplay " + (rounds == 0 ? std::string("loop") : std::to_string(rounds));
    if (!scene.empty()) options += " --scene " + scene;
    if (!extra.empty()) options += " " + extra;
    return LaunchGame(dir, options, script);
}

AutoplayRun LaunchGame(const std::filesystem::path& dir, const std::string& options, const std::string& script,
                       const std::string& display, const std::string& content) {
    std::string command = std::string(CARMAKEOVER_BIN) + " " + display + " " + options + " --content " +
                          (content.empty() ? std::string(GAME_CONTENT_DIR) : content) +
                          " --data-dir " + (dir / "data").string() + " --trace " + (dir / "trace.jsonl").string();
    if (!script.empty()) {
        std::ofstream(dir / "script.txt") << script;
        command += " --script " + (dir / "script.txt").string();
    }
    command += " >/dev/null 2>" + (dir / "stderr.txt").string();
    AutoplayRun run;
    const int status = std::system(command.c_str());
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(dir / "trace.jsonl");
    for (std::string line; std::getline(in, line);) run.trace.push_back(nlohmann::json::parse(line));
    std::ifstream err(dir / "stderr.txt");
    for (std::string line; std::getline(err, line);) run.stderrLines.push_back(line);
    return run;
}

}  // namespace test
