/*
 * Hands the engine two newly made systems; its config must already hold the data folder, which the
 * analytics system is given.
 */
#include "app/ServiceStandIns.h"

#include "platform/ads/AdsSystem.h"
#include "platform/analytics/AnalyticsSystem.h"
#include "platform/objects/Engine.h"

#include <memory>

namespace game {

void AddServiceStandIns(engine::Engine& engine) {
    engine.AdoptSystem(std::make_unique<engine::AnalyticsSystem>(engine.config().dataDir));
    engine.AdoptSystem(std::make_unique<engine::AdsSystem>());
}

}  // namespace game
