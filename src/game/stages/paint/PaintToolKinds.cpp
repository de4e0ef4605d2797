/*
 * Answers lookups by kind name, field name or class name from one constant list, so a kind added
 * there is known to all of them.
 */
#include "game/stages/paint/PaintToolKinds.h"

#include "game/stages/KindRow.h"
#include "game/stages/paint/SprayTool.h"

#include <array>

namespace painttoolkinds {

namespace {

// Every kind, one line each.
constexpr game::KindList kKinds{std::array{
    game::KindOf<PaintToolKind, SprayTool>("spray", "SprayTool"),
}};

}  // namespace

std::unique_ptr<PaintToolKind> Make(std::string_view name) { return kKinds.Make(name); }

const std::string& Names() {
    // Built on the first call; the returned reference stays valid afterwards.
    static const std::string names = kKinds.Names();
    return names;
}

std::string_view KindHavingField(std::string_view field) { return kKinds.KindHavingField(field); }

const engine::ClassInfo* FieldsOfClass(std::string_view className) { return kKinds.FieldsOfClass(className); }

}  // namespace painttoolkinds
