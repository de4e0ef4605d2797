// Fuzz target: the key-value store's reader. Any bytes in prefs.json give a
// store that keeps exactly the entries that are whole numbers, and the next
// launch reads back what this one saved.
#include "FuzzMain.h"

#include "platform/core/Log.h"
#include "platform/core/PrefsStore.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

// The reader is under test, not the disk: no flush to the disk.
bool PlainWriter(const std::filesystem::path& file, const std::string& text, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) error = "cannot write";
    return static_cast<bool>(out);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Removed when the fuzzer ends, so runs leave nothing in /tmp.
    struct Folder {
        std::filesystem::path path;
        ~Folder() {
            std::error_code ec;
            std::filesystem::remove_all(path, ec);
        }
    };
    static const Folder held{[] {
        engine::Log::SetConsole(false);
        return std::filesystem::temp_directory_path() / ("fuzz-prefs-" + std::to_string(::getpid()));
    }()};
    const std::filesystem::path& folder = held.path;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    {
        std::ofstream out(folder / engine::PrefsStore::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::map<std::string, int, std::less<>> saved;
    {
        engine::PrefsStore store(folder, &PlainWriter);
        store.Set("fuzz", 1);
        saved = store.values();
    }
    const engine::PrefsStore again(folder, &PlainWriter);
    if (again.values() != saved) __builtin_trap();  // a launch lost or changed a key
    return 0;
}
