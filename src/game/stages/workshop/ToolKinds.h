// ToolKinds: every kind of workshop tool by the name a row's "play" gives.
// A new kind is one class and one line of the list in ToolKinds.cpp.
#pragma once

#include "game/stages/workshop/ToolKind.h"

#include <memory>
#include <string>
#include <string_view>

namespace toolkinds {

// A new instance of the kind of that name, or nullptr.
std::unique_ptr<ToolKind> Make(std::string_view name);
// The names of every kind, as a message lists them ("cut, fit, weld, use").
const std::string& Names();
// The name of the kind whose fields include FIELD, or empty.
std::string_view KindHavingField(std::string_view field);

// The fields (and the sounds it plays) of the kind whose class is CLASSNAME ("WeldTool"), or nullptr.
const engine::ClassInfo* FieldsOfClass(std::string_view className);

}  // namespace toolkinds
