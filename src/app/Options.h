// Options: the program's command line.
//   carmakeover [--headless | --offscreen] [--script FILE] [--trace FILE]
//               [--data-dir DIR] [--seed N] [--fps N] [--size WxH]
//               [--scene INDEX|NAME] [--autoplay [loop|ROUNDS]] [--content DIR]
//               [--child-play SECONDS [--child-opens OPTION]] [--verbose]
//               [--assisted] [--language CODE] [--renderer opengl|software]
//               [--check-content]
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
    // The seed of every random draw. Without --seed a window (or a browser
    // page) draws a fresh one from the system at each launch, so what a
    // child sees, the grown-ups' gate's tasks above all, cannot be learnt
    // by watching; headless and offscreen runs keep this fixed one, so
    // tests and screenshots repeat.
    std::uint64_t seed = 20261223;
    bool seedGiven = false;  // --seed was on the command line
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
    std::string language;    // the grown-ups' texts' language for this run ("de"); empty: stored or the device's
    std::string renderer;    // "opengl" or "software"; empty: the fastest here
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

// One line of --help: an option, its value as the usage line writes it, a
// value it takes (for the tests), and what it does.
struct OptionHelp {
    const char* option;   // "--size"
    const char* value;    // "WxH", or "" for a switch
    const char* example;  // "2340x1080", or "" for a switch
    const char* what;
};
// Every option, in the usage line's order; --help prints one line each.
extern const std::vector<OptionHelp> kOptionHelp;
// What --help prints: the usage line, a line an option, where the rest is.
std::string HelpText();

}  // namespace app
