// AnalyticsSystem: the engine-owned analytics service of a run, writing to
// the data folder of the engine's configuration. Game code uses Analytics.
#pragma once

#include "platform/analytics/AnalyticsLog.h"
#include "platform/core/Engine.h"

#include <filesystem>

namespace engine {

class AnalyticsSystem : public EngineSystem {
public:
    explicit AnalyticsSystem(const std::filesystem::path& dataDir) : log_(dataDir) {}

    // The current engine's system, or nullptr.
    static AnalyticsSystem* Current();

    AnalyticsLog& log() { return log_; }

private:
    AnalyticsLog log_;
};

}  // namespace engine
