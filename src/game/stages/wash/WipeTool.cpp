/*
 * Runs a brush along its rail and takes foam off the patch under it with each call of Work, which
 * reports ToolDone once no patch is left. The dryer sound starts in PickedUp and is stopped by
 * both Released and PutAway.
 */
#include "game/stages/wash/WipeTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/wash/WashingManager.h"
#include "platform/base/Log.h"

#include <algorithm>

// The finger's y and z are dropped. With a rail from -2 to 3, a finger at x 5 leaves the brush at
// 3. railMinX must not exceed railMaxX, as std::clamp requires.
engine::Vec3 WipeTool::Along(engine::Vec3 finger) const { return {std::clamp(finger.x, railMinX, railMaxX), railY, 0.0f}; }

void WipeTool::PickedUp(WashingManager& /*bay*/, WashTool& /*tool*/) { SoundRegistry::instance->Play("Dryer"); }

void WipeTool::Work(WashingManager& bay, WashTool& tool) {
    if (bay.AllDone(tool)) return bay.ToolDone();
    if (!bay.OnTheCar(tool) || !bay.OverItsPatch(tool)) return;
    // The dirt fades only when other patches remain: of three, after the first and the second.
    if (bay.StepPatch(tool, -step, done) && !bay.AllDone(tool)) bay.FadeDirt(dirtAlpha, dirtSeconds);
    bay.ShowWork(tool, done);
    if (bay.AllDone(tool)) bay.ToolDone();
}

void WipeTool::Released(WashingManager& /*bay*/, WashTool& /*tool*/) { SoundRegistry::instance->Stop("Dryer"); }

engine::TweenRef WipeTool::PutAway(WashingManager& bay, WashTool& tool) {
    SoundRegistry::instance->Stop("Dryer");
    engine::Log::Info("Completed");
    return engine::Tween::Move(tool.object.get(), leaves.to, leaves.seconds).SetOwner(&bay);
}

void WipeTool::Describe(engine::ClassBuilder<WipeTool>& c) {
    c.PlaysSound("Dryer");
    c.Field("step", &WipeTool::step, 0.0f, 1.0f)
        .Field("done", &WipeTool::done, 0.0f, 1.0f)
        .Field("railY", &WipeTool::railY)
        .Field("railMinX", &WipeTool::railMinX)
        .Field("railMaxX", &WipeTool::railMaxX)
        .Field("dirtAlpha", &WipeTool::dirtAlpha, 0.0f, 1.0f)
        .Field("dirtSeconds", &WipeTool::dirtSeconds, 0.0f, 60.0f)
        .Field("leaves", &WipeTool::leaves);
}
