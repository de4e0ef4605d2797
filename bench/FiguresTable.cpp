/*
 * Joins a fixed list of figures to the finished benchmark runs by name and writes one Markdown row
 * per match. The reporter passes what it receives to the library's own reporter and keeps the
 * successful iteration runs; printing comes afterwards and walks the list, so the list sets the
 * order of the rows, not the order of the runs. For each match, Show picks the time or counters
 * that make up the text, and Target is compared with a single value of the run. Strings alone tie
 * this to the benchmarks: after a rename of a benchmark or an argument, its row drops out without
 * a message.
 */
#include "FiguresTable.h"

#include <unistd.h>

#include <array>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>

namespace bench {
namespace {

// What a row shows of its run.
enum class Show {
    Time,         // the time per iteration (and the allocations a frame, when counted)
    Percentiles,  // the median and 99th percentile of the frame times
    Start,        // the median start time and the started program's peak memory
    Sizes,        // the release program's and the content's size
    Autoplay,     // game time played, and how many times faster than real time
};

// A target: a value that must stay below `limit` (or pass it, `above`).
struct Target {
    std::string_view text;     // as the table writes it
    std::string_view counter;  // the counter compared; empty: the time per iteration
    // In the unit of the value compared: that of the named counter, or the run's own time unit
    // when `counter` is empty. The comparison is strict, so a value equal to the limit misses it.
    double limit = 0.0;
    bool above = false;
    bool allocationFree = false;  // no allocation in a frame either
};

// Holds views only, so the text behind them must outlive the figure: literals, or the static
// strings in Figures().
struct Figure {
    std::string_view run;  // the benchmark's name, without "/iterations:N"
    std::string_view what;
    std::string_view renderer;
    Show show = Show::Time;
    // Left at its default, the text is empty and the target column stays blank.
    Target target{};
};

// The position is the scene argument of BM_HeadlessSceneFrame, so the order must follow that
// benchmark's numbering: "wash bay", at index 4, labels the run "scene:4".
constexpr std::string_view kHeadlessScenes[] = {"main menu", "loading screen", "accident", "workshop", "wash bay",
                                                "paint booth", "sticker stage", "fruit cutting", "jigsaw"};

// The rows in the order they are printed: the bare engine, the headless scenes, then the rest.
// Several descriptions say "the same" and lean on the row above, so moving or removing a row can
// change what the next one means.
std::vector<Figure> Figures() {
    std::vector<Figure> f = {
        {"BM_Frame1000Behaviours/sprites:0", "1,000 objects, each with a per-frame behaviour and a running tween",
         "none", Show::Time, {"under 50 µs, no allocation", "", 50.0, false, true}},
        {"BM_Frame1000Behaviours/sprites:1", "the same with a sprite on each, headless (no draw list)", "none",
         Show::Time, {"under 50 µs, no allocation", "", 50.0, false, true}},
        {"BM_Frame1000Behaviours/sprites:2", "the same with the draw list built", "none", Show::Time},
        {"BM_FrameDrawList/objects:1000", "the same, draw list built, at 1,000 objects", "none", Show::Time},
        {"BM_FrameDrawList/objects:10000", "the same at 10,000 objects", "none", Show::Time},
        {"BM_FrameDrawList/objects:100000", "the same at 100,000 objects", "none", Show::Time},
        {"BM_HeadlessPlayground", "test playground, headless", "none", Show::Time},
    };
    // Static because the figures keep views into these strings after the function returns. Each
    // call assigns them anew, so a list from an earlier call should not be used after another one.
    static std::array<std::string, std::size(kHeadlessScenes)> names, whats;
    for (std::size_t i = 0; i < std::size(kHeadlessScenes); ++i) {
        names[i] = "BM_HeadlessSceneFrame/scene:" + std::to_string(i);
        whats[i] = "engine frame, headless: " + std::string(kHeadlessScenes[i]);
        f.push_back({names[i], whats[i], "none", Show::Time,
                     i == 0 ? Target{"under 1 µs", "", 1.0} : Target{}});
    }
    // The memory targets are given in MB but the counter is in MiB: 80 / 1.048576 makes the limit
    // about 76.3 MiB.
    const std::vector<Figure> drawn = {
        {"BM_SdlSceneFrame/scene:0/software:0/planned:1",
         "main menu at 1920 x 1080 (first run: two dimmed panels), engine frame and drawing", "OpenGL",
         Show::Percentiles, {"p99 under 8 ms", "p99_ms", 8.0}},
        {"BM_SdlSceneFrame/scene:0/software:1/planned:1", "the same", "software", Show::Percentiles},
        {"BM_SdlSceneFrame/scene:2/software:0/planned:1", "accident at 1920 x 1080, its first two seconds", "OpenGL",
         Show::Percentiles, {"p99 under 8 ms", "p99_ms", 8.0}},
        {"BM_SdlSceneFrame/scene:2/software:1/planned:1", "the same", "software", Show::Percentiles},
        {"BM_SdlPresent200Pictures/software:0", "200 of the game's pictures at 1920 x 1080, turned, stretched and faded",
         "OpenGL", Show::Percentiles, {"median under 20 ms", "median_ms", 20.0}},
        {"BM_SdlPresent200Pictures/software:1", "the same", "software", Show::Percentiles},
        {"BM_SdlFirstPresent200Pictures/software:0", "the same frame the first time (every SVG rasterised)", "OpenGL",
         Show::Time},
        {"BM_SdlFirstPresent200Pictures/software:1", "the same", "software", Show::Time},
        {"BM_StartToFirstFrame/offscreen:0", "start to first frame, headless (a new process: `frames 1`, `quit`)",
         "none", Show::Start},
        {"BM_StartToFirstFrame/offscreen:3", "start to first frame offscreen, screenshot written, 1280 x 720",
         "OpenGL", Show::Start, {"under 100 ms", "median_ms", 100.0}},
        {"BM_StartToFirstFrame/offscreen:4", "the same", "software", Show::Start, {"under 100 ms", "median_ms", 100.0}},
        {"BM_StartToFirstFrame/offscreen:1", "the same at 1920 x 1080, and its peak resident memory", "OpenGL",
         Show::Start, {"under 80 MB", "peak_rss_MiB", 80.0 / 1.048576}},
        {"BM_StartToFirstFrame/offscreen:2", "the same", "software", Show::Start,
         {"under 80 MB", "peak_rss_MiB", 80.0 / 1.048576}},
        {"BM_FirstFrameFloor/software:0",
         "the floor of the first frame at 1280 x 720: a trivial SDL program opening the same renderer, one frame drawn and read back",
         "OpenGL", Show::Start},
        {"BM_FirstFrameFloor/software:1", "the same", "software", Show::Start},
        {"BM_StartToFirstFrame/offscreen:0", "program and content size", "", Show::Sizes},
        {"BM_AutoplayWholeMakeover",
         "the whole makeover with both mini-games, played by the autoplay from a first run, headless", "none",
         Show::Autoplay, {"over 500 times real time", "times_real_time", 500.0, true}},
    };
    f.insert(f.end(), drawn.begin(), drawn.end());
    return f;
}

// The run's name without the "/iterations:N" the fixed-count benchmarks add.
std::string RunName(const benchmark::BenchmarkReporter::Run& run) {
    std::string name = run.benchmark_name();
    // Cuts to the end of the name, so whatever follows the count goes too:
    // "BM_HeadlessSceneFrame/scene:0/iterations:200" becomes "BM_HeadlessSceneFrame/scene:0".
    if (const auto at = name.find("/iterations:"); at != std::string::npos) name.erase(at);
    return name;
}

// Three significant figures at most, no exponent: 0.312, 13.6, 228, 2,310.
std::string Number(double v) {
    std::ostringstream out;
    const double a = std::fabs(v);
    // The decimals are chosen from the value before rounding, so 99.96 gets one decimal and
    // becomes "100.0", which the trimming below turns into "100".
    const int decimals = a >= 100.0 ? 0 : a >= 10.0 ? 1 : a >= 1.0 ? 2 : 3;
    out << std::fixed << std::setprecision(decimals) << v;
    std::string s = out.str();
    // Only text with a decimal point is trimmed; without this test 100 would lose its own zeros
    // and print as "1".
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    if (decimals == 0 && a >= 1000.0) {
        // Works from the right, so an insertion does not shift the places still to come. For
        // "2310", i starts at 1 and gives "2,310"; for "100000" it is 3, then 0, which ends the
        // loop before a leading comma. With a minus sign the bound is 1, so no comma follows the
        // sign.
        for (int i = static_cast<int>(s.size()) - 3; i > (v < 0 ? 1 : 0); i -= 3) s.insert(static_cast<std::size_t>(i), ",");
    }
    return s;
}

// The counters read here are not negative by nature, so the default of -1 marks one the run does
// not have. Callers that don't test for it print "-1".
double CounterOf(const benchmark::BenchmarkReporter::Run& run, const std::string& name, double otherwise = -1.0) {
    const auto it = run.counters.find(name);
    return it == run.counters.end() ? otherwise : it->second.value;
}

std::string UnitOf(const benchmark::BenchmarkReporter::Run& run) {
    switch (run.time_unit) {
        case benchmark::kNanosecond: return "ns";
        case benchmark::kMicrosecond: return "µs";
        case benchmark::kMillisecond: return "ms";
        default: return "s";
    }
}

std::string Allocations(const benchmark::BenchmarkReporter::Run& run) {
    // A negative value means the benchmark did not count allocations, and the row then says
    // nothing of them, which is different from a counted zero.
    const double a = CounterOf(run, "allocs_per_frame");
    if (a < 0.0) return {};
    // Only an exact zero gives the short form. A rare allocation, say 0.0004 a frame, is rounded
    // by Number and reads "0 allocations a frame", yet still fails an allocation-free target.
    return a == 0.0 ? ", 0 allocations" : ", " + Number(a) + " allocations a frame";
}

std::string Now(const Figure& figure, const benchmark::BenchmarkReporter::Run& run) {
    switch (figure.show) {
        case Show::Time:
            return Number(run.GetAdjustedRealTime()) + " " + UnitOf(run) + Allocations(run);
        case Show::Percentiles:
            // Looks for the counters in milliseconds; frame times reported with the unit "us"
            // carry other names and would not be found.
            return "median " + Number(CounterOf(run, "median_ms")) + " ms, p99 " + Number(CounterOf(run, "p99_ms")) +
                   " ms" + Allocations(run);
        case Show::Start: {
            std::string s = "median " + Number(CounterOf(run, "median_ms")) + " ms";
            // Leaves the memory out both when the counter is absent (-1) and when the peak is
            // unknown (0).
            if (const double peak = CounterOf(run, "peak_rss_MiB"); peak > 0.0) s += "; peak resident memory " + Number(peak) + " MiB";
            return s;
        }
        case Show::Sizes:
            return Number(CounterOf(run, "binary_MiB")) + " MiB release program, " + Number(CounterOf(run, "content_MiB")) +
                   " MiB content";
        case Show::Autoplay:
            // Both figures are averages per iteration, so they describe one round however many
            // were played.
            return Number(CounterOf(run, "simulated_s")) + " s of game time in " + Number(run.GetAdjustedRealTime()) +
                   " " + UnitOf(run) + ": " + Number(CounterOf(run, "times_real_time")) + " times real time";
    }
    return {};
}

std::string Verdict(const Figure& figure, const benchmark::BenchmarkReporter::Run& run) {
    const Target& t = figure.target;
    if (t.text.empty()) return {};
    const double value = t.counter.empty() ? run.GetAdjustedRealTime() : CounterOf(run, std::string(t.counter));
    // A missing counter reads as -1 and counts as not met in either direction; without the first
    // test it would pass every "under" target.
    bool met = value >= 0.0 && (t.above ? value > t.limit : value < t.limit);
    // Here an absent counter defaults to 0, so a run that did not count allocations is judged on
    // its time alone. With the 50 µs target, 42 µs and 0.1 allocations a frame is not met.
    if (t.allocationFree && CounterOf(run, "allocs_per_frame", 0.0) > 0.0) met = false;
    return std::string(t.text) + (met ? ": **met**" : ": **not met**");
}

// Returns what follows the colon on the first line starting with `key`, without the leading
// blanks: "model name : AMD EPYC" gives "AMD EPYC". A line without a colon comes back whole; a
// file that can't be opened, or has no such line, gives an empty string.
std::string FirstLineOf(const char* path, std::string_view key) {
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind(key, 0) == 0) {
            const auto colon = line.find(':');
            return colon == std::string::npos ? line : line.substr(line.find_first_not_of(" \t", colon + 1));
        }
    }
    return {};
}

