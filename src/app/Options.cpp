/*
 * Turns the words of the command line into one Options value, or into one error message at the
 * first word that cannot be used. The parser walks the words once, and an option that takes a
 * value also consumes the word after it. The usage text and the help table stand apart from the
 * parser, so a new option has to be added to all three. Two further functions work out the data
 * and content folders from the environment and the file system; main calls the content one when
 * --content was not given.
 */
#include "app/Options.h"

#include "platform/base/CharConv.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <type_traits>

namespace app {

// The header's extern declaration gives this constant external linkage; a const at namespace scope
// would otherwise be private to this file, and main could not print it.
const char* const kUsage =
    "usage: carmakeover [--headless | --offscreen] [--script FILE] [--trace FILE]\n"
    "                   [--data-dir DIR] [--seed N] [--fps N] [--size WxH]\n"
    "                   [--scene INDEX|NAME] [--autoplay [loop|ROUNDS]] [--content DIR]\n"
    "                   [--child-play SECONDS [--child-opens OPTION]] [--verbose]\n"
    "                   [--assisted] [--language CODE] [--renderer opengl|software]\n"
    "                   [--check-content]\n";

// A vector is filled while the program starts up, so another file's static initialiser must not
// count on it being ready. An empty value marks a switch, and HelpText then prints the option name
// alone.
const std::vector<OptionHelp> kOptionHelp = {
    {"--headless", "", "", "no window, no sound, nothing drawn (tests, scripted runs)"},
    {"--offscreen", "", "", "drawn without a window: screenshots work, no display needed"},
    {"--script", "FILE", "-", "play FILE's commands instead of the player ('-': standard input)"},
    {"--trace", "FILE", "-", "write every event to FILE, one JSON object a line ('-': standard output)"},
    {"--data-dir", "DIR", "/tmp/carmakeover-data", "keep the stored answers, the analytics log and the log in DIR"},
    {"--seed", "N", "7", "seed of every random draw (default: fixed headless and offscreen, fresh in a window)"},
    {"--fps", "N", "30", "frames per second of the game's clock (default 60)"},
    {"--size", "WxH", "2340x1080", "the window's or the frame's pixels, 16 to 8192 a side (default 1280x720)"},
    {"--scene", "INDEX|NAME", "3", "start in that scene (0 main menu ... 6 sticker stage, or a scene's name)"},
    {"--autoplay", "[loop|ROUNDS]", "2", "the built-in player plays the whole game by touch (one round by default)"},
    {"--content", "DIR", "content", "the content folder (default ./content, or the source tree's)"},
    {"--child-play", "SECONDS", "20", "headless: a seeded child plays first, then --autoplay takes over"},
    {"--child-opens", "OPTION", "FruitOption", "the child opens that mini-game first (FruitOption, PuzzleOption)"},
    {"--verbose", "", "", "information lines on the terminal too, not only errors"},
    {"--assisted", "", "", "assisted play for this run: a tap does the next step (nothing stored)"},
    {"--language", "CODE", "de", "the grown-ups' words in that language (en, de, fr, es, pt, it; default the device's)"},
    {"--renderer", "opengl|software", "software", "draw with that renderer (default the fastest here: software where OpenGL is a software driver)"},
    {"--check-content", "", "", "load every scene once and name each fault's file and field; exit 0 or 1 (no display)"},
};

std::string HelpText() {
    std::string text = kUsage;
    text += "\n";
    for (const OptionHelp& o : kOptionHelp) {
        std::string left = std::string("  ") + o.option + (*o.value != '\0' ? std::string(" ") + o.value : "");
        // Descriptions start at column 30. "  --size WxH" is 12 characters and gets 18 spaces; the
        // longest entry, "  --renderer opengl|software", is 28. A left part of 30 or more is not
        // cut but gets a single space.
        if (left.size() < 30) left.resize(30, ' ');
        else left += ' ';
        text += left + o.what + "\n";
    }
    text += "  --help                      this text\n\n"
            "Without --headless or --offscreen the game opens a window (a display is needed).\n"
            "Options, scripts, traces and exit codes: docs/headless.md\n";
    return text;
}

namespace {
// The help table and the error messages below spell these limits out as text, so a changed limit
// has to be changed there too.
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;
constexpr int kMaxRounds = 100000;

// The whole of TEXT as a number; for every numeric option, a number that is
// not finite ("nan", "inf") is no number of seconds, frames or pixels.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Both tests are needed: from_chars stops quietly at the first character it cannot use, so
    // "60fps" gives 60 without an error but leaves ptr short of the end. An empty word or a number
    // too big for T sets ec.
    if (ec != std::errc() || ptr != end) return false;
    // NaN is false in every comparison, so without this test "nan" would pass the range check of
    // --child-play.
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}
}  // namespace

