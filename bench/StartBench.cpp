// Start to first frame: the program itself, started as a new process, runs
// one frame headless, or one frame offscreen at 1920 x 1080 or 1280 x 720
// (OpenGL, or the software renderer) and writes its screenshot, and quits. Reports the wall time per
// run, the program's peak resident memory (through /usr/bin/time: a child
// of this large process would report this one's size), and the sizes of
// the program and of the content folder; and the floor of that first
// frame, a trivial SDL program's at 1280 x 720.
#include "BenchOptions.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct Run {
    double seconds = 0.0;
    int status = -1;
};

Run RunProgram(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&files, 2, "/dev/null", O_WRONLY, 0);
    Run run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = status;
    }
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    posix_spawn_file_actions_destroy(&files);
    return run;
}

double FolderMiB(const fs::path& folder) {
    std::uintmax_t bytes = 0;
    for (const auto& e : fs::recursive_directory_iterator(folder)) {
        if (e.is_regular_file()) bytes += e.file_size();
    }
    return static_cast<double>(bytes) / (1024.0 * 1024.0);
}

double PeakKiBFrom(const fs::path& file) {
    std::ifstream in(file);
    double kib = 0.0;
    in >> kib;
    return kib;
}

// Runs the program with this script; arg 0 headless, 1 offscreen at
// 1920 x 1080 with a screenshot on OpenGL, 2 the same on the software
// renderer, 3 and 4 the same at 1280 x 720.
void BM_StartToFirstFrame(benchmark::State& state) {
    const bool offscreen = state.range(0) != 0;
    const bool software = state.range(0) == 2 || state.range(0) == 4;
    const std::string size = state.range(0) >= 3 ? "1280x720" : "1920x1080";
    const fs::path dir = fs::temp_directory_path() / "carmakeover-start-bench";
    fs::create_directories(dir);
    const std::string script = (dir / "script.txt").string();
    {
        std::ofstream out(script);
        out << "frames 1\n";
        if (offscreen) out << "screenshot " << (dir / "first.png").string() << "\n";
        out << "quit\n";
    }
    bench::FrameTimes times(64);
    double peak = 0.0;
    std::vector<std::string> program{CARMAKEOVER_BIN, offscreen ? "--offscreen" : "--headless", "--script", script,
                                     "--data-dir", (dir / "data").string(), "--content", GAME_CONTENT_DIR};
    if (offscreen) program.insert(program.end(), {"--size", size, "--renderer", software ? "software" : "opengl"});
    for (auto _ : state) {
        state.PauseTiming();
        fs::remove_all(dir / "data");  // a first run every time
        state.ResumeTiming();
        const Run run = RunProgram(program);
        if (run.status != 0) {
            state.SkipWithError("the program failed");
            break;
        }
        times.Add(run.seconds);
    }
    // Once more for its memory, measured by /usr/bin/time (when there is one).
    const fs::path peakFile = dir / "peak.txt";
    std::vector<std::string> measured{"/usr/bin/time", "-f", "%M", "-o", peakFile.string()};
    measured.insert(measured.end(), program.begin(), program.end());
    fs::remove_all(dir / "data");
    if (fs::exists("/usr/bin/time") && RunProgram(measured).status == 0) peak = PeakKiBFrom(peakFile) / 1024.0;
    times.Report(state);
    state.counters["peak_rss_MiB"] = peak;
    state.counters["binary_MiB"] = static_cast<double>(fs::file_size(CARMAKEOVER_BIN)) / (1024.0 * 1024.0);
    state.counters["content_MiB"] = FolderMiB(GAME_CONTENT_DIR);
    state.SetLabel(!offscreen ? "headless"
                              : "offscreen " + size + (software ? ", software" : ", opengl") + ", screenshot written");
}
BENCHMARK(BM_StartToFirstFrame)->DenseRange(0, 4)->ArgName("offscreen")->Iterations(10)->Unit(benchmark::kMillisecond);

// The floor of the first frame at 1280 x 720: a trivial SDL program
// (bench/floor/FirstFrameFloor.cpp) started as a new process, opening the
// same renderer at the same size, drawing one frame and reading it back;
// arg 0 OpenGL, 1 the software renderer.
void BM_FirstFrameFloor(benchmark::State& state) {
    const bool software = state.range(0) != 0;
    const std::vector<std::string> program{FIRST_FRAME_FLOOR_BIN, "1280", "720", software ? "software" : "opengl"};
    bench::FrameTimes times(64);
    for (auto _ : state) {
        const Run run = RunProgram(program);
        if (run.status != 0) {
            state.SkipWithError("the floor program failed");
            break;
        }
        times.Add(run.seconds);
    }
    times.Report(state);
    state.SetLabel(std::string("a trivial SDL program, offscreen 1280x720, ") + (software ? "software" : "opengl"));
}
BENCHMARK(BM_FirstFrameFloor)->DenseRange(0, 1)->ArgName("software")->Iterations(10)->Unit(benchmark::kMillisecond);

}  // namespace
