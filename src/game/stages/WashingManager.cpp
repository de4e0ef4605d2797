/*
 * Runs the car wash as one routine, Wash(), which sends in the gun, the brush and the shower in
 * turn and waits on toolDone_ between them. Beside it, Update() turns the pointer into press, hold
 * and release, and the held tool changes the alpha of the foam patches, one patch at a time in
 * list order. When a tool's count passes the last patch, toolDone_ fires and the routine puts that
 * tool away. The patches' alpha is the state the tools share: the gun raises it, the brush and
 * then the shower lower it.
 */
#include "game/stages/WashingManager.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/SceneTable.h"
#include "game/services/AnalyticsReporter.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/TouchHint.h"
#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <string>

namespace {

// Index of the last of the seven patches. A tool's count is also the index of the patch it is
// working on, so a count above this value means the tool is finished.
constexpr int kLastPatch = 6;

// Gives null for a missing object or one without a collider; the box checks in ToolDrag.h then
// answer false, so such a part is never hit.
engine::Ref<engine::Collider2D> ColliderOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Collider2D>() : nullptr;
}

engine::Ref<engine::Image> ImageOf(const engine::Ref<engine::GameObject>& object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

void MoveTo(engine::GameObject& object, engine::Vec3 world) { object.transform().SetPosition(world); }

void DestroyNamed(const char* name) {
    if (engine::GameObject* o = engine::GameObject::Find(name)) engine::GameObject::Destroy(o);
}

void SetEffectObjectActive(const engine::Ref<engine::ParticleSystem>& effect, bool active) {
    if (engine::ParticleSystem* e = effect.get()) e->gameObject()->SetActive(active);
}

}  // namespace

// FindParts() has to come first: it replaces tools_ whole, homes included, and Wash() sends the
// gun in through tools_[0].home. Without a jack the routine doesn't start and no tool is sent in.
void WashingManager::Start() {
    FindParts();
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel, "Wash Scene Started");
    if (jack) StartRoutine(Wash());
}

engine::Routine WashingManager::Wash() {
    // The lift raises the car; its sound starts a moment after the rise.
    co_await engine::Tween::Move(jack.get(), liftRaises.to, liftRaises.seconds).SetOwner(this).OnStart([this] { StartRoutine(JackSoundSoon()); });
    // If the child catches the gun in flight, GunArrived() runs at the catch instead of at the
    // resting place, so the progress bar is up either way.
    tools_[0].home.BringIn(this, Gun.get(), gunComesIn.to, gunComesIn.seconds, [this] { GunArrived(); });
    SoundRegistry::instance->Stop("carJack");

    // The foam gun over every patch; then the brush comes in.
    co_await toolDone_;
    GunPutAway();
    // The brush wipes the foam off; it leaves, then the shower comes in.
    co_await toolDone_;
    // Waits for the brush's leaving move to end, so the shower starts in only after that.
    co_await RollerPutAway();
    tools_[2].home.BringIn(this, shower.get(), showerComesIn.to, showerComesIn.seconds,
                           [this] { game::ShowHintOver(toolHint, tools_[2].collider.get()); });
    engine::SetActive(showerBar, true);
    game::StopEffect(foamDoneBurst);
    SetEffectObjectActive(foamDoneBurst, false);

    // The shower rinses the rest away; the lift lowers and the Next button shows.
    co_await toolDone_;
    ShowerPutAway();
    SoundRegistry::instance->Play("carJack");
    co_await engine::Tween::Move(jack.get(), liftLowers.to, liftLowers.seconds).SetOwner(this);
    SoundRegistry::instance->Stop("carJack");
    co_await engine::WaitSeconds(nextAfterSeconds);
    SoundRegistry::instance->Play("Scene Completion");
    engine::SetActive(next, true);
    engine::SetActive(setBtn, false);
    engine::SetActive(gameBtn, false);
}

// liftSoundAfterSeconds has to be shorter than liftRaises.seconds; otherwise this Play comes after
// the Stop with which Wash() ends the rise.
engine::Routine WashingManager::JackSoundSoon() {
    co_await engine::WaitSeconds(liftSoundAfterSeconds);
    SoundRegistry::instance->Play("carJack");
}

