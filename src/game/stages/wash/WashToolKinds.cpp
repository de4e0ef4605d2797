/*
 * Keeps the one list that ties a "play" name to its tool class, and answers every lookup by name,
 * field or class from it.
 */
#include "game/stages/wash/WashToolKinds.h"

#include "game/stages/KindRow.h"
#include "game/stages/wash/FoamTool.h"
#include "game/stages/wash/RinseTool.h"
#include "game/stages/wash/WipeTool.h"

#include <array>

namespace washtoolkinds {

namespace {

// Every kind, one line each.
constexpr game::KindList kKinds{std::array{
    game::KindOf<WashToolKind, FoamTool>("foam", "FoamTool"),
    game::KindOf<WashToolKind, WipeTool>("wipe", "WipeTool"),
    game::KindOf<WashToolKind, RinseTool>("rinse", "RinseTool"),
}};

}  // namespace

// Each call gives a separate instance that the caller owns, so two rows of one kind share no
// state.
std::unique_ptr<WashToolKind> Make(std::string_view name) { return kKinds.Make(name); }

const std::string& Names() {
    // Joined once on the first call; the returned reference stays valid afterwards.
    static const std::string names = kKinds.Names();
    return names;
}

std::string_view KindHavingField(std::string_view field) { return kKinds.KindHavingField(field); }

const engine::ClassInfo* FieldsOfClass(std::string_view className) { return kKinds.FieldsOfClass(className); }

}  // namespace washtoolkinds