// On success the error is empty; on failure the options are absent, and values read so far are
// dropped with the local. --help is not known here, because main answers it before calling.
ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The word after an option, unless it is the next option
        // ("--script --data-dir X" is a script missing, not a script named --data-dir).
        auto value = [&](std::string& out) {
            // Only a double dash marks the next option, so "-" (standard input or output) and "-5"
            // (a seed) still count as values.
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
            // Moves the loop's own index, so the value is not read again as an option.
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--headless") {
            o.display = Display::Headless;
        } else if (a == "--offscreen") {
            o.display = Display::Offscreen;
        } else if (a == "--verbose") {
            o.verbose = true;
        } else if (a == "--assisted") {
            o.assisted = true;
        } else if (a == "--check-content") {
            o.checkContent = true;
        } else if (a == "--autoplay") {
            o.autoplay = true;
            // An optional word after it: "loop", or how many rounds to play.
            if (i + 1 < args.size() && args[i + 1] == "loop") {
                // Zero stands for playing until stopped, which is why a typed count below 1 is
                // refused in the next branch.
                o.autoplayRounds = 0;
                ++i;
            } else if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') {
                // Only a word that does not start with a dash is taken as a count: "--autoplay
                // --seed 7" keeps the default single round, "--autoplay 3" plays three, and
                // "--autoplay fast" is an error.
                if (!ParseNumber(args[i + 1], o.autoplayRounds) || o.autoplayRounds < 1 || o.autoplayRounds > kMaxRounds) {
                    return {std::nullopt, "--autoplay takes \"loop\" or a number of rounds from 1 to 100000"};
                }
                ++i;
            }
        } else if (a == "--script" || a == "--trace" || a == "--data-dir" || a == "--scene" || a == "--content") {
            if (!value(v)) return {std::nullopt, a + " needs a value"};
            // An empty name would quietly stand for the default (a folder, the first scene).
            if (v.empty()) return {std::nullopt, a + " needs a value, not an empty word"};
            // The last branch takes whatever is left, so an option added to the condition above
            // needs its own branch here, or its value would end up as the content folder.
            if (a == "--script") o.script = v;
            else if (a == "--trace") o.trace = v;
            else if (a == "--data-dir") o.dataDir = v;
            else if (a == "--scene") o.scene = v;
            else o.contentDir = v;
        } else if (a == "--child-play") {
            if (!value(v) || !ParseNumber(v, o.childSeconds) || o.childSeconds <= 0.0 || o.childSeconds > 86400.0) {
                return {std::nullopt, "--child-play needs a number of seconds from above 0 to 86400"};
            }
        } else if (a == "--child-opens") {
            if (!value(v) || (v != "FruitOption" && v != "PuzzleOption")) {
                return {std::nullopt, "--child-opens takes FruitOption or PuzzleOption"};
            }
            o.childOpens = v;
        } else if (a == "--language") {
            // Two or three small letters; whether the game has it is known once its content is read.
            if (!value(v) || v.size() < 2 || v.size() > 3 || v.find_first_not_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos) {
                return {std::nullopt, "--language needs a language code such as en, de or fr"};
            }
            o.language = v;
        } else if (a == "--renderer") {
            if (!value(v) || (v != "opengl" && v != "software")) {
                return {std::nullopt, "--renderer takes opengl or software"};
            }
            o.renderer = v;
        } else if (a == "--seed") {
            // Any whole number that fits in 64 bits; a negative one stands for its two's complement.
            std::int64_t negative = 0;
            if (!value(v)) return {std::nullopt, "--seed needs a whole number"};
            o.seedGiven = true;
            // "-1" is read as a signed number and becomes 18446744073709551615. A negative number
            // too small for 64 bits fails here and again in the unsigned parse, which accepts no
            // minus sign, so it ends in the error.
            if (!v.empty() && v[0] == '-' && ParseNumber(v, negative)) {
                o.seed = static_cast<std::uint64_t>(negative);
            } else if (!ParseNumber(v, o.seed)) {
                return {std::nullopt, "--seed needs a whole number (-9223372036854775808 to 18446744073709551615)"};
            }
        } else if (a == "--fps") {
            if (!value(v) || !ParseNumber(v, o.fps) || o.fps < 1 || o.fps > 1000) {
                return {std::nullopt, "--fps needs a number of frames per second from 1 to 1000"};
            }
        } else if (a == "--size") {
            // A missing value gives npos as well, so both cases end in the same message. For
            // "2340x1080" x is 4, giving "2340" and "1080"; in "100x200x300" the height would be
            // "200x300", which is not a whole number and is refused.
            const std::size_t x = value(v) ? v.find('x') : std::string::npos;
            if (x == std::string::npos || !ParseNumber(v.substr(0, x), o.width) || !ParseNumber(v.substr(x + 1), o.height) ||
                o.width < kMinSide || o.height < kMinSide || o.width > kMaxSide || o.height > kMaxSide) {
                return {std::nullopt, "--size needs WIDTHxHEIGHT in pixels, each from 16 to 8192 (e.g. 2340x1080)"};
            }
        } else {
            return {std::nullopt, "unknown option " + a};
        }
    }
    // The built-in player plays by a finger of its own; assisted play helps a child's.
    if (o.assisted && o.autoplay) return {std::nullopt, "--assisted and --autoplay cannot be used together"};
    return {o, {}};
}

// A variable that is set but empty counts as unset; otherwise the path would begin at the root of
// the file system. Only the name is worked out, no folder is created, and the last resort is
// relative to the working directory.
std::string DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
        return std::string(xdg) + "/carmakeover";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::string(home) + "/.local/share/carmakeover";
    }
    return "carmakeover-data";
}

std::string DefaultContentDir(const std::string& executable) {
    namespace fs = std::filesystem;
    // The build list marks a real content folder, so some other folder named "content" is not
    // mistaken for it. This result is relative and holds only while the working directory stays
    // the same.
    if (fs::exists("content/build.json")) return "content";
    std::error_code ec;
    // Follows symbolic links, so a linked program searches near its real place. With ec a failure
    // gives an empty path instead of an exception, and the loop below is then skipped.
    fs::path dir = fs::weakly_canonical(fs::path(executable), ec).parent_path();
    // Looks in the executable's own folder and three above it: for /src/build/bin/carmakeover that
    // is /src/build/bin, /src/build, /src and /. The count is what ends the walk at the root,
    // whose parent is itself.
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (fs::exists(dir / "content" / "build.json")) return (dir / "content").string();
    }
    return "content";
}

}  // namespace app
