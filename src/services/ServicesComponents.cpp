#include "services/ServicesComponents.h"

#include "platform/core/ClassInfo.h"
#include "services/AdsCallingScript.h"
#include "services/MobAdsNetwork.h"

void RegisterServicesComponents() {
    engine::ClassRegistry::Register<MobAdsNetwork>("MobAdsNetwork");
    engine::ClassRegistry::Register<AdsCallingScript>("AdsCallingScript");
}
