/*
 * Runs the chosen colour's spray while the held tool is over the car, and raises the overlay's
 * opacity until the booth can be told the car is painted. Work is called each held frame and uses
 * the spray itself as its memory of being on or off; Released and PutAway both stop spray and
 * sound, whatever Work left running.
 */
#include "game/stages/paint/SprayTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/paint/PaintManager.h"

void SprayTool::Work(PaintManager& booth, PaintTool& tool) {
    const bool onTheCar = booth.OnTheCar(tool);
    booth.Glow(onTheCar);  // the car glows while paint lands on it
    const auto& spray = booth.spray();
    if (onTheCar) {
        Tilt(tiltDegrees, tiltSeconds);
        // Only the frame that starts the spray starts the sound, which would otherwise be played
        // anew every frame.
        if (!game::SprayRunning(spray)) {
            game::PlayEffect(spray);
            SoundRegistry::instance->Play("Spray");
        }
        Paint(booth, tool);
    } else if (game::SprayRunning(spray)) {
        // The nozzle left the car: the spray and its sound stop (the nozzle stays dipped).
        game::StopEffect(spray);
        SoundRegistry::instance->Stop("Spray");
    }
}

void SprayTool::Paint(PaintManager& booth, PaintTool& tool) const {
    engine::SpriteRenderer* overlay = booth.overlay();
    // The probe can be on the car yet outside the overlay's box: the spray then runs but no paint
    // is added.
    if (overlay == nullptr || !game::BoxesTouch(tool.probe, booth.overlayBox())) return;
    const float alpha = game::StepWhiteAlpha(*overlay, game::ThisFramesShare(step));
    // Strictly greater: with `done` at 0.9, an alpha of 0.9 still needs work and 0.92 is painted.
    const bool painted = alpha > done;
    game::ShowWork(tool.fill, painted ? 1 : 0, game::PartDone(alpha, booth.paintFrom(), done), 1);
    if (painted) booth.Painted();
}

void SprayTool::Released(PaintManager& booth, PaintTool& /*tool*/) {
    game::StopEffect(booth.spray());
    SoundRegistry::instance->Stop("Spray");
    Tilt(0.0f, tiltBackSeconds);
}

void SprayTool::PutAway(PaintManager& booth, PaintTool& /*tool*/) {
    game::StopEffect(booth.spray());
    SoundRegistry::instance->Stop("Spray");
}

void SprayTool::Tilt(float degrees, float seconds) const {
    if (tilts) engine::Tween::Rotate(tilts.get(), degrees, seconds);
}

void SprayTool::Describe(engine::ClassBuilder<SprayTool>& c) {
    c.PlaysSound("Spray");
    c.Field("tilts", &SprayTool::tilts)
        .Field("step", &SprayTool::step, 0.0f, 1.0f)
        .Field("done", &SprayTool::done, 0.0f, 1.0f)
        .Field("tiltDegrees", &SprayTool::tiltDegrees)
        .Field("tiltSeconds", &SprayTool::tiltSeconds, 0.0f, 60.0f)
        .Field("tiltBackSeconds", &SprayTool::tiltBackSeconds, 0.0f, 60.0f);
}
