/*
 * Ends a hand tool's turn: its hint and both colliders go off, the burst and sound start, and the
 * routine lasts until the tool is back at waitedAt.
 */
#include "stages/UseTool.h"

#include "audio/SoundRegistry.h"
#include "stages/WorkshopManager.h"
#include "stages/WorkshopObjects.h"

engine::Routine UseTool::Finish(WorkshopManager& stage, WorkshopTool& tool) {
    engine::SetActive(tool.heldHint, false);
    workshop::SetCollider(tool.object, false);
    workshop::SetCollider(tool.targetObject, false);
    stage.Burst();
    SoundRegistry::instance->Play("Tasl Complete");
    co_await engine::Tween::Move(tool.object.get(), tool.waitedAt, tool.comesIn.seconds).SetOwner(&stage);
}
