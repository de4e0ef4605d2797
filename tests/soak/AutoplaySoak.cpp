// autoplay_soak: the built-in player round after round in one process,
// headless on the game's content, with the resident memory after each
// round. Memory must stay flat: from the second round on (the first one
// warms the caches), the last round may be at most --max-growth-kib above
// the second. Under the sanitizers the figures are the sanitizers' own and
// are only printed; the leak checker at exit is the check there.
//
//   autoplay_soak [--rounds N] [--max-growth-kib K]
//
// Exit: 0 flat and every round played; 1 memory grew; 3 the player was stuck.
#include "app/App.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

// Resident memory of this process in KiB (Linux), 0 when it cannot be read.
long ResidentKib() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

}  // namespace

int main(int argc, char** argv) {
    int rounds = 50;
    long maxGrowthKib = 4096;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--rounds") rounds = std::atoi(argv[i + 1]);
        else if (a == "--max-growth-kib") maxGrowthKib = std::atol(argv[i + 1]);
    }
    if (rounds < 2) {
        std::fprintf(stderr, "autoplay_soak: --rounds needs 2 or more\n");
        return 2;
    }
    const std::filesystem::path data = std::filesystem::temp_directory_path() / "carmakeover-autoplay-soak";
    std::filesystem::remove_all(data);

    app::Options o;
    o.display = app::Display::Headless;
    o.autoplay = true;
    o.autoplayRounds = rounds;
    o.contentDir = GAME_CONTENT_DIR;
    o.dataDir = data.string();
    std::vector<long> resident;
    const auto start = std::chrono::steady_clock::now();
    app::AppHooks hooks;
    hooks.autoplayRoundDone = [&](int round) {
        resident.push_back(ResidentKib());
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("round %3d  resident %7ld KiB  wall %7.2f s\n", round, resident.back(), wall);
        std::fflush(stdout);
    };
    hooks.logToConsole = false;
    const int code = app::RunApp(o, hooks);
    std::filesystem::remove_all(data);
    if (code != 0) return code;
    if (static_cast<int>(resident.size()) != rounds) {
        std::fprintf(stderr, "autoplay_soak: %zu of %d rounds played\n", resident.size(), rounds);
        return 3;
    }
    const long growth = resident.back() - resident[1];
    std::printf("resident after round 2: %ld KiB, after round %d: %ld KiB, growth %ld KiB\n", resident[1], rounds,
                resident.back(), growth);
    if (!kSanitized && growth > maxGrowthKib) {
        std::fprintf(stderr, "autoplay_soak: resident memory grew by %ld KiB (more than %ld)\n", growth, maxGrowthKib);
        return 1;
    }
    return 0;
}
