#include "platform/device/Device.h"

#include "platform/base/Trace.h"

#if defined(__EMSCRIPTEN__)
#include <emscripten.h>
#else
#include <ifaddrs.h>
#include <net/if.h>
#endif

namespace engine {

#if defined(__EMSCRIPTEN__)
// In a web page the browser knows whether the network can be reached; the
// page reports each change (its online and offline events) through
// carmakeover_set_online.
bool Device::DetectNetwork() {
    return EM_ASM_INT({ return navigator.onLine ? 1 : 0; }) != 0;
}
#else
bool Device::DetectNetwork() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return false;
    bool up = false;
    for (const ifaddrs* a = list; a != nullptr && !up; a = a->ifa_next) {
        const unsigned flags = a->ifa_flags;
        up = (flags & IFF_UP) != 0 && (flags & IFF_RUNNING) != 0 && (flags & IFF_LOOPBACK) == 0;
    }
    ::freeifaddrs(list);
    return up;
}
#endif

Device::UrlHandler& Device::Handler() {
    static UrlHandler handler;
    return handler;
}

bool Device::OpenURL(const std::string& url) {
    if (Trace::Enabled()) Trace::Emit("url", {{"url", url}});
    // A copy: the handler may replace itself.
    if (const UrlHandler handler = Handler()) return handler(url);
    return true;
}

void Device::SetUrlHandler(UrlHandler handler) { Handler() = std::move(handler); }

void Device::Quit() {
    if (quitRequested_) return;
    quitRequested_ = true;
    if (Trace::Enabled()) Trace::Emit("quit", nlohmann::json::object());
}

void Device::Reset() {
    online_ = DetectNetwork();
    quitRequested_ = false;
    neverSleep_ = false;
    Handler() = nullptr;
}

}  // namespace engine

#if defined(__EMSCRIPTEN__)
extern "C" EMSCRIPTEN_KEEPALIVE void carmakeover_set_online(int online) { engine::Device::SetOnline(online != 0); }
#endif
