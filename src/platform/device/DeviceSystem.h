// DeviceSystem: gives every Engine a fresh Device (reachability detected
// again, no URL handler, no quit requested), so one run or test never sees
// what the previous one set.
#pragma once

#include "platform/objects/Engine.h"

namespace engine {

class DeviceSystem : public EngineSystem {
public:
    DeviceSystem();
};

}  // namespace engine
