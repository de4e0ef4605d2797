// PaintTool: one row of the paint booth's table of tools, a hand tool the
// child works over the car in the chosen colour. The fields every paint
// tool has (its object, working point, bar, move in) are here; "play" names
// its kind, which brings the row's other fields and does the tool's work.
// PaintColour: one row of the booth's table of colours, in the pots' order.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/ToolHome.h"
#include "game/stages/paint/PaintToolKind.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/GameObject.h"
#include "platform/time/Animator.h"

#include <memory>
#include <string>

struct PaintTool {
    using ObjectRef = engine::Ref<engine::GameObject>;

    ObjectRef object;
    ObjectRef probeObject;                // its working point, over the car
    std::string play;                     // its kind, by name ("spray")
    std::string what;                     // the move, in words
    game::StageMove comesIn;              // where it rests once it is within reach, and its move there
    ObjectRef bar;                        // its progress bar
    engine::Ref<engine::Image> fill;      // the bar's fill
    std::unique_ptr<PaintToolKind> kind;  // made from `play` as the row is read

    // Found when the stage starts.
    engine::Ref<engine::Collider2D> collider, probe;
    engine::Ref<engine::Animator> animation;  // stopped while it is held, or none
    game::ToolHome home;

    static void Describe(engine::ClassBuilder<PaintTool>& c);
};

struct PaintColour {
    engine::Ref<engine::GameObject> paint;       // shown in the tool once chosen
    engine::Ref<engine::ParticleSystem> spray;   // the colour's spray
    engine::Ref<engine::GameObject> overlay;     // the car overlay: a sprite and the paintable area

    static void Describe(engine::ClassBuilder<PaintColour>& c);
};

namespace engine {
// A row is read as its common fields plus those of the kind it names.
template <>
struct FieldCodec<PaintTool> {
    static void Read(const nlohmann::json& json, PaintTool& tool, LoadContext& ctx, const std::string& where);
};
}  // namespace engine
