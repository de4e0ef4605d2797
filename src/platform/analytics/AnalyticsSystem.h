// AnalyticsSystem: the engine-owned analytics service of a run, writing to
// the data folder of the engine's configuration. Game code uses Analytics.
#pragma once

#include "platform/analytics/AnalyticsLog.h"
#include "platform/objects/Engine.h"
#include "platform/store/StoredData.h"

#include <filesystem>

namespace engine {

class AnalyticsSystem : public EngineSystem {
public:
    explicit AnalyticsSystem(const std::filesystem::path& dataDir)
        : log_(dataDir), keeper_(StoredData::Register([this] { log_.Forget(); })) {}

    // The current engine's system, or nullptr.
    static AnalyticsSystem* Current();

    AnalyticsLog& log() { return log_; }

private:
    AnalyticsLog log_;
    StoredData::Keeper keeper_;  // "start again" forgets the analytics log
};

}  // namespace engine
