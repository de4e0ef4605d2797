#include "platform/core/EngineComponents.h"

#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"

namespace engine {

void RegisterEngineComponents() {}

void InstallEngineSystems(Engine& /*engine*/) {}

}  // namespace engine
