// LeakCheck: the leak checker of sanitizer builds and the graphics driver.
// Mesa keeps a few allocations for the life of the process and is unloaded
// at exit, so the leak checker would report them without a module to name.
// Under the address sanitizer, KeepGraphicsDriverLoaded pins the driver's
// modules until the process ends (what they hold stays reachable, and what
// they drop has a module to name), and the program reads its suppressions
// from tools/lsan.supp (the driver's modules only) without any setting in
// the environment. In other builds it does nothing.
#pragma once

namespace engine {

// Call once the renderer exists (the driver is loaded then).
void KeepGraphicsDriverLoaded();

}  // namespace engine
