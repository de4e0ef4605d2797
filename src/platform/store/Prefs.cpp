/*
 * Passes each static call on to the store of the current PrefsSystem, which Store looks up anew
 * every time. Without one, Store logs the operation's name and returns null, and the caller gives
 * its neutral answer.
 */
#include "platform/store/Prefs.h"

#include "platform/base/Log.h"
#include "platform/store/PrefsSystem.h"

#include <string>

namespace engine {
namespace {

PrefsStore* Store(std::string_view operation) {
    if (PrefsSystem* system = PrefsSystem::Current()) return &system->store();
    Log::Error("Prefs::" + std::string(operation) + ": there is no key-value store (make the Engine with its own systems)");
    return nullptr;
}

}  // namespace

bool Prefs::HasKey(std::string_view key) {
    const PrefsStore* store = Store("HasKey");
    return store != nullptr && store->Has(key);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const PrefsStore* store = Store("GetInt");
    // A missing store and a missing key give the same answer; only the first is logged.
    return store != nullptr ? store->Get(key, fallback) : fallback;
}

void Prefs::SetInt(std::string_view key, int value) {
    if (PrefsStore* store = Store("SetInt")) store->Set(key, value);
}

void Prefs::DeleteKey(std::string_view key) {
    if (PrefsStore* store = Store("DeleteKey")) store->Delete(key);
}

void Prefs::DeleteAll() {
    if (PrefsStore* store = Store("DeleteAll")) store->DeleteAll();
}

bool Prefs::Save() {
    PrefsStore* store = Store("Save");
    // Having no store counts as a failed save.
    return store != nullptr && store->Save();
}

}  // namespace engine
