/*
 * Registers two advertising components with the engine's class registry, under their own class
 * names.
 */
#include "services/ServicesComponents.h"

#include "platform/core/ClassInfo.h"
#include "services/AdsTestPanel.h"
#include "services/AdsManager.h"

void RegisterServicesComponents() {
    engine::ClassRegistry::Register<AdsManager>("AdsManager");
    engine::ClassRegistry::Register<AdsTestPanel>("AdsTestPanel");
}
