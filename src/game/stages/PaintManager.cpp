/*
 * Runs the paint booth as a scripted play and a per-frame drag that meet through signals. Booth()
 * plays the scene in order, sleeping until a colour is pressed and again until the car is painted.
 * Update() drives the gun meanwhile, and Paint() fires the second signal once the overlay is
 * opaque enough. One colour index selects from parallel lists the spray, the overlay and its touch
 * area, so those lists must stay in the same order.
 */
#include "game/stages/PaintManager.h"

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


}  // namespace

// FindParts() comes first because both the routine and the drag use the references it stores.
// Without a car only the music routine starts.
void PaintManager::Start() {
    FindParts();
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel, "Paint Scene Started");
    StartRoutine(CarSoundSoon());
    if (car) StartRoutine(Booth());
}

engine::Routine PaintManager::CarSoundSoon() {
    co_await engine::WaitSeconds(musicAfterSeconds);
    SoundRegistry::instance->Play("Main Menu");
}

engine::Routine PaintManager::Booth() {
    // The car drives in, then the pots rise into sight.
    co_await engine::Tween::MoveLocal(car.get(), carDrivesIn.to, carDrivesIn.seconds).SetOwner(this);
    if (!grid) co_return;
    co_await engine::Tween::MoveLocal(grid.get(), potsRise.to, potsRise.seconds).SetOwner(this);

    // A pot chooses the colour (a pot tapped while the pots rose counts);
    // the pots leave and the spray gun comes in.
    if (pressedColour_ < 0) {
        // The index, not the signal, tells of a pot tapped while the row was rising; such a tap
        // skips both the hint and the wait.
        game::ShowHintAt(toolHint, grid->transform().position().xy() + engine::Vec2{0.0f, potRowTop});
        co_await colourPressed_;
    }
    // GridPressed() lets through only an index that fits both colors and cars, so the lookups
    // below need no range check.
    const auto i = static_cast<std::size_t>(pressedColour_);
    game::HideHint(toolHint);
    SoundRegistry::instance->Play("Click");
    game::PlayEffect(burst);
    // Lower than their height when a taller screen would still show them there.
    const float away = std::min(potsLeaveY, engine::Camera::position().y - engine::Camera::VisibleHalfSize().y - potRowTop);
    // The move starts here and is awaited further down, so the colour is set up while the pots are
    // still leaving. For the height, take potsLeaveY -8, potRowTop 2 and a camera at 0: a half
    // height of 7 gives -9, which wins, while a half height of 5 gives -7 and -8 stands.
    auto leave = engine::Tween::Move(grid.get(), {0.0f, away, 0.0f}, potsLeaveSeconds).SetOwner(this);
    engine::SetActive(colors[i], true);
    engine::SetActive(cars[i], true);
    // The spray comes from the chosen colour's first child and replaces whatever FoamParticles
    // held before; without such a child it becomes empty.
    engine::Transform* spray = colors[i] ? colors[i]->transform().GetChild(0) : nullptr;
    FoamParticles = spray != nullptr ? spray->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    chosenColorIndex = pressedColour_;
    // Taken before any painting, as the starting opacity from which Paint() measures the bar.
    paintFrom_ = overlaySprites_[i] ? overlaySprites_[i]->color.a : 0.0f;
    co_await leave;
    // The flight is not awaited: the bar shows at once, and the gun can be grabbed on its way.
    gunHome_.BringIn(this, Gun.get(), gunComesIn.to, gunComesIn.seconds, [this] { game::ShowHintOver(toolHint, gunBox_.get()); });
    engine::SetActive(progressBar, true);

    // The gun over the car until the colour covers it; then the Next button.
    co_await painted_;
    Completion();
}

// Fills the cached references, leaving one empty where its part is missing. The overlay lists get
// an entry for each car, even an empty one, so that index i keeps meaning the same colour.
void PaintManager::FindParts() {
    auto colliderOf = [](const engine::Ref<engine::GameObject>& o) -> engine::Ref<engine::Collider2D> {
        return o ? o->GetComponent<engine::Collider2D>() : nullptr;
    };
    gunBox_ = colliderOf(Gun);
    nozzle_ = colliderOf(GunColl);
    carBody_ = colliderOf(carPoly);
    gunAnimator_ = Gun ? Gun->GetComponent<engine::Animator>() : nullptr;
    // Hold() paints only when this is true; a gun of another name can be dragged but does not
    // spray.
    gunIsNamedGun_ = Gun && Gun->name() == "Gun";
    engine::Transform* part = Gun ? Gun->transform().GetChild(2) : nullptr;
    gunPart_ = part != nullptr ? &part->gameObject() : nullptr;
    fill_ = filling ? filling->GetComponent<engine::Image>() : nullptr;
    overlaySprites_.clear();
    overlayBoxes_.clear();
    for (const auto& overlay : cars) {
        overlaySprites_.emplace_back(overlay ? overlay->GetComponent<engine::SpriteRenderer>() : nullptr);
        overlayBoxes_.push_back(colliderOf(overlay));
    }
}

