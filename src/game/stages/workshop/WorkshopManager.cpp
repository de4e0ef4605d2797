/*
 * Plays the workshop stage as one long routine, Repair, which stops where it needs the child and
 * goes on when a signal fires. Press handlers fire the signals for the handles and the wheel.
 * Tools take a second path: Update drives PickUp, Drag and Release, which share DragObject, held_
 * and pickedUpAt_, and when a kind's Held returns true, Placed notes the row in done_ and fires
 * toolDone_. Repair then awaits that kind's Finish before it offers the next row. Rows are kept by
 * address, so toolTable must not be resized meanwhile.
 */
#include "game/stages/workshop/WorkshopManager.h"

#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/SceneTable.h"
#include "game/services/AnalyticsReporter.h"
#include "game/stages/ToolDrag.h"
#include "game/stages/TouchHint.h"
#include "game/stages/workshop/ToolKinds.h"
#include "game/stages/workshop/WorkshopObjects.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Input.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"
#include "platform/time/Tween.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>

using engine::GameObject;
using engine::Tween;
using engine::Vec3;

using workshop::ColliderOf;
using workshop::Reparent;
using workshop::RotateTo;
using workshop::SetAnimation;
using workshop::SetCollider;

namespace {

void Play(const char* sound) { SoundRegistry::instance->Play(sound); }
void StopSound(const char* sound) { SoundRegistry::instance->Stop(sound); }

}  // namespace

// --- the play -------------------------------------------------------------

void WorkshopManager::Start() {
    // Filled in before Repair starts: PickUp and Held use these colliders without a new lookup,
    // and waitedAt must be read while the tool still stands in its waiting place, since UseTool
    // sends it back there. The kind's Start comes last, when the row's colliders are set.
    for (Tool& tool : toolTable) {
        tool.collider = ColliderOf(tool.object.get());
        tool.probe = ColliderOf(tool.probeObject.get());
        tool.target = ColliderOf(tool.targetObject.get());
        if (tool.object) tool.waitedAt = tool.object->transform().position();
        if (tool.kind) tool.kind->Start(tool);
    }

    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::GamePlayStartWithLevel,
                                   "WorkShop Scene Started");
    StartRoutine(Repair());
}

