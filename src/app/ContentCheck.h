// ContentCheck: the content check behind `carmakeover --check-content`.
// Loads every scene of the build once, as the game would load it, with no
// window, renderer or sound device: the build list (held to the game's
// scene table), the scenes in build order (the first one declares the
// sound registry's names), the mini-games, and every template they name.
// Nothing runs: no scene is started, no store or log file is touched.
// Each fault is one error line, "FILE: item: problem" (the scene file and
// the field), every fault of a file, not only the first.
#pragma once

#include <string>
#include <vector>

namespace app {

// Every fault of the content in CONTENT_DIR, one line each; empty when
// the whole build loads. The component classes must be registered.
std::vector<std::string> CheckContent(const std::string& contentDir);

// The program's --check-content: the faults as error lines; 0 when there
// is none, 1 otherwise.
int RunContentCheck(const std::string& contentDir);

}  // namespace app
