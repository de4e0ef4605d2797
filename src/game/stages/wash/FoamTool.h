// FoamTool: a foam gun held by its nozzle. While the nozzle is over the car
// the foam and its sound run, the car glows and the lance dips; over the
// patch it works, that patch's foam grows until the bay's foamed level, then
// the next patch. The foam and its sound stop while the nozzle is off the car.
#pragma once

#include "game/stages/wash/WashToolKind.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/objects/GameObject.h"

class FoamTool final : public WashToolKindWithFields<FoamTool> {
public:
    engine::Ref<engine::ParticleSystem> spray;    // the foam coming out
    engine::Ref<engine::ParticleSystem> bubbles;  // puffed over the patch being foamed
    engine::Ref<engine::GameObject> tilts;        // the part that dips while it foams the car (the lance)
    float step = 0.0f;              // foam added per sixtieth of a second over the patch
    float tiltDegrees = 0.0f;
    float tiltSeconds = 0.0f;
    float tiltBackSeconds = 0.0f;   // its turn back once the gun is let go

    void Work(WashingManager& bay, WashTool& tool) override;
    void Released(WashingManager& bay, WashTool& tool) override;
    engine::TweenRef PutAway(WashingManager& bay, WashTool& tool) override;

    static void Describe(engine::ClassBuilder<FoamTool>& c);

private:
    void Tilt(float degrees, float seconds) const;
};