void WashingManager::FindParts() {
    // Which work a held tool does is decided by its name, once.
    auto tool = [](const engine::Ref<engine::GameObject>& object) {
        Tool t;
        t.object = object;
        t.collider = ColliderOf(object);
        t.animation = object ? object->GetComponent<engine::Animator>() : nullptr;
        if (object) {
            const std::string& name = object->name();
            // The match is exact, capitals included. An object with another name can still be
            // picked up and dragged, but it does no work.
            t.work = name == "Gun" ? Work::Foaming : name == "Roller" ? Work::Wiping : name == "Shower" ? Work::Rinsing : Work::None;
        }
        return t;
    };
    // The order is fixed: Press(), Release() and the put-away methods use index 0 for the gun, 1
    // for the brush and 2 for the shower.
    tools_ = {tool(Gun), tool(roller), tool(shower)};
    gunNozzle_ = ColliderOf(GunColl);
    showerHead_ = ColliderOf(showerColl);
    // The brush gets no working point, so Hold() puts its origin right at the location instead of
    // keeping a grip.
    tools_[0].workingPoint = gunNozzle_;
    tools_[2].workingPoint = showerHead_;
    carBody_ = ColliderOf(carPoly);
    rollerFace_ = ColliderOf(rollerColl);
    // Only logged; the play goes on. With 5 patches, a tool's count stops at 5, since patch 5 has
    // no box to touch, and toolDone_ isn't fired for it.
    if (foamPatches.size() < kPatches) {
        engine::Log::Error("WashingManager: foamPatches needs 7 patches, the scene gives " + std::to_string(foamPatches.size()));
    }
    for (std::size_t i = 0; i < kPatches && i < foamPatches.size(); ++i) {
        patchBoxes_[i] = ColliderOf(foamPatches[i]);
        patchSprites_[i] = foamPatches[i] ? foamPatches[i]->GetComponent<engine::SpriteRenderer>() : nullptr;
        // The patch's own sprite carries the work value in its alpha; its first child is the foam
        // the child sees, which ShowFoam() derives from it.
        engine::Transform* bubbles = foamPatches[i] ? foamPatches[i]->transform().GetChild(0) : nullptr;
        foamShown_[i] = bubbles != nullptr ? bubbles->gameObject().GetComponent<engine::SpriteRenderer>() : nullptr;
    }
    foamFill_ = ImageOf(filling);
    dryFill_ = ImageOf(dryFilling);
    showerFill_ = ImageOf(showerFilling);
    engine::Transform* part = Gun ? Gun->transform().GetChild(4) : nullptr;
    gunPart_ = part != nullptr ? &part->gameObject() : nullptr;
    TakeWorkStart();
    ShowFoam();
}

// Notes where each patch's alpha stands as the zero point of the next tool's bar. It has to be
// called again at every change of tool, or the bar would measure from the previous tool's start.
void WashingManager::TakeWorkStart() {
    for (std::size_t i = 0; i < kPatches; ++i) workFrom_[i] = patchSprites_[i] ? patchSprites_[i]->color.a : 0.0f;
}

void WashingManager::ShowFoam() {
    for (std::size_t i = 0; i < kPatches; ++i) {
        if (!patchSprites_[i] || !foamShown_[i]) continue;
        // Foam looks complete when the work value reaches foamDone, not 1: with foamDone at 0.5, a
        // patch at 0.25 shows its foam at 0.5, and one at 0.6 is held at 1.
        foamShown_[i]->color.a = std::clamp(patchSprites_[i]->color.a / foamDone, 0.0f, 1.0f);
    }
}

// Adds the part done of the current patch to the finished ones: 3 patches done and the fourth
// halfway gives (3 + 0.5) / 7 = 0.5. At 7 there is no current patch; the test keeps the index in
// range and the bar is filled.
void WashingManager::ShowWork(const engine::Ref<engine::Image>& bar, int patchesDone, float doneAt) const {
    float current = 0.0f;
    if (patchesDone <= kLastPatch) {
        const auto i = static_cast<std::size_t>(patchesDone);
        if (patchSprites_[i]) current = game::PartDone(patchSprites_[i]->color.a, workFrom_[i], doneAt);
    }
    game::ShowWork(bar, patchesDone, current, kPatches);
}

void WashingManager::GunArrived() {
    engine::SetActive(progressBar, true);
    game::ShowHintOver(toolHint, tools_[0].collider.get());
}

// --- the pointer, every frame -----------------------------------------------

