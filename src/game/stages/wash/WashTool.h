// WashTool: one row of the wash bay's table of tools, a hand tool the child
// works over the car's patches one after the other. The fields every wash
// tool has (its object, working point, bar, hint, move in, burst) are here;
// "play" names its kind, which brings the row's other fields and does the
// tool's work. Reading a row refuses a field of another kind, and a field
// of its kind that is missing.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/ToolHome.h"
#include "game/stages/wash/WashToolKind.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Animator.h"

#include <memory>
#include <string>

struct WashTool {
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef object;
    ObjectRef probeObject;               // its working face, over the car
    std::string play;                    // its kind, by name ("foam", "wipe", "rinse")
    std::string what;                    // the move, in words
    game::StageMove comesIn;             // where it rests once it is within reach, and its move there
    ObjectRef bar;                       // its progress bar
    engine::Ref<engine::Image> fill;     // the bar's fill
    bool barWhenInReach = false;         // its bar shows once it is within reach (otherwise as it is sent for)
    ObjectRef hint;                      // an arrow of its own, shown while it waits; none: the bay's arrow over it
    engine::Ref<engine::ParticleSystem> doneBurst;  // played as it is put away
    int patchesDone = 0;                 // the patches it has finished; the one it works now
    std::unique_ptr<WashToolKind> kind;  // made from `play` as the row is read

    // Found when the stage starts.
    engine::Ref<engine::Collider2D> collider, probe;
    engine::Ref<engine::Animator> animation;  // stopped while it is held, or none
    game::ToolHome home;

    static void Describe(engine::ClassBuilder<WashTool>& c);
};

namespace engine {
// A row is read as its common fields plus those of the kind it names.
template <>
struct FieldCodec<WashTool> {
    static void Read(const nlohmann::json& json, WashTool& tool, LoadContext& ctx, const std::string& where);
};
}  // namespace engine
