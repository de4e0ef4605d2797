#include "platform/core/EngineComponents.h"

#include "platform/core/ClassInfo.h"

namespace engine {

void RegisterEngineComponents() {}

}  // namespace engine
