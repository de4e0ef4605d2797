// One headless run of the whole program on the game's own content, for the
// app tests: the script is written into DIR, the trace read back, line by line.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>
#include <vector>

namespace test {

// Runs SCRIPT from the main menu, or from SCENE (an index or a name); the run must end with 0.
std::vector<nlohmann::json> RunGame(const std::filesystem::path& dir, const std::string& script,
                                    const std::string& scene = "");

struct AutoplayRun {
    int code = -1;
    std::vector<nlohmann::json> trace;
    std::vector<std::string> stderrLines;
    // The trace lines of one kind, in order.
    std::vector<nlohmann::json> Of(const std::string& kind) const;
};

// Launches the game headless with `--autoplay ROUNDS` (0: `loop`) on the
// game's content, as its own process (a launch starts from the game's
// start values, like a phone's), with its data folder in DIR/data kept
// between launches; an optional SCRIPT alongside, an optional first SCENE,
// more options in EXTRA ("--size 2048x1536").
AutoplayRun RunAutoplay(const std::filesystem::path& dir, int rounds = 1, const std::string& script = "",
                        const std::string& scene = "", const std::string& extra = "");

// Launches the game headless (or as DISPLAY says: "--offscreen") as its
// own process, like RunAutoplay, with OPTIONS ("--seed 4") and an optional
// SCRIPT, on the game's content or on CONTENT.
AutoplayRun LaunchGame(const std::filesystem::path& dir, const std::string& options, const std::string& script = "",
                       const std::string& display = "--headless", const std::string& content = "");

}  // namespace test
