// Device: what the game asks of the phone it runs on: whether the network
// can be reached, opening a web address or store link, quitting, and
// keeping the screen awake.
//   if (!engine::Device::IsOnline()) ShowOfflineNote();
//   engine::Device::OpenURL("https://example.org/privacy");
// A window backend installs the handler that really opens addresses and
// reads QuitRequested() in its program loop; the headless runner sets the
// reachability ("set online" / "set offline"). Every Engine starts from a
// fresh device (DeviceSystem): online when a network interface other than
// loopback is up (in a web page: as the browser sees it), no handler, no
// quit requested, sleep allowed.
#pragma once

#include <functional>
#include <string>

namespace engine {

class Device {
public:
    // Opens the address; false when the system could not.
    using UrlHandler = std::function<bool(const std::string& url)>;

    // Network reachability, as the game sees it.
    static bool IsOnline() { return online_; }
    static void SetOnline(bool online) { online_ = online; }
    // Whether a network interface other than loopback is up and running.
    static bool DetectNetwork();

    // Traced as kind "url", then passed to the handler when there is one.
    // False when the handler could not open it (it has written why).
    static bool OpenURL(const std::string& url);
    // Empty to remove.
    static void SetUrlHandler(UrlHandler handler);

    // Asks the program loop to end; traced once as kind "quit".
    static void Quit();
    static bool QuitRequested() { return quitRequested_; }

    // Keep the screen on while the game runs (true) or let it dim (false).
    static void SetNeverSleep(bool on) { neverSleep_ = on; }
    static bool NeverSleep() { return neverSleep_; }

    // Back to a fresh device (a new Engine does this).
    static void Reset();

private:
    static UrlHandler& Handler();

    static inline bool online_ = true;
    static inline bool quitRequested_ = false;
    static inline bool neverSleep_ = false;
};

}  // namespace engine

#if defined(__EMSCRIPTEN__)
// The web page reports the browser's reachability when it changes (1 online, 0 offline).
extern "C" void carmakeover_set_online(int online);
#endif