void WashingManager::Update() {
    if (SettingsPanel::inputBlocked) return;  // a release while blocked is not seen: the tool stays held
    location = game::PointerInWorld();
    if (engine::Input::GetMouseButtonDown()) {
        Press();
    } else if (engine::Input::GetMouseButton()) {
        Hold();
        // After Hold(), so the visible foam follows the alpha changed in this same frame.
        ShowFoam();
    } else if (engine::Input::GetMouseButtonUp() && DragObject) {
        Release();
    }
}

void WashingManager::Press() {
    // The gun, the brush, the shower, in this order; the first hit only.
    for (std::size_t i = 0; i < tools_.size(); ++i) {
        Tool& t = tools_[i];
        // A finished tool has its collider switched off and is passed over here, so it can't be
        // taken again.
        if (!game::BoxContains(t.collider, location)) continue;
        const bool isBrush = i == 1, isShower = i == 2;
        if (isBrush) SoundRegistry::instance->Play("Dryer");
        t.home.Caught();  // one grabbed on its way in still goes home to its resting place
        DragObject = t.object;
        // The resting place, not where the tool was caught. Without a home it is the tool's
        // present position. Release() and the put-away methods send the tool back here.
        pickedUpAt = t.home.RestOr(t.object->transform().position());
        // Measured before the tool moves. With the origin at (2, 1) and the nozzle's box centred
        // on (1.5, 1.8), the grip is (0.5, -0.8); a finger at (0, 0) then puts the origin at (0.5,
        // -0.35) and the nozzle at (0, 0.45).
        grip_ = game::GripOf(*t.object, t.workingPoint);
        // Has to follow Caught(): the arrival step it may run for the gun or the shower shows this
        // same hint, which would otherwise stay up over a held tool.
        game::HideHint(toolHint);
        if (isBrush) {
            engine::SetActive(brushHint, false);
        } else {
            if (t.animation) t.animation->SetEnabled(false);
        }
        if (isShower) {
            SetEffectObjectActive(ShowerWater, true);
            SoundRegistry::instance->Play("Shower");
            engine::Log::Info("inside mousedown");
        }
        return;
    }
}

WashingManager::Tool* WashingManager::Held() {
    for (Tool& t : tools_) {
        // DragObject is tested first because an empty reference would equal the object of a tool
        // the scene leaves out.
        if (DragObject && t.object == DragObject) return &t;
    }
    return nullptr;
}

void WashingManager::Hold() {
    location = game::PointerInWorld();
    if (!DragObject) return;
    // The work comes before the move: its box tests see the tool where the last frame put it, and
    // Wiping() can still correct location before the tool is placed.
    const Tool* held = Held();
    switch (held != nullptr ? held->work : Work::None) {
        case Work::Foaming: Foaming(); break;
        case Work::Wiping: Wiping(); break;
        case Work::Rinsing: Rinsing(); break;
        case Work::None: break;
    }
    // Read again, since putting a finished tool away clears DragObject; a tool already sent back
    // must not be pulled to the finger once more.
    if (engine::GameObject* o = DragObject.get()) {
        const Tool* still = Held();
        MoveTo(*o, still != nullptr && still->workingPoint ? game::HeldByWorkingPoint(location, grip_) : location);
    }
}

void WashingManager::Release() {
    // Looked up before DragObject is cleared below; after that Held() finds nothing and neither
    // the animation nor the hint would come back.
    const Tool* held = Held();
    MoveTo(*DragObject, pickedUpAt);
    game::StopEffect(FoamParticles);
    SoundRegistry::instance->Stop("Shower");
    SoundRegistry::instance->Stop("Dryer");
    SetEffectObjectActive(ShowerWater, false);
    engine::Log::Info("shower Up");
    if (held != nullptr && held->animation) held->animation->SetEnabled(true);
    DragObject = nullptr;
    TiltGunPart(0.0f, gunTiltBackSeconds);
    engine::SetActive(indicator, false);
    // A tool let go before its work is done: point at it again.
    if (held == &tools_[0] && foamCount <= kLastPatch) game::ShowHintOver(toolHint, held->collider.get());
    if (held == &tools_[1] && brushCount <= kLastPatch) engine::SetActive(brushHint, true);
    if (held == &tools_[2] && showerCount <= kLastPatch) game::ShowHintOver(toolHint, held->collider.get());
}

void WashingManager::TiltGunPart(float degrees, float seconds) {
    if (gunPart_) engine::Tween::Rotate(gunPart_.get(), degrees, seconds);
}

