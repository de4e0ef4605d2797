#include "platform/core/EngineComponents.h"

#include "platform/ads/AdsSystem.h"
#include "platform/analytics/AnalyticsSystem.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/DeviceSystem.h"
#include "platform/core/Engine.h"
#include "platform/core/PrefsSystem.h"

namespace engine {

void RegisterEngineComponents() {}

void InstallEngineSystems(Engine& engine) {
    engine.AdoptSystem(std::make_unique<DeviceSystem>());
    engine.AdoptSystem(std::make_unique<PrefsSystem>(engine.config().dataDir));
    engine.AdoptSystem(std::make_unique<AnalyticsSystem>(engine.config().dataDir));
    engine.AdoptSystem(std::make_unique<AdsSystem>());
}

}  // namespace engine
