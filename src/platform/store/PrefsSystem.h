// PrefsSystem: the engine-owned home of the key-value store of a run, on the
// data folder of the engine's configuration (made when missing). Prefs, the
// game's face of the store, reaches it through the current Engine.
#pragma once

#include "platform/objects/Engine.h"
#include "platform/store/PrefsStore.h"
#include "platform/store/StoredData.h"

#include <filesystem>

namespace engine {

class PrefsSystem : public EngineSystem {
public:
    explicit PrefsSystem(const std::filesystem::path& dataDir);

    // The current engine's system, or nullptr (no engine, or one made
    // without the engine's own systems).
    static PrefsSystem* Current();

    PrefsStore& store() { return store_; }

private:
    PrefsStore store_;
    StoredData::Keeper keeper_;  // "start again" forgets the store
};

}  // namespace engine
