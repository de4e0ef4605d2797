// PaintToolKinds: every kind of paint-booth tool by the name a row's "play"
// gives. A new kind is one class and one line of the list in PaintToolKinds.cpp.
#pragma once

#include "game/stages/paint/PaintToolKind.h"

#include <memory>
#include <string>
#include <string_view>

namespace painttoolkinds {

// A new instance of the kind of that name, or nullptr.
std::unique_ptr<PaintToolKind> Make(std::string_view name);
// The names of every kind, as a message lists them ("spray").
const std::string& Names();
// The name of the kind whose fields include FIELD, or empty.
std::string_view KindHavingField(std::string_view field);
// The fields (and the sounds it plays) of the kind whose class is CLASSNAME ("SprayTool"), or nullptr.
const engine::ClassInfo* FieldsOfClass(std::string_view className);

}  // namespace painttoolkinds
