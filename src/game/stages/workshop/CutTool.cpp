/*
 * Finish plays the whole cut as one routine: it switches off touches, settles the cutter on the
 * part, runs the cutting move, then lets the cutter leave while the part drops. Awaited moves set
 * the pace; those not awaited run beside the next step. The stage owns the tweens.
 */
#include "game/stages/workshop/CutTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/workshop/WorkshopManager.h"
#include "game/stages/workshop/WorkshopObjects.h"
#include "platform/drawing/SpriteRenderer.h"

using engine::Tween;

engine::Routine CutTool::Finish(WorkshopManager& stage, WorkshopTool& tool) {
    engine::GameObject* cutter = tool.object.get();
    engine::SetActive(tool.heldHint, false);
    workshop::SetCollider(tool.object, false);
    workshop::SetCollider(tool.targetObject, false);
    Tween::Scale(cutter, workshop::kFullSize, stage.growSeconds).SetOwner(&stage);
    workshop::SetAnimation(tool.object, true);
    co_await Tween::Move(cutter, grinderSettles.to, grinderSettles.seconds).SetOwner(&stage);
    if (auto* sprite = damagedFront ? damagedFront->GetComponent<engine::SpriteRenderer>() : nullptr) sprite->sortingOrder = 37;
    if (spark) spark->Play();
    // Sound and pull begin in OnStart, so they set in together with the cutting move.
    co_await Tween::Move(cutter, grinderCuts.to, grinderCuts.seconds).SetOwner(&stage).OnStart([this, &stage] {
        SoundRegistry::instance->Play("Iron Cutter");
        // Pulled slowly away while it is cut; nothing stops this move.
        Tween::MoveLocal(damagedFront.get(), frontPulled.to, frontPulled.seconds).SetOwner(&stage);
    });
    if (spark) spark->Stop();
    // Put back where it was picked up, so the leaving move starts there and not at the seam.
    cutter->transform().SetPosition(stage.pickedUpAt());
    Tween::Move(cutter, grinderLeaves.to, grinderLeaves.seconds).SetOwner(&stage);
    stage.Burst();
    SoundRegistry::instance->Play("Tasl Complete");
    SoundRegistry::instance->Play("Wheel");
    // Only the drop is awaited, so the part's animation starts after it, whether or not the cutter
    // has gone by then.
    co_await Tween::MoveLocal(damagedFront.get(), frontDrops.to, frontDrops.seconds).SetOwner(&stage);
    workshop::SetAnimation(damagedFront, true);
}

void CutTool::Describe(engine::ClassBuilder<CutTool>& c) {
    c.PlaysSound("Iron Cutter").PlaysSound("Tasl Complete").PlaysSound("Wheel");
    c.Field("damagedFront", &CutTool::damagedFront)
        .Field("spark", &CutTool::spark)
        .Field("grinderSettles", &CutTool::grinderSettles)
        .Field("grinderCuts", &CutTool::grinderCuts)
        .Field("frontPulled", &CutTool::frontPulled)
        .Field("grinderLeaves", &CutTool::grinderLeaves)
        .Field("frontDrops", &CutTool::frontDrops);
}
