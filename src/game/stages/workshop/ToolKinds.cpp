/*
 * Looks up the workshop's tool kinds in one constexpr list that pairs each play name with its
 * class, so making a kind, finding its fields and listing the names all read the same entries.
 */
#include "game/stages/workshop/ToolKinds.h"

#include "game/stages/KindRow.h"
#include "game/stages/workshop/CutTool.h"
#include "game/stages/workshop/FitTool.h"
#include "game/stages/workshop/UseTool.h"
#include "game/stages/workshop/WeldTool.h"

#include <array>

namespace toolkinds {

namespace {

// Every kind, one line each.
constexpr game::KindList kKinds{std::array{
    game::KindOf<ToolKind, CutTool>("cut", "CutTool"),
    game::KindOf<ToolKind, FitTool>("fit", "FitTool"),
    game::KindOf<ToolKind, WeldTool>("weld", "WeldTool"),
    game::KindOf<ToolKind, UseTool>("use", "UseTool"),
}};

}  // namespace

std::unique_ptr<ToolKind> Make(std::string_view name) { return kKinds.Make(name); }

const std::string& Names() {
    // Built on the first call and kept, since the reference returned must stay valid afterwards.
    static const std::string names = kKinds.Names();
    return names;
}

std::string_view KindHavingField(std::string_view field) { return kKinds.KindHavingField(field); }

const engine::ClassInfo* FieldsOfClass(std::string_view className) { return kKinds.FieldsOfClass(className); }

}  // namespace toolkinds
