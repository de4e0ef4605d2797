// App: the program. Wires the engine to a backend (a window, SDL offscreen,
// or none for headless runs), the trace, the data folder and the script,
// and runs frames until the script ends, the player closes the window or
// the game quits.
#pragma once

#include "app/Options.h"

namespace app {

// The exit code: 0 after a normal end, 1 when the game cannot start, 2 for
// a bad command line or script.
int RunApp(const Options& options);

}  // namespace app