void WashingManager::FadeDirt(float alpha, float seconds) {
    for (const auto& dirt : dirtSpots) {
        if (dirt) engine::Tween::Alpha(dirt.get(), alpha, seconds);
    }
}

// --- the three tools ----------------------------------------------------------

void WashingManager::Foaming() {
    // The count is a scene field, so it can start above the last patch; the gun is then finished
    // on the first frame it is held.
    if (foamCount > kLastPatch) {
        GunDone();
        return;
    }
    if (!game::BoxesTouch(gunNozzle_, carBody_)) {
        // The nozzle left the car: the foam and its sound stop until it is back.
        if (game::SprayRunning(FoamParticles)) {
            game::StopEffect(FoamParticles);
            SoundRegistry::instance->Stop("Shower");
        }
        engine::SetActive(indicator, false);
        return;
    }
    engine::SetActive(indicator, true);  // the car glows while foam comes out on it
    TiltGunPart(gunTiltDegrees, gunTiltSeconds);
    // Started only when not already emitting. This runs on every held frame, and an unconditional
    // start would restart the spray and its sound each time.
    if (!game::SprayRunning(FoamParticles)) {
        game::PlayEffect(FoamParticles);
        SoundRegistry::instance->Play("Shower");
    }
    const auto i = static_cast<std::size_t>(foamCount);
    // Only the current patch takes foam. Passing over a later one does nothing until those before
    // it are done.
    if (!game::BoxesTouch(gunNozzle_, patchBoxes_[i]) || !patchSprites_[i]) return;
    game::PlayEffect(bubble);
    // With foamStep 0.02 and foamDone 0.5, a patch starting at 0 needs about 26 frames of 1/60 s
    // or 13 of 1/30 s, the same 0.43 s. The count goes up at most once a frame, so a long frame
    // can't skip a patch.
    if (game::StepWhiteAlpha(*patchSprites_[i], game::ThisFramesShare(foamStep)) > foamDone) ++foamCount;
    ShowWork(foamFill_, foamCount, foamDone);
    // The frame that foams the last patch ends the gun's work: a full bar is a finished gun.
    if (foamCount > kLastPatch) GunDone();
}

void WashingManager::Wiping() {
    // Keeps the brush on a level line across the car: with limits of -3 and 3, a finger at x = 5
    // puts it at x = 3, whatever the finger's height. Hold() then uses this changed location for
    // the move.
    location = {std::clamp(location.x, brushMinX, brushMaxX), brushY, 0.0f};
    if (brushCount > kLastPatch) {
        RollerDone();
        return;
    }
    const auto i = static_cast<std::size_t>(brushCount);
    if (!game::BoxesTouch(rollerFace_, carBody_) || !game::BoxesTouch(rollerFace_, patchBoxes_[i]) || !patchSprites_[i]) return;
    // Downwards, and reaching the limit is enough: from 0.5 with wipeStep 0.03 and wipeDone 0.1,
    // the 14th frame of 1/60 s leaves 0.08 and finishes the patch. Alpha isn't clamped, so a
    // wipeDone of 0 can be reached too.
    if (game::StepWhiteAlpha(*patchSprites_[i], -game::ThisFramesShare(wipeStep)) <= wipeDone) {
        ++brushCount;
        // All dirt spots fade together after each patch but the last; once the target alpha is
        // reached, further fades change nothing visible.
        if (brushCount <= kLastPatch) FadeDirt(wipedDirtAlpha, wipedDirtSeconds);
    }
    ShowWork(dryFill_, brushCount, wipeDone);
    if (brushCount > kLastPatch) RollerDone();
}

void WashingManager::Rinsing() {
    if (showerCount > kLastPatch) {
        ShowerDone();
        return;
    }
    const auto i = static_cast<std::size_t>(showerCount);
    const bool onTheCar = game::BoxesTouch(showerHead_, carBody_);
    engine::SetActive(indicator, onTheCar);  // the car glows while the water falls on it
    if (!onTheCar || !game::BoxesTouch(showerHead_, patchBoxes_[i]) || !patchSprites_[i]) return;
    // Starts from the alpha the brush left, so rinseDone has to lie below wipeDone for the shower
    // to have anything to do.
    if (game::StepWhiteAlpha(*patchSprites_[i], -game::ThisFramesShare(rinseStep)) <= rinseDone) {
        ++showerCount;
        // The dirt is sent to fully clear after each of the first four patches; the later ones
        // only take foam away.
        if (showerCount <= 4) FadeDirt(0.0f, rinsedDirtSeconds);
    }
    ShowWork(showerFill_, showerCount, rinseDone);
    if (showerCount > kLastPatch) ShowerDone();
}

