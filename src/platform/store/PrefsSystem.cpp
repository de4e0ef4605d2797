/*
 * Opens the run's store in a data folder that it first tries to make, and ties the store to
 * StoredData for as long as the system lives.
 */
#include "platform/store/PrefsSystem.h"

#include "platform/base/Log.h"

#include <system_error>

namespace engine {
namespace {

const std::filesystem::path& EnsureFolder(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) Log::Error("Prefs: cannot make the data folder " + folder.string() + " (" + ec.message() + ")");
    return folder;
}

}  // namespace

// keeper_ is declared after store_, so it unregisters before the store its callback uses is
// destroyed.
PrefsSystem::PrefsSystem(const std::filesystem::path& dataDir)
    : store_(EnsureFolder(dataDir)), keeper_(StoredData::Register([this] { store_.Forget(); })) {}

PrefsSystem* PrefsSystem::Current() { return Engine::HasCurrent() ? Engine::Current().FindSystem<PrefsSystem>() : nullptr; }

}  // namespace engine
