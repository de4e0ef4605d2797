// Fuzz target: the headless runner's script reader. Any bytes give commands
// within the documented caps, or one error naming a line.
#include "FuzzMain.h"

#include "app/Script.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const app::ParsedScript parsed = app::ParseScript(in);
    if (!parsed.error.empty() && parsed.error.rfind("script line ", 0) != 0) __builtin_trap();
    for (const app::Command& c : parsed.commands) {
        if (c.seconds < 0.0 || c.seconds > app::kMaxScriptSeconds) __builtin_trap();
        if (c.frames < 0 || c.frames > app::kMaxScriptFrames) __builtin_trap();
    }
    return 0;
}