// "2026-12-24 on host (AMD EPYC, 15 cores, load average 9.1 8.7 8.0), release build".
std::string Measured() {
    char host[256] = {};
    // One byte less than the buffer, so the last zero stays and a cut-off name is still
    // terminated.
    gethostname(host, sizeof host - 1);
    const std::time_t now = std::time(nullptr);
    char date[32] = {};
    std::strftime(date, sizeof date, "%Y-%m-%d", std::localtime(&now));
    std::string load, load5, load15;
    // The file starts with the load averages over 1, 5 and 15 minutes, separated by blanks. If it
    // can't be read, the three stay empty.
    std::ifstream("/proc/loadavg") >> load >> load5 >> load15;
    std::string cpu = FirstLineOf("/proc/cpuinfo", "model name");
    if (cpu.empty()) cpu = "an unknown processor";
#ifdef NDEBUG
    const char* build = "release build";
#else
    const char* build = "a build without optimisation: not figures to record";
#endif
    return std::string(date) + " on " + host + " (" + cpu + ", " + std::to_string(std::thread::hardware_concurrency()) +
           " cores, load average " + load + " " + load5 + " " + load15 + "), " + build;
}

}  // namespace

FiguresReporter::FiguresReporter() : shown_(*benchmark::CreateDefaultDisplayReporter()) {}

