// WashToolKinds: every kind of wash-bay tool by the name a row's "play"
// gives. A new kind is one class and one line of the list in WashToolKinds.cpp.
#pragma once

#include "game/stages/wash/WashToolKind.h"

#include <memory>
#include <string>
#include <string_view>

namespace washtoolkinds {

// A new instance of the kind of that name, or nullptr.
std::unique_ptr<WashToolKind> Make(std::string_view name);
// The names of every kind, as a message lists them ("foam, wipe, rinse").
const std::string& Names();
// The name of the kind whose fields include FIELD, or empty.
std::string_view KindHavingField(std::string_view field);
// The fields (and the sounds it plays) of the kind whose class is CLASSNAME ("FoamTool"), or nullptr.
const engine::ClassInfo* FieldsOfClass(std::string_view className);

}  // namespace washtoolkinds
