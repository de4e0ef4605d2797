/*
 * Names the fields that a tool row and a colour row take from the stage's data, and reads a tool
 * row in full: its common fields, then those of the kind it names.
 */
#include "game/stages/paint/PaintTool.h"

#include "game/stages/KindRow.h"
#include "game/stages/paint/PaintToolKinds.h"

void PaintTool::Describe(engine::ClassBuilder<PaintTool>& c) {
    c.Field("object", &PaintTool::object)
        .Field("probe", &PaintTool::probeObject)
        .Field("play", &PaintTool::play)
        .Field("what", &PaintTool::what)
        .Field("comesIn", &PaintTool::comesIn)
        .Field("bar", &PaintTool::bar)
        .Field("fill", &PaintTool::fill)
        .PartOfItsKind(&game::PartOfItsKind<PaintTool>);
}

void PaintColour::Describe(engine::ClassBuilder<PaintColour>& c) {
    c.Field("paint", &PaintColour::paint).Field("spray", &PaintColour::spray).Field("overlay", &PaintColour::overlay);
}

namespace engine {

void FieldCodec<PaintTool>::Read(const nlohmann::json& json, PaintTool& tool, LoadContext& ctx, const std::string& where) {
    // Built on the first row read and shared by every later one; it pairs the kind names with the
    // lookup from a field to its kind.
    static const game::RowKinds kinds{painttoolkinds::Names(), &painttoolkinds::KindHavingField};
    game::ReadRowOfItsKind(json, tool, kinds, &painttoolkinds::Make, ctx, where);
}

}  // namespace engine
