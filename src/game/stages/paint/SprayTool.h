// SprayTool: a spray gun held by its nozzle. While the nozzle is over the
// car the chosen colour's spray and its sound run, the car glows and the
// nozzle dips; over the colour's overlay that overlay grows more opaque and
// the bar fills, until it passes `done`: the car is painted. The spray and
// its sound stop while the nozzle is off the car (the nozzle stays dipped).
#pragma once

#include "game/stages/paint/PaintToolKind.h"
#include "platform/objects/GameObject.h"

class SprayTool final : public PaintToolKindWithFields<SprayTool> {
public:
    engine::Ref<engine::GameObject> tilts;  // the part that dips while it sprays the car (the nozzle)
    float step = 0.0f;             // overlay opacity per sixtieth of a second of painting
    float done = 0.0f;             // an overlay past this is painted
    float tiltDegrees = 0.0f;
    float tiltSeconds = 0.0f;
    float tiltBackSeconds = 0.0f;  // its turn back once the gun is let go

    void Work(PaintManager& booth, PaintTool& tool) override;
    void Released(PaintManager& booth, PaintTool& tool) override;
    void PutAway(PaintManager& booth, PaintTool& tool) override;

    static void Describe(engine::ClassBuilder<SprayTool>& c);

private:
    void Paint(PaintManager& booth, PaintTool& tool) const;
    void Tilt(float degrees, float seconds) const;
};
