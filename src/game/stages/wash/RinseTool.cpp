/*
 * Rinses the foam off the car's patches in turn while the shower is held. Pick-up starts the water
 * and its sound; Work then lowers the current patch's foam through the bay, refreshes the bar and
 * signals the bay after the last patch. Release stops both, and the count of finished patches
 * lives in the tool's row, so a later pick-up resumes there.
 */
#include "game/stages/wash/RinseTool.h"

#include "game/audio/SoundRegistry.h"
#include "game/stages/wash/WashingManager.h"
#include "platform/base/Log.h"

namespace {

void SetEffectObjectActive(const engine::Ref<engine::ParticleSystem>& effect, bool active) {
    if (engine::ParticleSystem* e = effect.get()) e->gameObject()->SetActive(active);
}

}  // namespace

void RinseTool::Check(const WashingManager& bay, engine::LoadContext& ctx, const std::string& row) const {
    // The sign is tested before the cast, which would turn a negative into a huge count. 0 passes
    // and means no fade.
    if (dirtGoneByPatch < 0 || static_cast<std::size_t>(dirtGoneByPatch) > bay.patches()) {
        ctx.Error(row + ".dirtGoneByPatch: " + std::to_string(dirtGoneByPatch) + " is not one of the bay's " +
                  std::to_string(bay.patches()) + " foamPatches");
    }
}

void RinseTool::PickedUp(WashingManager& /*bay*/, WashTool& /*tool*/) {
    SetEffectObjectActive(water, true);
    SoundRegistry::instance->Play("Shower");
    engine::Log::Info("inside mousedown");
}

void RinseTool::Work(WashingManager& bay, WashTool& tool) {
    if (bay.AllDone(tool)) return bay.ToolDone();
    const bool onTheCar = bay.OnTheCar(tool);
    bay.Glow(onTheCar);  // the car glows while the water falls on it
    if (!onTheCar || !bay.OverItsPatch(tool)) return;
    // StepPatch has already counted the patch it finished: with dirtGoneByPatch 2, finishing
    // patches one and two starts a fade, the third does not.
    if (bay.StepPatch(tool, -step, done) && tool.patchesDone <= dirtGoneByPatch) bay.FadeDirt(0.0f, dirtSeconds);
    bay.ShowWork(tool, done);
    if (bay.AllDone(tool)) bay.ToolDone();
}

void RinseTool::Released(WashingManager& /*bay*/, WashTool& /*tool*/) {
    SoundRegistry::instance->Stop("Shower");
    SetEffectObjectActive(water, false);
}

engine::TweenRef RinseTool::PutAway(WashingManager& /*bay*/, WashTool& /*tool*/) {
    // A tool finished in the hand gets no Released call, because the bay has cleared DragObject,
    // so the sound is stopped here too.
    SoundRegistry::instance->Stop("Shower");
    return {};
}

void RinseTool::Describe(engine::ClassBuilder<RinseTool>& c) {
    c.PlaysSound("Shower");
    c.Field("water", &RinseTool::water)
        .Field("step", &RinseTool::step, 0.0f, 1.0f)
        .Field("done", &RinseTool::done, 0.0f, 1.0f)
        .Field("dirtGoneByPatch", &RinseTool::dirtGoneByPatch)
        .Field("dirtSeconds", &RinseTool::dirtSeconds, 0.0f, 60.0f);
}
