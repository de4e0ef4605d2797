/*
 * Hands SDK-wide calls to the current Engine's AdsSystem, which holds the state, so another Engine
 * has its own consent and start-up flag. Writers go through System, which logs when there is none;
 * readers ask AdsSystem::Current themselves and fall back silently.
 */
#include "platform/ads/MobileAds.h"

#include "platform/ads/AdsSystem.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"

#include <string>

namespace engine {
namespace {

AdsSystem* System(const char* operation) {
    AdsSystem* system = AdsSystem::Current();
    if (system == nullptr) {
        Log::Error(std::string("Ads: MobileAds::") + operation +
                   " needs an Engine with its own systems (there is no AdsSystem)");
    }
    return system;
}

}  // namespace

void MobileAds::Initialize(std::function<void()> onComplete) {
    if (Trace::Enabled()) Trace::Emit("ad", {{"op", "init"}, {"format", ""}, {"unit", ""}});
    AdsSystem* system = System("Initialize");
    if (system == nullptr) return;
    // The delay is read now, so changing it later does not move this completion. Each call queues
    // its own.
    system->After(system->settings().delayFrames, [system, onComplete = std::move(onComplete)] {
        // Set first, so onComplete already finds IsInitialized() true.
        system->initialized = true;
        // Calling an empty std::function would throw.
        if (onComplete) onComplete();
    });
}

bool MobileAds::IsInitialized() {
    const AdsSystem* system = AdsSystem::Current();
    return system != nullptr && system->initialized;
}

void MobileAds::SetPartnerGdprConsent(bool consent) {
    if (AdsSystem* system = System("SetPartnerGdprConsent")) system->partnerGdprConsent = consent;
}

// An empty result means either that consent was not set or that there is no system.
std::optional<bool> MobileAds::PartnerGdprConsent() {
    const AdsSystem* system = AdsSystem::Current();
    return system != nullptr ? system->partnerGdprConsent : std::nullopt;
}

void MobileAds::SetiOSAppPauseOnBackground(bool pause) {
    if (AdsSystem* system = System("SetiOSAppPauseOnBackground")) system->iOSAppPauseOnBackground = pause;
}

bool MobileAds::iOSAppPauseOnBackground() {
    const AdsSystem* system = AdsSystem::Current();
    return system != nullptr && system->iOSAppPauseOnBackground;
}

}  // namespace engine
