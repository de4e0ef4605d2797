// FitTool: a new part that goes onto the car once it is on its place, and
// stays there as part of the car.
#pragma once

#include "game/stages/workshop/ToolKind.h"
#include "platform/base/Math.h"

class FitTool final : public ToolKindWithFields<FitTool> {
public:
    engine::Vec3 fitAt;         // where the part goes on the car
    bool turnsWithCar = false;  // it turns to the car's lift as it goes

    engine::Routine Finish(WorkshopManager& stage, WorkshopTool& tool) override;

    static void Describe(engine::ClassBuilder<FitTool>& c);
};
