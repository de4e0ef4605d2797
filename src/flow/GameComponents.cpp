/*
 * Provides a registration entry point that runs no code itself.
 */
#include "flow/GameComponents.h"

#include "platform/core/ClassInfo.h"

namespace game {

void RegisterGameComponents() {}

}  // namespace game
