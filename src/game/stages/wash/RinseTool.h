// RinseTool: a shower held by its head. Its water runs while it is held;
// while the head is over the car the car glows, and over the patch it works
// the foam there is rinsed off down to `done`. The dirt is gone, fading, as
// each of the first `dirtGoneByPatch` patches is rinsed.
#pragma once

#include "game/stages/wash/WashToolKind.h"
#include "platform/drawing/ParticleSystem.h"

class RinseTool final : public WashToolKindWithFields<RinseTool> {
public:
    engine::Ref<engine::ParticleSystem> water;  // its object is on while the shower is held
    float step = 0.0f;            // foam taken per sixtieth of a second over the patch
    float done = 0.0f;            // a patch down to this is rinsed
    int dirtGoneByPatch = 0;      // the dirt fades away with each rinsed patch up to this one
    float dirtSeconds = 0.0f;

    void Check(const WashingManager& bay, engine::LoadContext& ctx, const std::string& row) const override;
    void PickedUp(WashingManager& bay, WashTool& tool) override;
    void Work(WashingManager& bay, WashTool& tool) override;
    void Released(WashingManager& bay, WashTool& tool) override;
    engine::TweenRef PutAway(WashingManager& bay, WashTool& tool) override;

    static void Describe(engine::ClassBuilder<RinseTool>& c);
};
