#include "game/stages/wash/FoamTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/wash/WashingManager.h"

void FoamTool::Work(WashingManager& bay, WashTool& tool) {
    if (bay.AllDone(tool)) return bay.ToolDone();
    if (!bay.OnTheCar(tool)) {
        // The nozzle left the car: the foam and its sound stop until it is back.
        if (game::SprayRunning(spray)) {
            game::StopEffect(spray);
            SoundRegistry::instance->Stop("Shower");
        }
        bay.Glow(false);
        return;
    }
    bay.Glow(true);  // the car glows while foam comes out on it
    Tilt(tiltDegrees, tiltSeconds);
    if (!game::SprayRunning(spray)) {
        game::PlayEffect(spray);
        SoundRegistry::instance->Play("Shower");
    }
    if (!bay.OverItsPatch(tool)) return;
    game::PlayEffect(bubbles);
    bay.StepPatch(tool, step, bay.foamDone);
    bay.ShowWork(tool, bay.foamDone);
    // The frame that foams the last patch ends the gun's work: a full bar is a finished gun.
    if (bay.AllDone(tool)) bay.ToolDone();
}

void FoamTool::Released(WashingManager& /*bay*/, WashTool& /*tool*/) {
    game::StopEffect(spray);
    SoundRegistry::instance->Stop("Shower");
    Tilt(0.0f, tiltBackSeconds);
}

engine::TweenRef FoamTool::PutAway(WashingManager& /*bay*/, WashTool& /*tool*/) {
    SoundRegistry::instance->Stop("Shower");
    game::StopEffect(bubbles);
    return {};
}

void FoamTool::Tilt(float degrees, float seconds) const {
    if (tilts) engine::Tween::Rotate(tilts.get(), degrees, seconds);
}

void FoamTool::Describe(engine::ClassBuilder<FoamTool>& c) {
    c.PlaysSound("Shower");
    c.Field("spray", &FoamTool::spray)
        .Field("bubbles", &FoamTool::bubbles)
        .Field("tilts", &FoamTool::tilts)
        .Field("step", &FoamTool::step, 0.0f, 1.0f)
        .Field("tiltDegrees", &FoamTool::tiltDegrees)
        .Field("tiltSeconds", &FoamTool::tiltSeconds, 0.0f, 60.0f)
        .Field("tiltBackSeconds", &FoamTool::tiltBackSeconds, 0.0f, 60.0f);
}
