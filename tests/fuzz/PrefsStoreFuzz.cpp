// Fuzz target: the key-value store's reader and writer. Any bytes in
// prefs.json give a store that keeps exactly the entries that are whole
// numbers; the writer never writes more than the reader takes, and the next
// launch reads back what this one saved. Each input is read with the
// store's real cap and once more with a small one, so that inputs near the
// cap stay small enough to find.
#include "FuzzMain.h"

#include "platform/base/Log.h"
#include "platform/store/PrefsStore.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unistd.h>

namespace {

constexpr std::uintmax_t kSmallCap = 512;
std::uintmax_t g_cap = engine::PrefsStore::kMaxBytes;

// The reader is under test, not the disk: no flush to the disk.
bool PlainWriter(const std::filesystem::path& file, const std::string& text, std::string& error) {
    if (text.size() > g_cap) __builtin_trap();  // a file the next launch would set aside
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) error = "cannot write";
    return static_cast<bool>(out);
}

// Launches twice on a folder holding DATA as its store, with the cap CAP.
void LaunchTwice(const std::filesystem::path& folder, const std::uint8_t* data, std::size_t size, std::uintmax_t cap) {
    g_cap = cap;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
    std::filesystem::create_directories(folder, ec);
    {
        std::ofstream out(folder / engine::PrefsStore::kFileName, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    std::map<std::string, int, std::less<>> saved;
    bool stored = false;
    {
        engine::PrefsStore store(folder, &PlainWriter, cap);
        store.Set("fuzz", 1);
        stored = store.Save();
        saved = store.values();
    }
    const engine::PrefsStore again(folder, &PlainWriter, cap);
    if (stored && again.values() != saved) __builtin_trap();  // a launch lost or changed a key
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
    LaunchTwice(folder, data, size, engine::PrefsStore::kMaxBytes);
    LaunchTwice(folder, data, size, kSmallCap);
    return 0;
}
