// AdNetwork: the settings of the simulated ad network that answers this
// machine's ads, and the hand that closes the ad on screen. Scripts, tests
// and the headless runner use it ("set ads fill" / "set ads nofill"); the
// game never does. The settings belong to the current Engine's AdsSystem.
//   engine::AdNetwork::SetFill(false);   // the next requests get "No fill"
#pragma once

namespace engine {

struct AdNetworkSettings {
    bool fill = true;          // requests get an ad ("No fill" when false)
    bool offline = false;      // requests fail with "Network error" (so they do when the device is offline)
    int delayFrames = 30;      // frames until a load or initialisation is answered (at least 1)
    int autoCloseFrames = 120; // frames a full-screen ad stays up before it closes itself, reward earned
    int rewardFrames = 60;     // frames a rewarded ad must be up for its close button to earn the reward
};

class AdNetwork {
public:
    // These settings apply to requests made after the change.
    static void SetFill(bool fill);
    static void SetOffline(bool offline);
    static void SetDelayFrames(int frames);
    static void SetAutoCloseFrames(int frames);
    // The current settings (the defaults without an AdsSystem).
    static AdNetworkSettings Settings();
    // Closes the full-screen ad on screen, if any; a rewarded ad earns its
    // reward only when EARNED. The events follow on the next frame.
    static void CloseShownAd(bool earned = false);
};

}  // namespace engine
