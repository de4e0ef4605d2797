// DeviceLanguages: the languages the device's user prefers, best first, as
// SDL reads them (the system's locale settings; in a browser the page's
// navigator.languages): "de-DE", "en". Empty when none is known.
#pragma once

#include <string>
#include <vector>

namespace engine {

std::vector<std::string> DeviceLanguages();

}  // namespace engine
