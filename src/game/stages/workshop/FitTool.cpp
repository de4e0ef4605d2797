/*
 * Finish makes the part a child of the car and then moves it to fitAt, growing it and, if
 * turnsWithCar is set, turning it meanwhile. Only the move is awaited, so the wheel sound comes on
 * arrival.
 */
#include "game/stages/workshop/FitTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/workshop/WorkshopManager.h"
#include "game/stages/workshop/WorkshopObjects.h"

engine::Routine FitTool::Finish(WorkshopManager& stage, WorkshopTool& tool) {
    engine::GameObject* part = tool.object.get();
    engine::SetActive(tool.heldHint, false);
    workshop::SetCollider(tool.object, false);
    engine::Tween::Scale(part, workshop::kFullSize, stage.growSeconds).SetOwner(&stage);
    workshop::SetAnimation(tool.object, false);
    // Under the car the part follows its turns, so it comes down with the car when the jack is
    // lowered.
    workshop::Reparent(part, stage.car);
    if (turnsWithCar) workshop::RotateTo(part, stage.liftDegrees, stage.growSeconds).SetOwner(&stage);
    // A burst and "Tasl Complete" as the move starts.
    co_await engine::Tween::Move(part, fitAt, stage.fitSeconds).SetOwner(&stage).OnStart([&stage] {
        stage.Burst();
        SoundRegistry::instance->Play("Tasl Complete");
    });
    SoundRegistry::instance->Play("Wheel");
}

void FitTool::Describe(engine::ClassBuilder<FitTool>& c) {
    c.PlaysSound("Tasl Complete").PlaysSound("Wheel");
    c.Field("fitAt", &FitTool::fitAt).Field("turnsWithCar", &FitTool::turnsWithCar);
}
