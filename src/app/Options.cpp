#include "app/Options.h"

#include "platform/core/CharConv.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <type_traits>

namespace app {

const char* const kUsage =
    "usage: carmakeover [--headless | --offscreen] [--script FILE] [--trace FILE]\n"
    "                   [--data-dir DIR] [--seed N] [--fps N] [--size WxH]\n"
    "                   [--scene INDEX|NAME] [--autoplay [loop|ROUNDS]] [--content DIR]\n"
    "                   [--child-play SECONDS [--child-opens OPTION]] [--verbose]\n"
    "                   [--assisted] [--check-content]\n";

namespace {
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;
constexpr int kMaxRounds = 100000;

// The whole of TEXT as a number; for every numeric option, a number that is
// not finite ("nan", "inf") is no number of seconds, frames or pixels.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    if (ec != std::errc() || ptr != end) return false;
    if constexpr (std::is_floating_point_v<T>) return std::isfinite(out);
    return true;
}
}  // namespace

ParsedOptions ParseOptions(const std::vector<std::string>& args) {
    Options o;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The word after an option, unless it is the next option
        // ("--script --data-dir X" is a script missing, not a script named --data-dir).
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size() || args[i + 1].rfind("--", 0) == 0) return false;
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
                o.autoplayRounds = 0;
                ++i;
            } else if (i + 1 < args.size() && !args[i + 1].empty() && args[i + 1][0] != '-') {
                if (!ParseNumber(args[i + 1], o.autoplayRounds) || o.autoplayRounds < 1 || o.autoplayRounds > kMaxRounds) {
                    return {std::nullopt, "--autoplay takes \"loop\" or a number of rounds from 1 to 100000"};
                }
                ++i;
            }
        } else if (a == "--script" || a == "--trace" || a == "--data-dir" || a == "--scene" || a == "--content") {
            if (!value(v)) return {std::nullopt, a + " needs a value"};
            // An empty name would quietly stand for the default (a folder, the first scene).
            if (v.empty()) return {std::nullopt, a + " needs a value, not an empty word"};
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
        } else if (a == "--seed") {
            // Any whole number that fits in 64 bits; a negative one stands for its two's complement.
            std::int64_t negative = 0;
            if (!value(v)) return {std::nullopt, "--seed needs a whole number"};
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
    if (fs::exists("content/build.json")) return "content";
    std::error_code ec;
    fs::path dir = fs::weakly_canonical(fs::path(executable), ec).parent_path();
    for (int up = 0; up < 4 && !dir.empty(); ++up, dir = dir.parent_path()) {
        if (fs::exists(dir / "content" / "build.json")) return (dir / "content").string();
    }
    return "content";
}

}  // namespace app
