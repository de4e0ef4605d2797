// A window run where there is no display (over ssh, in a container, a
// display named that does not answer): one line saying what to do instead,
// exit 2, and nothing of SDL's own probing on the terminal. The run is cut
// off after a minute, so a game that runs on unseen fails instead of hanging.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

TEST(NoDisplay, AWindowRunSaysSoInOneLineAndExitsWithTwo) {
    const fs::path dir = fs::temp_directory_path() / ("no-display-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const struct {
        const char* what;
        std::string environment;  // set after DISPLAY, WAYLAND_DISPLAY and SDL_VIDEODRIVER are unset
    } cases[] = {
        {"no display named", ""},
        {"an X display that does not answer", "DISPLAY=:65000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string command = "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + c.environment +
                                    " timeout 60 " CARMAKEOVER_BIN " --content " GAME_CONTENT_DIR " --data-dir " +
                                    (dir / "data").string() + " >" + (dir / "out.txt").string() + " 2>" +
                                    (dir / "err.txt").string();
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 2);
        std::vector<std::string> lines;
        std::ifstream err(dir / "err.txt");
        for (std::string line; std::getline(err, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), 1u) << (lines.empty() ? std::string("(nothing)") : lines.back());
        EXPECT_EQ(lines[0], "carmakeover: no display: run it on a desktop, or use --offscreen or --headless");
        EXPECT_EQ(fs::file_size(dir / "out.txt"), 0u);
    }
    fs::remove_all(dir);
}