engine::Routine WorkshopManager::Repair() {
    // The jack rolls in under the car, which from then on follows its turn.
    co_await Tween::Move(jack.get(), jackRollsIn.to, jackRollsIn.seconds).SetOwner(this);
    engine::SetActive(indicator, true);
    SetAnimation(jack, true);
    // The parts go to jackCarrier and the car to the jack, so the jack's turn below tilts the car
    // with it while these parts keep still.
    for (const ObjectRef& part : jackParts) {
        if (part) Reparent(part.get(), jackCarrier);
    }
    Reparent(car.get(), jack);
    SetCollider(handle, true);

    // Its handle lifts the car.
    co_await handlePressed_;
    Play("Click");
    engine::SetActive(indicator, false);
    SetCollider(handle, false);
    SetAnimation(jack, false);
    Play("carJack");
    co_await Tween::Rotate(jack.get(), liftDegrees, liftSeconds).SetOwner(this);
    Burst();
    Play("Tasl Complete");
    StopSound("carJack");
    // Without a parent the wheel no longer follows the car, which is lowered again near the end.
    Reparent(damageTyre.get(), nullptr);
    // The hint travels hidden and is awaited, so it shows again, and the wheel's collider comes
    // on, only once it has arrived.
    co_await Tween::Move(indicator.get(), hintToWheel.to, hintToWheel.seconds).SetOwner(this);
    SetCollider(damageTyre, true);
    RotateTo(damageTyre.get(), 0.0f, wheelLevelsSeconds).SetOwner(this);
    engine::SetActive(indicator, true);

    // A tap takes the damaged wheel off: it spins and rolls away.
    co_await tyrePressed_;
    SetCollider(damageTyre, false);
    Play("Wheel");
    // Kept in spin instead of awaited here, so the hint can hide and move on during the turn; the
    // burst waits for the spin to end.
    auto spin = RotateTo(damageTyre.get(), wheelSpinDegrees, wheelSpinSeconds).SetOwner(this);
    engine::SetActive(indicator, false);
    Tween::Move(indicator.get(), hintToFront.to, hintToFront.seconds).SetOwner(this);
    co_await spin;
    Burst();
    Play("Tasl Complete");
    RotateTo(damageTyre.get(), 0.0f, wheelLevelsSeconds).SetOwner(this);
    co_await Tween::Move(damageTyre.get(), wheelRollsTo.to, wheelRollsTo.seconds).SetOwner(this);
    SetAnimation(damageTyre, true);
    co_await engine::WaitSeconds(toolsAfterSeconds);

    // The tools in the table's order, each brought within reach, put on its
    // target by the child and then doing what its kind says.
    for (Tool& tool : toolTable) {
        // A row without a kind has to be passed over: PickUp ignores it as well, so Done would
        // wait for it without end.
        if (!tool.kind) continue;
        tool.kind->Offer(*this, tool);
        co_await Done(tool);
        // Awaited, so two Finish routines do not run at once. A tween left unawaited, such as
        // CutTool's grinder leaving, may still run as the next tool comes.
        co_await tool.kind->Finish(*this, tool);
    }
    co_await engine::WaitSeconds(lowerAfterSeconds);

    // The second handle lowers the car; the jack leaves with its parts.
    engine::SetActive(indicator, true);
    SetCollider(secondHandle, true);
    // The knob shows only now that it can be pressed.
    if (auto* knob = secondHandle ? secondHandle->GetComponent<engine::SpriteRenderer>() : nullptr) knob->SetEnabled(true);
    co_await secondHandlePressed_;
    Play("Click");
    Play("carJack");
    engine::SetActive(indicator, false);
    SetCollider(secondHandle, false);
    co_await Tween::Rotate(jack.get(), 0.0f, liftSeconds).SetOwner(this);
    StopSound("carJack");
    Burst();
    Play("Tasl Complete");
    // Freed only after the turn back to 0, so the car comes down with the jack. The jack then
    // joins its parts under jackCarrier, and one move of the carrier takes them all away while the
    // car stays.
    Reparent(car.get(), nullptr);
    Reparent(jack.get(), jackCarrier);
    co_await engine::WaitSeconds(jackLeavesAfterSeconds);
    co_await Tween::Move(jackCarrier.get(), jackLeaves.to, jackLeaves.seconds).SetOwner(this);

    // Done: the Next button replaces the settings and the mini-game menu.
    Play("Scene Completion");
    engine::SetActive(setBtn, false);
    engine::SetActive(nextBtn, true);
    engine::SetActive(gameBtn, false);
}

// Without the null test, nullptr would match the first row that has no object. The pointer
// returned leads into toolTable and lasts only while the table is not resized.
const WorkshopManager::Tool* WorkshopManager::ToolOf(const GameObject* object) const {
    const auto found = std::find_if(toolTable.begin(), toolTable.end(),
                                    [object](const Tool& t) { return object != nullptr && t.object.get() == object; });
    return found != toolTable.end() ? &*found : nullptr;
}

// The arrival step keeps a reference to the row. alsoOnArrival may be empty; when given, as
// WeldTool does to show its bar, it runs before the hint.
void WorkshopManager::BringIn(Tool& tool, std::function<void()> alsoOnArrival) {
    tool.home.BringIn(this, tool.object.get(), tool.comesIn.to, tool.comesIn.seconds,
                      [this, &tool, also = std::move(alsoOnArrival)] {
                          if (also) also();
                          game::ShowHintOver(toolHint, tool.collider.get());
                      });
}

// Waits first and compares after, so a done_ left from earlier cannot pass for a new finish. A
// signal for another row sends it round again: if row 1 gets done while row 0 is awaited, done_
// points at row 1 and the wait goes on.
engine::Routine WorkshopManager::Done(const Tool& tool) {
    do {
        co_await toolDone_;
    } while (done_ != &tool);
}

void WorkshopManager::HandlePressed() {
    handlePressed_.Fire();
}

void WorkshopManager::TyrePressed() {
    // Once: a second tap during the spin finds the play no longer waiting for it.
    tyrePressed_.Fire();
}

void WorkshopManager::SecondHandlePressed() { secondHandlePressed_.Fire(); }

void WorkshopManager::NextButtonPressed() {
    // No look at the input block: the button hands off even behind an open panel.
    Play("Click");
    AnalyticsReporter::EventReport(analyticsScenes::GamePlay, analyticsGameEvents::LevelCompleted,
                                   "WorkShop Scene Completed");
    scenes::HandOffTo(scenes::Stage::Wash);
}

