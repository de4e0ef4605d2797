/*
 * Binds a tool row's common fields to their names in the data and reads each row together with the
 * fields of the kind its "play" names.
 */
#include "game/stages/wash/WashTool.h"

#include "game/stages/KindRow.h"
#include "game/stages/wash/WashToolKinds.h"

void WashTool::Describe(engine::ClassBuilder<WashTool>& c) {
    // "probe" fills probeObject; the member called probe is the collider that the bay looks up at
    // start.
    c.Field("object", &WashTool::object)
        .Field("probe", &WashTool::probeObject)
        .Field("play", &WashTool::play)
        .Field("what", &WashTool::what)
        .Field("comesIn", &WashTool::comesIn)
        .Field("bar", &WashTool::bar)
        .Field("fill", &WashTool::fill)
        .Field("barWhenInReach", &WashTool::barWhenInReach)
        .Field("hint", &WashTool::hint)
        .Field("doneBurst", &WashTool::doneBurst)
        .Field("patchesDone", &WashTool::patchesDone)
        .PartOfItsKind(&game::PartOfItsKind<WashTool>);
}

namespace engine {

void FieldCodec<WashTool>::Read(const nlohmann::json& json, WashTool& tool, LoadContext& ctx, const std::string& where) {
    // Built on the first row read and shared by all later ones.
    static const game::RowKinds kinds{washtoolkinds::Names(), &washtoolkinds::KindHavingField};
    game::ReadRowOfItsKind(json, tool, kinds, &washtoolkinds::Make, ctx, where);
}

}  // namespace engine