// --- completions --------------------------------------------------------------

void WashingManager::GunDone() { toolDone_.Fire(); }
// The signal doesn't say which tool is done; Wash() knows it from the wait it has reached. Each
// tool therefore has to be finished before the next is sent in.
void WashingManager::RollerDone() { toolDone_.Fire(); }
void WashingManager::ShowerDone() { toolDone_.Fire(); }

void WashingManager::GunPutAway() {
    Tool& gun = tools_[0];
    // With nothing held, Update() won't call Release() when the finger lifts, so what Release()
    // would have done for the gun, such as stopping the sound and moving it back, is done here.
    DragObject = nullptr;
    SoundRegistry::instance->Stop("Shower");
    MoveTo(*Gun, pickedUpAt);
    engine::SetActive(progressBar, false);
    engine::SetActive(dryBar, true);
    if (gun.collider) gun.collider->SetEnabled(false);
    if (!game::EffectShowing(foamDoneBurst)) game::PlayEffect(foamDoneBurst);
    if (gun.animation) engine::GameObject::Destroy(gun.animation.get());
    // The burst plays until the brush arrives or is caught, whichever is first; the arrival step
    // then ends it.
    tools_[1].home.BringIn(this, roller.get(), brushComesIn.to, brushComesIn.seconds, [this] {
        game::StopEffect(foamDoneBurst);
        SetEffectObjectActive(foamDoneBurst, false);
    });
    if (!isCompleted) engine::SetActive(brushHint, true);
    game::HideHint(toolHint);
    TakeWorkStart();  // the brush's work starts from the foam as the gun left it
    engine::SetActive(indicator, false);
    Gun->SetActive(false);
    DestroyNamed("Thread(Clone)");
    engine::SetActive(progressBar, false);
}

engine::TweenRef WashingManager::RollerPutAway() {
    const Tool& brush = tools_[1];
    DragObject = nullptr;
    if (!game::EffectShowing(brushDoneBurst)) game::PlayEffect(brushDoneBurst);
    // Put back at rest first, so the leaving move below starts from there and not from under the
    // finger.
    MoveTo(*roller, pickedUpAt);
    if (brush.collider) brush.collider->SetEnabled(false);
    SoundRegistry::instance->Stop("Dryer");
    isCompleted = true;
    engine::Log::Info("Completed");
    if (brushHint) engine::GameObject::Destroy(brushHint.get());
    engine::SetActive(dryBar, false);
    // The shower's bar is measured from the foam the brush has left on each patch.
    TakeWorkStart();
    auto leaves = engine::Tween::Move(roller.get(), brushLeaves.to, brushLeaves.seconds).SetOwner(this);
    roller->SetActive(false);  // its move still runs
    return leaves;
}

void WashingManager::ShowerPutAway() {
    const Tool& head = tools_[2];
    // Let go here as for the other tools; the finger may still be down, and Hold() then does
    // nothing.
    DragObject = nullptr;
    if (!game::EffectShowing(rinseDoneBurst)) {
        game::PlayEffect(rinseDoneBurst);
        SoundRegistry::instance->Stop("Shower");
    }
    MoveTo(*shower, pickedUpAt);
    if (head.collider) head.collider->SetEnabled(false);
    shower->SetActive(false);
    DestroyNamed("Shower Thread(Clone)");
    game::StopEffect(bubble);
    engine::SetActive(indicator, false);
    game::HideHint(toolHint);
}

// Reached by the method name registered in Describe(). A press while the settings panel blocks
// input is dropped, not kept for later.
void WashingManager::NextBtnPressed() {
    if (SettingsPanel::inputBlocked) return;
    SoundRegistry::instance->Play("Click");
    scenes::HandOffTo(scenes::Stage::Paint);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Wash Scene Completed");
}

