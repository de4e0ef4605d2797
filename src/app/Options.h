// Options: the program's command line.
//   carmakeover [--headless | --offscreen] [--script FILE] [--trace FILE]
//               [--data-dir DIR] [--seed N] [--fps N] [--size WxH]
//               [--scene INDEX|NAME] [--autoplay [loop|ROUNDS]] [--content DIR]
//               [--child-play SECONDS [--child-opens OPTION]] [--verbose]
//               [--assisted] [--check-content]
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace app {

enum class Display { Window, Offscreen, Headless };

struct Options {
    Display display = Display::Window;
    std::string script;   // empty: the player; "-": standard input
    std::string trace;    // empty: no trace
    std::string dataDir;  // empty: the per-user folder
    std::string contentDir;
    std::uint64_t seed = 20261223;
    int fps = 60;
    int width = 0;   // --size: the window's or frame's pixels; 0 = the display's default
    int height = 0;
    std::string scene;    // empty: index 0
    bool autoplay = false;
    int autoplayRounds = 1;  // rounds the autoplay plays before the program quits; 0: until stopped
    bool verbose = false;    // information log lines on standard error too
    // A seeded child plays first for this many seconds (headless, with the
    // autoplay taking over afterwards); 0: none.
    double childSeconds = 0.0;
    std::string childOpens;  // a drop-down option the child opens first ("FruitOption"), or empty
    bool assisted = false;   // assisted play on for this run, whatever the store says (nothing is stored)
    bool checkContent = false;  // load every scene of the build once, report its faults and exit
};

// The options, or an error message for a command line that cannot be used.
struct ParsedOptions {
    std::optional<Options> options;
    std::string error;
};
ParsedOptions ParseOptions(const std::vector<std::string>& args);

// The default data folder ($XDG_DATA_HOME/carmakeover or ~/.local/share/carmakeover).
std::string DefaultDataDir();
// The default content folder: ./content, or the one next to the executable's source tree.
std::string DefaultContentDir(const std::string& executable);

extern const char* const kUsage;

}  // namespace app
