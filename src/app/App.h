// App: the program. Wires the engine to a backend (a window, SDL offscreen,
// or none for headless runs), the trace, the data folder and the script,
// and runs frames until the script ends, the player closes the window or
// the game quits.
#pragma once

#include "app/Options.h"

#include <functional>

namespace app {

// What a program that embeds the game (the soak, tests) may watch.
struct AppHooks {
    std::function<void(int round)> autoplayRoundDone;  // after each round the autoplay finishes
    bool logToConsole = true;                          // the game's log lines on standard output
};

// The exit code: 0 after a normal end, 1 when the game cannot start, 2 for
// a bad command line or script, 3 when the autoplay was stuck.
int RunApp(const Options& options, const AppHooks& appHooks = {});

}  // namespace app
