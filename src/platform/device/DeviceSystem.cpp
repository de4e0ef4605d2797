/*
 * Resets the shared Device state each time a DeviceSystem is constructed.
 */
#include "platform/device/DeviceSystem.h"

#include "platform/device/Device.h"

namespace engine {

DeviceSystem::DeviceSystem() { Device::Reset(); }

}  // namespace engine
