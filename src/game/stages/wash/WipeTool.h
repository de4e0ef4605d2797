// WipeTool: a brush that runs along a rail (one line, between two x) and is
// held by its middle. Over the patch it works, the foam there is taken off
// down to `done`; each patch wiped but the last fades the dirt a little.
// Put away, it leaves the scene, and the next tool comes once it is gone.
#pragma once

#include "game/stages/StageMove.h"
#include "game/stages/wash/WashToolKind.h"

class WipeTool final : public WashToolKindWithFields<WipeTool> {
public:
    float step = 0.0f;        // foam taken per sixtieth of a second over the patch
    float done = 0.0f;        // a patch down to this is wiped
    float railY = 0.0f;       // the line it runs along, between two x
    float railMinX = 0.0f;
    float railMaxX = 0.0f;
    float dirtAlpha = 0.0f;   // the dirt, as each patch is wiped
    float dirtSeconds = 0.0f;
    game::StageMove leaves;   // once done, out of the scene

    bool heldByWorkingPoint() const override { return false; }
    bool runsOnRail() const override { return true; }
    engine::Vec3 Along(engine::Vec3 finger) const override;
    void PickedUp(WashingManager& bay, WashTool& tool) override;
    void Work(WashingManager& bay, WashTool& tool) override;
    void Released(WashingManager& bay, WashTool& tool) override;
    engine::TweenRef PutAway(WashingManager& bay, WashTool& tool) override;

    static void Describe(engine::ClassBuilder<WipeTool>& c);
};
