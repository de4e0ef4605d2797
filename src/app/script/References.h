// References: what a script's REF names in the running scenes.
//   Name                   the first object of that name, in creation order
//   Root/Child/Grandchild  the object at that path from a root object
//   Class.field            an object field of the first component of that class
//   Class.field[i]         entry i of an array or list field
//   Class.table[i].field   an object field of entry i of a list of records
//                          (a row of a table), nested as deep as the records go
#pragma once

#include "platform/objects/Engine.h"

#include <string>
#include <string_view>

namespace app {

struct Resolved {
    engine::GameObject* object = nullptr;
    std::string error;  // why nothing was found
};

Resolved ResolveReference(std::string_view ref);

// The first component of a registered class in creation order, or nullptr.
engine::Component* FirstComponentOf(std::string_view className);

}  // namespace app
