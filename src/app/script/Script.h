// Script: the headless runner's input, one command per line ("#" starts a
// comment, blank lines are skipped). Parsing checks every line before the
// run starts; what references name is checked when the line runs.
// Numbers beyond what a run can mean are refused with the line (see the caps
// below): a longer run would be a typing slip that runs for hours.
#pragma once

#include <cstddef>
#include <istream>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace app {

// Caps on one script line.
inline constexpr double kMaxScriptSeconds = 86400.0;     // wait, hold, drag: a day of game time
inline constexpr int kMaxScriptFrames = 100000000;       // frames: 10^8
inline constexpr double kMaxScriptNumber = 1e6;          // coordinates (world units) and press floats
inline constexpr std::size_t kMaxScriptLineLength = 4096;  // characters
// Caps on a whole script, far above any real one (the longest is a few hundred lines).
inline constexpr int kMaxScriptLines = 10000;
inline constexpr std::size_t kMaxScriptBytes = 1024 * 1024;  // 1 MiB
inline constexpr double kUntilSeconds = 60.0;            // until REF: the longest wait when the line gives none

// A point: world coordinates, or the world position of a referenced object.
struct Point {
    float x = 0.0f;
    float y = 0.0f;
    std::string ref;  // set for "@REF"
};

// The argument of `press`.
struct PressArg {
    enum class Kind { None, Int, Float, Bool, String, Object } kind = Kind::None;
    int i = 0;
    float f = 0.0f;
    bool b = false;
    std::string text;  // the string, or the object reference
};

struct Command {
    enum class Kind { Wait, Frames, Down, Move, Up, Tap, Drag, Hold, Back, Click, Press, Set, Dump, Screenshot, Quit, Until };
    Kind kind = Kind::Quit;
    int line = 0;
    double seconds = 0.0;
    int frames = 0;
    Point from, to;
    std::string name;  // click NAME, press Class.operation, dump REF, screenshot FILE, set WHAT, until REF
    std::string value; // set: the value ("online", "fill", ...)
    PressArg arg;
};

struct ParsedScript {
    std::vector<Command> commands;
    std::string error;  // "script line N: ..." for the first bad line
};

ParsedScript ParseScript(std::istream& in);

}  // namespace app
