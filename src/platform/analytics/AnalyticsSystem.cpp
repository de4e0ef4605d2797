/*
 * Looks the service up afresh each call; null without a current engine.
 */
#include "platform/analytics/AnalyticsSystem.h"

namespace engine {

AnalyticsSystem* AnalyticsSystem::Current() {
    return Engine::HasCurrent() ? Engine::Current().FindSystem<AnalyticsSystem>() : nullptr;
}

}  // namespace engine
