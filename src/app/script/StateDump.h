// StateDump: an object's observable state as the runner's "dump" trace
// event writes it: name, active, position, localPosition, rotation, scale,
// and where present alpha, fill, sortingOrder, colliderEnabled,
// interactable and text.
#pragma once

#include "platform/objects/GameObject.h"

#include <nlohmann/json.hpp>

namespace app {

nlohmann::json DumpObject(const engine::GameObject& object);

}  // namespace app