bool FiguresReporter::ReportContext(const Context& context) {
    // Passed on here rather than in the constructor, so that the wrapped reporter takes the
    // streams this one has when the run starts, before it writes its first line.
    shown_.SetOutputStream(&GetOutputStream());
    shown_.SetErrorStream(&GetErrorStream());
    return shown_.ReportContext(context);
}

void FiguresReporter::Finalize() { shown_.Finalize(); }

void FiguresReporter::ReportRuns(const std::vector<Run>& runs) {
    shown_.ReportRuns(runs);
    for (const Run& run : runs) {
        // Aggregates over repetitions (mean, median and the like) are not kept. A failed run is
        // still shown by the wrapped reporter but gets no row.
        if (!run.error_occurred && run.run_type == Run::RT_Iteration) runs_.push_back(run);
    }
}

void FiguresReporter::PrintFigures(std::ostream& out) const {
    out << "\nFigures for docs/benchmarks.md, measured " << Measured() << ":\n\n"
        << "| figure | benchmark | renderer | now | target |\n|---|---|---|---|---|\n";
    for (const Figure& figure : Figures()) {
        for (const Run& run : runs_) {
            // Two figures may name the same run: "BM_StartToFirstFrame/offscreen:0" supplies both
            // the headless start time and the sizes.
            if (RunName(run) != figure.run) continue;
            out << "| " << figure.what << " | `" << figure.run << "` | " << figure.renderer << " | " << Now(figure, run)
                << " | " << Verdict(figure, run) << " |\n";
            // With repetitions, several kept runs share a name; the first one fills the row.
            break;
        }
    }
}

}  // namespace bench
