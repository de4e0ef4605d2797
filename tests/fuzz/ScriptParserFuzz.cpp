// Fuzz target: the headless runner's script reader. Any bytes give commands
// within the documented caps, or one short error line naming a line, with
// nothing in it that a terminal would take for a control (what the script
// held is shown escaped).
#include "FuzzMain.h"

#include "app/script/Script.h"

#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
    const app::ParsedScript parsed = app::ParseScript(in);
    if (!parsed.error.empty() && parsed.error.rfind("script line ", 0) != 0) __builtin_trap();
    if (parsed.error.size() > 400) __builtin_trap();
    for (const char ch : parsed.error) {
        if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7f) __builtin_trap();
    }
    for (const app::Command& c : parsed.commands) {
        if (c.seconds < 0.0 || c.seconds > app::kMaxScriptSeconds) __builtin_trap();
        if (c.frames < 0 || c.frames > app::kMaxScriptFrames) __builtin_trap();
    }
    return 0;
}