// --- the drags --------------------------------------------------------------

void WorkshopManager::Update() {
    // Only picking up and dragging stop while input is blocked. Release stays outside, so a tool
    // held when the panel opens still goes back once the finger lifts.
    if (!SettingsPanel::inputBlocked) {
        const engine::Vec2 world = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
        location = {world.x, world.y, 0.0f};
        if (engine::Input::GetMouseButtonDown()) PickUp();
        if (engine::Input::GetMouseButton()) Drag();
    }
    // After Drag, so a tool finished on this very frame has already been let go by Placed, and
    // Release finds nothing to put back.
    if (engine::Input::GetMouseButtonUp()) Release();
}

void WorkshopManager::PickUp() {
    // Every test runs; when several contain the point the last one is dragged.
    for (Tool& tool : toolTable) {
        GameObject* object = tool.object.get();
        const engine::Collider2D* collider = tool.collider.get();
        // The collider decides what can be grabbed: each kind's Finish switches it off, which
        // keeps a used tool from being picked up again. An inactive tool is skipped too.
        if (object == nullptr || collider == nullptr || !tool.kind || !collider->isActiveAndEnabled()) continue;
        if (!collider->bounds().Contains(location)) continue;
        tool.home.Caught();  // one grabbed on its way in still goes home to its resting place
        game::HideHint(toolHint);
        DragObject = tool.object;
        held_ = &tool;
        // Read before Drag moves the object, because Release puts the tool back here. One caught
        // at x 4 on its way to a rest at x 2 stores 2, not 4.
        pickedUpAt_ = tool.home.RestOr(object->transform().position());
        if (tool.pausesAnimation) SetAnimation(tool.object, false);
        engine::SetActive(tool.heldHint, true);
        // Measured before the first move; Drag reads it only for kinds held by their working
        // point, so others can leave the old value.
        if (tool.kind->heldByWorkingPoint()) grip_ = game::GripOf(*object, tool.probe);
        tool.kind->PickedUp(*this, tool);
    }
}

void WorkshopManager::Drag() {
    const engine::Vec2 world = engine::Camera::ScreenToWorld(engine::Input::mousePosition());
    location = {world.x, world.y, 0.0f};
    GameObject* object = DragObject.get();
    if (object == nullptr || held_ == nullptr) return;
    Tool& tool = *held_;
    // A tool held by its working point (the welder's tip) works where the child points.
    object->transform().SetPosition(tool.kind->heldByWorkingPoint() ? game::HeldByWorkingPoint(location, grip_) : location);
    // Asked after the move, so the probe is tested where this frame's finger has put it. The base
    // Held is true at the first touch, so a part is placed with the finger still down.
    if (tool.kind->Held(*this, tool)) Placed(tool);
}

// Lets go before it fires: the routine that toolDone_ wakes compares done_ and starts Finish,
// which moves the object itself. Released is not called on this path, so a Finish has to end what
// holding began, as WeldTool does with its flame and sound.
void WorkshopManager::Placed(Tool& tool) {
    DragObject = nullptr;
    held_ = nullptr;
    done_ = &tool;
    toolDone_.Fire();
}

void WorkshopManager::Release() {
    GameObject* object = DragObject.get();
    if (object == nullptr || held_ == nullptr) return;
    if (held_->pausesAnimation) SetAnimation(held_->object, true);
    engine::SetActive(held_->heldHint, false);
    object->transform().SetPosition(pickedUpAt_);
    held_->kind->Released(*this, *held_);
    DragObject = nullptr;
    held_ = nullptr;
    engine::SetActive(indicator, false);
    // Put down unplaced (or unfinished): it is still the thing to touch next.
    game::ShowHintOver(toolHint, ColliderOf(object));
}

void WorkshopManager::Burst() {
    if (stepBurst) stepBurst->Play();
}