void PaintManager::GridPressed(int index) {
    const auto i = static_cast<std::size_t>(index);
    // The shorter list sets the limit: with 6 colors and 5 cars, index 5 is refused. The sign is
    // tested on the int, before the unsigned value counts.
    if (index < 0 || i >= colors.size() || i >= cars.size()) {
        engine::Log::Error("PaintManager: no colour " + std::to_string(index) + " (the booth has " +
                           std::to_string(std::min(colors.size(), cars.size())) + ")");
        return;
    }
    // One choice per visit to the pots: the first tap, even while they rise;
    // a second tap while they leave finds the booth no longer waiting.
    if (pressedColour_ >= 0) return;
    // Stored before the signal fires, because Booth() reads the index when it resumes.
    pressedColour_ = index;
    colourPressed_.Fire();
}

// --- the spray drag, every frame ----------------------------------------------

void PaintManager::Update() {
    if (SettingsPanel::inputBlocked) return;  // no touch is read: a release now is never seen
    location = game::PointerInWorld();
    // Press, hold and release run in this order, so the grip is known before Hold() moves the gun
    // and Release() has the last word on its position.
    if (engine::Input::GetMouseButtonDown() && game::BoxContains(gunBox_, location)) PickUp();
    if (engine::Input::GetMouseButton()) Hold();
    if (engine::Input::GetMouseButtonUp() && DragObject) Release();
}

void PaintManager::PickUp() {
    gunHome_.Caught();  // grabbed on its way in, it still goes home to its resting place
    game::HideHint(toolHint);
    DragObject = Gun;
    pickedUpAt = gunHome_.RestOr(Gun->transform().position());
    grip_ = game::GripOf(*Gun, nozzle_);
    // Stays off for the whole drag; Release() turns it back on, or Completion() destroys it.
    if (gunAnimator_) gunAnimator_->SetEnabled(false);
}

void PaintManager::Hold() {
    location = game::PointerInWorld();
    if (DragObject && DragObject == Gun && gunIsNamedGun_) {
        // The gun is moved at the end of this method, so the test sees the nozzle where the
        // previous step left it.
        const bool onTheCar = game::BoxesTouch(nozzle_, carBody_);
        engine::SetActive(indicator, onTheCar);  // the car glows while paint lands on it
        if (onTheCar) {
            TiltGunPart(gunTiltDegrees, gunTiltSeconds);
            // Effect and sound start only when the spray is not yet running, so holding the gun
            // over the car does not restart them each frame.
            if (!game::SprayRunning(FoamParticles)) {
                game::PlayEffect(FoamParticles);
                SoundRegistry::instance->Play("Spray");
            }
            // This can fire the signal that leads to Completion(), which empties DragObject; the
            // move below therefore fetches and checks the object again.
            Paint();
        } else if (game::SprayRunning(FoamParticles)) {
            // The nozzle left the car: the spray and its sound stop (the nozzle stays dipped).
            game::StopEffect(FoamParticles);
            SoundRegistry::instance->Stop("Spray");
        }
    }
    // Held by its nozzle: the paint lands where the finger points.
    if (engine::GameObject* o = DragObject.get()) o->transform().SetPosition(game::HeldByWorkingPoint(location, grip_));
}

void PaintManager::Paint() {
    const auto i = static_cast<std::size_t>(chosenColorIndex);
    if (chosenColorIndex < 0 || i >= overlaySprites_.size() || !overlaySprites_[i]) return;
    // Touching the car body is enough to spray, but opacity grows only where the nozzle also meets
    // the chosen overlay's own area.
    if (!game::BoxesTouch(nozzle_, overlayBoxes_[i])) return;
    // paintStep is scaled by the frame's length: at 0.01, a frame of a thirtieth of a second
    // counts as two sixtieths, so 0.02.
    const float alpha = game::StepWhiteAlpha(*overlaySprites_[i], game::ThisFramesShare(paintStep));
    // The limit itself is not enough: with paintDone at 0.9, an opacity of exactly 0.9 still needs
    // another step.
    const bool painted = alpha > paintDone;
    game::ShowWork(fill_, painted ? 1 : 0, game::PartDone(alpha, paintFrom_, paintDone), 1);
    if (painted) painted_.Fire();
}

