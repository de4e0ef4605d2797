// CutTool: a cutter (the grinder) put on a damaged part: it settles there,
// cuts along the seam while the part is pulled slowly away, and leaves; the
// cut part drops.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/workshop/ToolKind.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/objects/GameObject.h"

class CutTool final : public ToolKindWithFields<CutTool> {
public:
    engine::Ref<engine::GameObject> damagedFront;   // the part cut off; its parent is the frame of its local moves
    engine::Ref<engine::ParticleSystem> spark;      // the sparks while it cuts
    game::StageMove grinderSettles;  // the cutter on the part
    game::StageMove grinderCuts;     // its move down the seam
    game::StageMove frontPulled;     // the part pulled away while it is cut (local)
    game::StageMove grinderLeaves;   // the cutter, out of the scene
    game::StageMove frontDrops;      // the cut part falling (local)

    engine::Routine Finish(WorkshopManager& stage, WorkshopTool& tool) override;

    static void Describe(engine::ClassBuilder<CutTool>& c);
};