void WorkshopManager::Describe(engine::ClassBuilder<WorkshopManager>& c) {
    // The sounds its code plays by name, checked against the sound registry at load.
    c.PlaysSound("Click")
        .PlaysSound("Scene Completion")
        .PlaysSound("Tasl Complete")
        .PlaysSound("Wheel")
        .PlaysSound("carJack");
    c.Field("jack", &WorkshopManager::jack)
        .Field("car", &WorkshopManager::car)
        .Field("handle", &WorkshopManager::handle)
        .Field("indicator", &WorkshopManager::indicator)
        .Field("secondHint", &WorkshopManager::secondHint)
        .Field("toolHint", &WorkshopManager::toolHint)
        .Field("damageTyre", &WorkshopManager::damageTyre)
        .Field("grinder", &WorkshopManager::grinder)
        .Named("Grinder")
        .Field("newFront", &WorkshopManager::newFront)
        .Named("front new")
        .Field("newTyre", &WorkshopManager::newTyre)
        .Named("new tyre")
        .Field("welder", &WorkshopManager::welder)
        .Named("Welder")
        .Field("newDoor", &WorkshopManager::newDoor)
        .Named("New Door")
        .Field("secondHandle", &WorkshopManager::secondHandle)
        .Field("jackCarrier", &WorkshopManager::jackCarrier)
        .Field("nextBtn", &WorkshopManager::nextBtn)
        .Field("setBtn", &WorkshopManager::setBtn)
        .Field("gameBtn", &WorkshopManager::gameBtn)
        .Field("jackParts", &WorkshopManager::jackParts)
        .Field("stepBurst", &WorkshopManager::stepBurst)
        .Field("toolTable", &WorkshopManager::toolTable)
        .Field("jackRollsIn", &WorkshopManager::jackRollsIn)
        .Field("liftDegrees", &WorkshopManager::liftDegrees)
        .Field("liftSeconds", &WorkshopManager::liftSeconds, 0.0f, 60.0f)
        .Field("hintToWheel", &WorkshopManager::hintToWheel)
        .Field("wheelLevelsSeconds", &WorkshopManager::wheelLevelsSeconds, 0.0f, 60.0f)
        .Field("wheelSpinDegrees", &WorkshopManager::wheelSpinDegrees)
        .Field("wheelSpinSeconds", &WorkshopManager::wheelSpinSeconds, 0.0f, 60.0f)
        .Field("hintToFront", &WorkshopManager::hintToFront)
        .Field("wheelRollsTo", &WorkshopManager::wheelRollsTo)
        .Field("toolsAfterSeconds", &WorkshopManager::toolsAfterSeconds, 0.0f, 60.0f)
        .Field("growSeconds", &WorkshopManager::growSeconds, 0.0f, 60.0f)
        .Field("fitSeconds", &WorkshopManager::fitSeconds, 0.0f, 60.0f)
        .Field("lowerAfterSeconds", &WorkshopManager::lowerAfterSeconds, 0.0f, 60.0f)
        .Field("jackLeavesAfterSeconds", &WorkshopManager::jackLeavesAfterSeconds, 0.0f, 60.0f)
        .Field("jackLeaves", &WorkshopManager::jackLeaves)
        .Check([](const WorkshopManager& m, engine::LoadContext& ctx, const std::string& where) {
            // What the play finds on the objects it is given: touches reach
            // tools and targets by their colliders; each kind checks its own fields.
            auto carries = [&](const ObjectRef& object, bool found, const std::string& item, const char* what) {
                // An empty reference passes without a message here, as the row check below reports
                // it. A probe in row 2 that is set but has no collider is reported under a path
                // ending in "toolTable[2].probe".
                if (object && !found) ctx.Error(item + ": \"" + object->name() + "\" has no " + what + " component");
            };
            for (std::size_t i = 0; i < m.toolTable.size(); ++i) {
                const Tool& tool = m.toolTable[i];
                const std::string row = where + ".toolTable[" + std::to_string(i) + "]";
                if (!tool.object || !tool.probeObject || !tool.targetObject) {
                    ctx.Error(row + ": a tool needs its object, its probe and its target");
                }
                carries(tool.object, ColliderOf(tool.object.get()) != nullptr, row + ".object", "Collider2D");
                carries(tool.probeObject, ColliderOf(tool.probeObject.get()) != nullptr, row + ".probe", "Collider2D");
                carries(tool.targetObject, ColliderOf(tool.targetObject.get()) != nullptr, row + ".target", "Collider2D");
                if (tool.kind) tool.kind->Check(ctx, row);
            }
        })
        .FindsObject("Thread 1(Clone)")
        .Method("HandlePressed", &WorkshopManager::HandlePressed)
        .Method("TyrePressed", &WorkshopManager::TyrePressed)
        .Method("SecondHandlePressed", &WorkshopManager::SecondHandlePressed)
        .Method("NextButtonPressed", &WorkshopManager::NextButtonPressed);
}
