#include "platform/sdl/LeakCheck.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CARMAKEOVER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define CARMAKEOVER_ASAN 1
#endif

#ifdef CARMAKEOVER_ASAN
#include <dlfcn.h>
#include <link.h>

#include <array>
#include <cstring>

// Read by the leak checker at start: the suppressions of the driver's
// modules, used without a table of them on the terminal (a real leak is
// still reported in full).
extern "C" const char* __lsan_default_options() {
    return "suppressions=" CARMAKEOVER_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
#endif

namespace engine {

#ifdef CARMAKEOVER_ASAN
namespace {

// The modules of the graphics driver (see tools/lsan.supp).
constexpr std::array<const char*, 8> kDriverModules = {"swrast_dri.so", "libgallium", "libEGL_mesa.so", "libGLX_mesa.so",
                                                        "libglapi.so",   "libLLVM",    "libgbm.so",      "libdrm"};

int PinIfDriver(dl_phdr_info* info, std::size_t, void*) {
    const char* path = info->dlpi_name;
    if (path == nullptr || *path == '\0') return 0;
    for (const char* module : kDriverModules) {
        if (std::strstr(path, module) == nullptr) continue;
        // Already loaded: this only marks it never to be unloaded.
        dlopen(path, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        break;
    }
    return 0;
}

}  // namespace

void KeepGraphicsDriverLoaded() { dl_iterate_phdr(&PinIfDriver, nullptr); }
#else
void KeepGraphicsDriverLoaded() {}
#endif

}  // namespace engine
