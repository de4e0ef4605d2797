// MobileAds: the advertising SDK as a whole: start-up, the consent flag
// passed to the mediation partner network, and platform settings.
//   engine::MobileAds::SetPartnerGdprConsent(parentAgreed);
//   engine::MobileAds::Initialize([] { RequestBanner(); });
// The completion arrives on the main loop after the network's delay. The
// state belongs to the current Engine's AdsSystem; without one, calls are
// dropped with one error line each and reads give the defaults.
#pragma once

#include <functional>
#include <optional>

namespace engine {

class MobileAds {
public:
    // Starts the SDK; ON_COMPLETE runs on a later frame.
    static void Initialize(std::function<void()> onComplete);
    static bool IsInitialized();

    // Whether the partner network may show personalised ads (GDPR).
    static void SetPartnerGdprConsent(bool consent);
    // Empty until set.
    static std::optional<bool> PartnerGdprConsent();

    // Whether the app pauses while an ad covers it on iOS; kept, no effect here.
    static void SetiOSAppPauseOnBackground(bool pause);
    static bool iOSAppPauseOnBackground();
};

}  // namespace engine