void WashingManager::Describe(engine::ClassBuilder<WashingManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click")
        .PlaysSound("Dryer")
        .PlaysSound("Scene Completion")
        .PlaysSound("Shower")
        .PlaysSound("carJack");
    // The three names given to Named are those FindParts() compares to choose a tool's work, and
    // the two given to FindsObject are those passed to DestroyNamed(); change them together.
    // foamDone's range must not reach down to 0, as ShowFoam() divides by it.
    c.Field("jack", &WashingManager::jack)
        .Field("Gun", &WashingManager::Gun)
        .Named("Gun")
        .Field("shower", &WashingManager::shower)
        .Named("Shower")
        .Field("GunColl", &WashingManager::GunColl)
        .Field("showerColl", &WashingManager::showerColl)
        .Field("carPoly", &WashingManager::carPoly)
        .Field("roller", &WashingManager::roller)
        .Named("Roller")
        .Field("rollerColl", &WashingManager::rollerColl)
        .Field("next", &WashingManager::next)
        .Field("setBtn", &WashingManager::setBtn)
        .Field("indicator", &WashingManager::indicator)
        .Field("brushHint", &WashingManager::brushHint)
        .Field("toolHint", &WashingManager::toolHint)
        .Field("gameBtn", &WashingManager::gameBtn)
        .Field("dirtSpots", &WashingManager::dirtSpots)
        .Field("foamPatches", &WashingManager::foamPatches)
        .Field("progressBar", &WashingManager::progressBar)
        .Field("filling", &WashingManager::filling)
        .Field("dryBar", &WashingManager::dryBar)
        .Field("dryFilling", &WashingManager::dryFilling)
        .Field("showerBar", &WashingManager::showerBar)
        .Field("showerFilling", &WashingManager::showerFilling)
        .Field("FoamParticles", &WashingManager::FoamParticles)
        .Field("ShowerWater", &WashingManager::ShowerWater)
        .Field("bubble", &WashingManager::bubble)
        .Field("foamCount", &WashingManager::foamCount)
        .Field("brushCount", &WashingManager::brushCount)
        .Field("showerCount", &WashingManager::showerCount)
        .Field("rinseDoneBurst", &WashingManager::rinseDoneBurst)
        .Field("foamDoneBurst", &WashingManager::foamDoneBurst)
        .Field("brushDoneBurst", &WashingManager::brushDoneBurst)
        .Field("liftRaises", &WashingManager::liftRaises)
        .Field("liftSoundAfterSeconds", &WashingManager::liftSoundAfterSeconds, 0.0f, 60.0f)
        .Field("liftLowers", &WashingManager::liftLowers)
        .Field("nextAfterSeconds", &WashingManager::nextAfterSeconds, 0.0f, 60.0f)
        .Field("gunComesIn", &WashingManager::gunComesIn)
        .Field("brushComesIn", &WashingManager::brushComesIn)
        .Field("showerComesIn", &WashingManager::showerComesIn)
        .Field("brushLeaves", &WashingManager::brushLeaves)
        .Field("brushY", &WashingManager::brushY)
        .Field("brushMinX", &WashingManager::brushMinX)
        .Field("brushMaxX", &WashingManager::brushMaxX)
        .Field("foamStep", &WashingManager::foamStep, 0.0f, 1.0f)
        .Field("foamDone", &WashingManager::foamDone, 0.01f, 1.0f)
        .Field("wipeStep", &WashingManager::wipeStep, 0.0f, 1.0f)
        .Field("wipeDone", &WashingManager::wipeDone, 0.0f, 1.0f)
        .Field("rinseStep", &WashingManager::rinseStep, 0.0f, 1.0f)
        .Field("rinseDone", &WashingManager::rinseDone, 0.0f, 1.0f)
        .Field("gunTiltDegrees", &WashingManager::gunTiltDegrees)
        .Field("gunTiltSeconds", &WashingManager::gunTiltSeconds, 0.0f, 60.0f)
        .Field("gunTiltBackSeconds", &WashingManager::gunTiltBackSeconds, 0.0f, 60.0f)
        .Field("wipedDirtAlpha", &WashingManager::wipedDirtAlpha, 0.0f, 1.0f)
        .Field("wipedDirtSeconds", &WashingManager::wipedDirtSeconds, 0.0f, 60.0f)
        .Field("rinsedDirtSeconds", &WashingManager::rinsedDirtSeconds, 0.0f, 60.0f)
        .FindsObject("Thread(Clone)")
        .FindsObject("Shower Thread(Clone)")
        .Method("NextBtnPressed", &WashingManager::NextBtnPressed);
}
