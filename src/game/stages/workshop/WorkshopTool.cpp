/*
 * Tells the engine how a row of the tools table is filled: Describe lists the fields common to all
 * rows, and Read adds those of the kind the row names.
 */
#include "game/stages/workshop/WorkshopTool.h"

#include "game/stages/KindRow.h"
#include "game/stages/workshop/ToolKinds.h"

void WorkshopTool::Describe(engine::ClassBuilder<WorkshopTool>& c) {
    // Some row names differ from the members: "probe" fills probeObject, while the member called
    // probe is a collider filled in later, when the stage starts.
    c.Field("object", &WorkshopTool::object)
        .Field("probe", &WorkshopTool::probeObject)
        .Field("target", &WorkshopTool::targetObject)
        .Field("hint", &WorkshopTool::heldHint)
        .Field("play", &WorkshopTool::play)
        .Field("pausesAnimation", &WorkshopTool::pausesAnimation)
        .Field("what", &WorkshopTool::what)
        .Field("comesIn", &WorkshopTool::comesIn)
        .PartOfItsKind(&game::PartOfItsKind<WorkshopTool>);
}

namespace engine {

void FieldCodec<WorkshopTool>::Read(const nlohmann::json& json, WorkshopTool& tool, LoadContext& ctx,
                                    const std::string& where) {
    static const game::RowKinds kinds{toolkinds::Names(), &toolkinds::KindHavingField};
    game::ReadRowOfItsKind(json, tool, kinds, &toolkinds::Make, ctx, where);
}

}  // namespace engine
