/*
 * Finish turns off touches on the tool and its target, celebrates, and sends the tool back to
 * waitedAt in the time it took to come in.
 */
#include "game/stages/workshop/UseTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/workshop/WorkshopManager.h"
#include "game/stages/workshop/WorkshopObjects.h"

engine::Routine UseTool::Finish(WorkshopManager& stage, WorkshopTool& tool) {
    engine::SetActive(tool.heldHint, false);
    workshop::SetCollider(tool.object, false);
    workshop::SetCollider(tool.targetObject, false);
    stage.Burst();
    SoundRegistry::instance->Play("Tasl Complete");
    co_await engine::Tween::Move(tool.object.get(), tool.waitedAt, tool.comesIn.seconds).SetOwner(&stage);
}
