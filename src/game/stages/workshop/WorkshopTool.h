// WorkshopTool: one row of the workshop's table of tools, a hand tool or a
// new part the child drags. The fields every tool has (its object, working
// point, target, hint, move in) are here; "play" names its kind, which
// brings the row's other fields and does the tool's work. Reading a row
// refuses a field of another kind, and a field of its kind that is missing.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/ToolHome.h"
#include "game/stages/workshop/ToolKind.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"

#include <memory>
#include <string>

struct WorkshopTool {
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef object;
    ObjectRef probeObject;         // its working point (the object itself for a part)
    ObjectRef targetObject;        // where it goes
    ObjectRef heldHint;            // shown while it is held, or none
    std::string play;              // its kind, by name ("cut", "fit", "weld", "use")
    bool pausesAnimation = false;  // its waiting animation stops while it is held
    std::string what;              // the move, in words
    game::StageMove comesIn;       // where it rests once it is within reach, and its move there
    std::unique_ptr<ToolKind> kind;  // made from `play` as the row is read

    // Filled in when the stage starts.
    engine::Ref<engine::Collider2D> collider, probe, target;
    engine::Vec3 waitedAt;         // where it waited out of sight
    game::ToolHome home;           // where it rests once it is within reach

    static void Describe(engine::ClassBuilder<WorkshopTool>& c);
};

namespace engine {
// A row is read as its common fields plus those of the kind it names.
template <>
struct FieldCodec<WorkshopTool> {
    static void Read(const nlohmann::json& json, WorkshopTool& tool, LoadContext& ctx, const std::string& where);
};
}  // namespace engine
