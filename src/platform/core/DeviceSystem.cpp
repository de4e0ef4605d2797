/*
 * Resets the shared static Device state whenever a DeviceSystem is constructed.
 */
#include "platform/core/DeviceSystem.h"

#include "platform/core/Device.h"

namespace engine {

DeviceSystem::DeviceSystem() { Device::Reset(); }

}  // namespace engine
