/*
 * Registers two service component classes under the string names by which they are then found.
 */
#include "game/services/ServicesComponents.h"

#include "game/services/AdsManager.h"
#include "game/services/AdsTestPanel.h"
#include "platform/objects/ClassInfo.h"

void RegisterServicesComponents() {
    engine::ClassRegistry::Register<AdsManager>("AdsManager");
    engine::ClassRegistry::Register<AdsTestPanel>("AdsTestPanel");
}
