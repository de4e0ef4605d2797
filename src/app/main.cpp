// carmakeover: the car makeover game. Its command line is in docs/headless.md.
#include "app/App.h"
#include "app/Options.h"

#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
#if defined(SIGXFSZ)
    // A write past a file-size limit (ulimit -f) then fails as a full disk
    // does, with the game's own error line, instead of killing the game.
    std::signal(SIGXFSZ, SIG_IGN);
#endif
    std::vector<std::string> args(argv + 1, argv + argc);
    for (const std::string& a : args) {
        if (a == "--help" || a == "-h") {
            std::fputs(app::HelpText().c_str(), stdout);
            return 0;
        }
    }
    app::ParsedOptions parsed = app::ParseOptions(args);
    if (!parsed.options) {
        std::fprintf(stderr, "carmakeover: %s\n%s", parsed.error.c_str(), app::kUsage);
        return 2;
    }
    if (parsed.options->contentDir.empty()) parsed.options->contentDir = app::DefaultContentDir(argv[0]);
    return app::RunApp(*parsed.options);
}
