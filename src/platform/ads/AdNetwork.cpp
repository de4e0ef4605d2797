/*
 * Passes calls on to the current Engine's AdsSystem and keeps no state of its own: the setters
 * write into the settings that loads and MobileAds::Initialize read at the moment they are called.
 * Without a system the setters and CloseShownAd log an error and change nothing, while Settings
 * stays quiet.
 */
#include "platform/ads/AdNetwork.h"

#include "platform/ads/AdsSystem.h"
#include "platform/base/Log.h"

#include <algorithm>
#include <string>

namespace engine {
namespace {

AdsSystem* System(const char* operation) {
    AdsSystem* system = AdsSystem::Current();
    if (system == nullptr) {
        Log::Error(std::string("Ads: AdNetwork::") + operation +
                   " needs an Engine with its own systems (there is no AdsSystem)");
    }
    return system;
}

}  // namespace

void AdNetwork::SetFill(bool fill) {
    if (AdsSystem* system = System("SetFill")) system->settings().fill = fill;
}

void AdNetwork::SetOffline(bool offline) {
    if (AdsSystem* system = System("SetOffline")) system->settings().offline = offline;
}

void AdNetwork::SetDelayFrames(int frames) {
    // 0 or -5 is stored as 1, the shortest wait AdsSystem::After takes.
    if (AdsSystem* system = System("SetDelayFrames")) system->settings().delayFrames = std::max(1, frames);
}

void AdNetwork::SetAutoCloseFrames(int frames) {
    if (AdsSystem* system = System("SetAutoCloseFrames")) system->settings().autoCloseFrames = std::max(1, frames);
}

AdNetworkSettings AdNetwork::Settings() {
    AdsSystem* system = AdsSystem::Current();
    // Returned by value, so editing the result does not change the network.
    return system != nullptr ? system->settings() : AdNetworkSettings{};
}

void AdNetwork::CloseShownAd(bool earned) {
    if (AdsSystem* system = System("CloseShownAd")) system->CloseShownAd(earned);
}

}  // namespace engine