// Needs a held object, which Update() checks before calling. Clearing DragObject is what keeps
// Hold() from moving the gun again before the next pick-up.
void PaintManager::Release() {
    DragObject->transform().SetPosition(pickedUpAt);
    game::StopEffect(FoamParticles);
    SoundRegistry::instance->Stop("Spray");
    if (gunAnimator_) gunAnimator_->SetEnabled(true);
    DragObject = nullptr;
    TiltGunPart(0.0f, gunTiltBackSeconds);
    engine::SetActive(indicator, false);
    game::ShowHintOver(toolHint, gunBox_.get());  // the car is not painted yet
}

// The angle is a target, not a step, which is why Release() passes 0 to turn the part back.
// Without the part nothing happens.
void PaintManager::TiltGunPart(float degrees, float seconds) {
    if (gunPart_) engine::Tween::Rotate(gunPart_.get(), degrees, seconds);
}

// Can run with the finger still down, so it ends the drag itself instead of waiting for Release().
// Gun and pickedUpAt are used unchecked because the painted signal fires only after a pick-up has
// set them.
void PaintManager::Completion() {
    game::StopEffect(FoamParticles);
    DragObject = nullptr;
    SoundRegistry::instance->Stop("Spray");
    Gun->transform().SetPosition(pickedUpAt);
    if (gunBox_) gunBox_->SetEnabled(false);
    // A burst still showing is left to run, and the completion sound is then skipped with it.
    if (!game::EffectShowing(burst)) {
        game::PlayEffect(burst);
        SoundRegistry::instance->Play("Scene Completion");
    }
    engine::SetActive(progressBar, false);
    if (gunAnimator_) engine::GameObject::Destroy(gunAnimator_.get());
    engine::SetActive(indicator, false);
    game::HideHint(toolHint);
    Gun->SetActive(false);
    // The hose is an object of its own, so hiding the gun does not remove it; the name must match
    // that of the instance made from the template.
    if (engine::GameObject* hose = engine::GameObject::Find("Thread(Clone)")) engine::GameObject::Destroy(hose);
    engine::SetActive(nextBtn, true);
    engine::SetActive(setBtn, false);
    engine::SetActive(gameBtn, false);
}

void PaintManager::NextBtnPressed() {
    if (SettingsPanel::inputBlocked) return;
    SoundRegistry::instance->Play("Click");
    scenes::HandOffTo(scenes::Stage::Decoration);
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted, "Paint Scene Completed");
}

// A sound newly played by name in this class must be added to this list too, or the load check
// will not cover it.
void PaintManager::Describe(engine::ClassBuilder<PaintManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click").PlaysSound("Main Menu").PlaysSound("Scene Completion").PlaysSound("Spray");
    c.Field("car", &PaintManager::car)
        .Field("Gun", &PaintManager::Gun)
        .Named("Gun")
        .Field("indicator", &PaintManager::indicator)
        .Field("toolHint", &PaintManager::toolHint)
        .Field("GunColl", &PaintManager::GunColl)
        .Field("carPoly", &PaintManager::carPoly)
        .Field("grid", &PaintManager::grid)
        .Field("setBtn", &PaintManager::setBtn)
        .Field("nextBtn", &PaintManager::nextBtn)
        .Field("gameBtn", &PaintManager::gameBtn)
        .Field("progressBar", &PaintManager::progressBar)
        .Field("filling", &PaintManager::filling)
        .Field("colors", &PaintManager::colors)
        .Field("cars", &PaintManager::cars)
        .Field("FoamParticles", &PaintManager::FoamParticles)
        .Field("burst", &PaintManager::burst)
        .Field("carDrivesIn", &PaintManager::carDrivesIn)
        .Field("potsRise", &PaintManager::potsRise)
        .Field("potsLeaveY", &PaintManager::potsLeaveY)
        .Field("potsLeaveSeconds", &PaintManager::potsLeaveSeconds, 0.0f, 60.0f)
        .Field("potRowTop", &PaintManager::potRowTop)
        .Field("gunComesIn", &PaintManager::gunComesIn)
        .Field("musicAfterSeconds", &PaintManager::musicAfterSeconds, 0.0f, 60.0f)
        .Field("paintStep", &PaintManager::paintStep, 0.0f, 1.0f)
        .Field("paintDone", &PaintManager::paintDone, 0.0f, 1.0f)
        .Field("gunTiltDegrees", &PaintManager::gunTiltDegrees)
        .Field("gunTiltSeconds", &PaintManager::gunTiltSeconds, 0.0f, 60.0f)
        .Field("gunTiltBackSeconds", &PaintManager::gunTiltBackSeconds, 0.0f, 60.0f)
        .FindsObject("Thread(Clone)")
        .Method("GridPressed", &PaintManager::GridPressed)
        .Method("NextBtnPressed", &PaintManager::NextBtnPressed);
}
