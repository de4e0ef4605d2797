#include "app/players/AssistedPlay.h"

#include "game/menus/TouchButton.h"
#include "platform/ads/AdsSystem.h"
#include "platform/base/Trace.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Button.h"
#include "platform/input/TouchSystem.h"
#include "platform/objects/Engine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace app {

namespace {

// A touch held this long without moving is a hold: the step begins.
constexpr double kDecideSeconds = 0.15;
// A new touch that moves this far from where it went down before it is
// decided is the child's own drag (world units; a shaky hold stays inside).
constexpr float kDragStartWorld = 0.25f;
// A touch that moves this far while the assist makes its step takes over
// from it (world units: about a fingertip).
constexpr float kTakeOverWorld = 0.6f;
// After a quick tap the step goes on this long once its tool is on its way
// (the slide itself always finishes): a tap places a part or a sticker,
// cuts a fruit, and lets a working tool work a moment.
constexpr double kTapWorkSeconds = 1.0;

// What is for a grown-up to answer: the first run's privacy panel, the
// gate before the consent question and the question itself, and the exit
// question.
constexpr std::array<std::string_view, 5> kLeftToGrownUps{"OkButton", "GateCloseButton", "PersonalisedAdsButton",
                                                          "NonPersonalisedAdsButton", "NoButton"};

double FrameSeconds() { return engine::Engine::Current().config().frameSeconds; }

bool LeftToGrownUps(const AutoplayMove& move) {
    const engine::GameObject* target = move.target.get();
    return target != nullptr &&
           std::find(kLeftToGrownUps.begin(), kLeftToGrownUps.end(), target->name()) != kLeftToGrownUps.end();
}

// A touch the game answers by itself: a button, or a thing tapped as one.
// While an advertisement covers the game nothing under it counts.
bool OrdinaryTouchAt(engine::Vec2 screen) {
    const engine::AdsSystem* ads = engine::AdsSystem::Current();
    if (ads != nullptr && ads->fullScreenAdShown()) return false;
    if (const engine::GameObject* ui = engine::TouchSystem::InterfaceObjectAt(screen)) {
        if (ui->GetComponent<engine::Button>() != nullptr) return true;
    }
    const engine::GameObject* thing = engine::TouchSystem::ColliderObjectAt(engine::Camera::ScreenToWorld(screen));
    return thing != nullptr && thing->GetComponent<TouchButton>() != nullptr;
}

AutoplayPlan AssistedPlan(const engine::Vec2& finger) {
    AutoplayPlan plan;
    plan.fruitLost = true;  // never a bomb on purpose
    plan.finger = &finger;
    return plan;
}

}  // namespace

AssistedPlay::AssistedPlay(std::function<bool()> on) : on_(std::move(on)), chooser_(AssistedPlan(finger_)) {}

AssistedPlay::~AssistedPlay() = default;

void AssistedPlay::Filter(bool& held, engine::Vec2& position) {
    const bool pressed = held && !fingerWasHeld_;
    fingerWasHeld_ = held;
    finger_ = position;
    // The books follow every scene, also one played through by hand.
    if (chooser_.Follow() && mode_ == Mode::Assisting) {
        // What the step acted on has gone.
        EndStep(held ? Mode::Spent : Mode::Up, nullptr, nullptr, held, position);
        return;
    }
    switch (mode_) {
        case Mode::Up:
            if (pressed) Touched(held, position);
            break;
        case Mode::Hand:
            if (!held) mode_ = Mode::Up;
            break;
        case Mode::Deciding: Decide(held, position); break;
        case Mode::Assisting: Assist(pressed, held, position); break;
        case Mode::HandingOver:
            // The game has seen the assist's finger lift; the child's touch goes down where it is.
            mode_ = held ? Mode::Hand : Mode::Up;
            break;
        case Mode::Spent:
            if (!held) mode_ = Mode::Up;
            held = false;
            break;
    }
}

void AssistedPlay::Touched(bool& held, engine::Vec2& position) {
    if (!on_() || OrdinaryTouchAt(position)) {
        mode_ = Mode::Hand;
        return;
    }
    mode_ = Mode::Deciding;
    pressAt_ = position;
    deciding_ = 0.0;
    held = false;  // not yet: it may be a drag by hand
}

void AssistedPlay::Decide(bool& held, engine::Vec2& position) {
    if (held && MovedAway(position, kDragStartWorld)) {
        // A drag by hand: the game sees the touch go down where it did, then follow the finger.
        mode_ = Mode::Hand;
        position = pressAt_;
        return;
    }
    deciding_ += FrameSeconds();
    if (held && deciding_ < kDecideSeconds) {
        held = false;
        return;
    }
    if (!BeginStep()) {
        // Nothing for the assist to do: the touch is an ordinary one, where it went down.
        mode_ = Mode::Hand;
        held = true;
        position = pressAt_;
        return;
    }
    mode_ = Mode::Assisting;
    held = true;
    position = assistAt_;
}

bool AssistedPlay::BeginStep() {
    AutoplayMove move;
    if (!chooser_.NextMove(move) || LeftToGrownUps(move)) return false;
    chooser_.Taken(move);
    gesture_.Start(move, FrameSeconds());
    assistAt_ = move.from;
    // A tap is over in its next frame; a slide always reaches its end.
    strokeLeft_ = move.kind == AutoplayMove::Kind::Tap ? FrameSeconds() : move.seconds + kTapWorkSeconds;
    Trace(StepName(move), move.why);
    return true;
}

void AssistedPlay::Assist(bool pressed, bool& held, engine::Vec2& position) {
    if (pressed && OrdinaryTouchAt(position)) {
        EndStep(Mode::HandingOver, "hand", "a touch on a button of the game's own", held, position);
        return;
    }
    if (pressed) {
        pressAt_ = position;
        strokeLeft_ = std::max(strokeLeft_, kTapWorkSeconds);
    }
    if (held && MovedAway(position, kTakeOverWorld)) {
        EndStep(Mode::HandingOver, "hand", "the child's own touch takes over", held, position);
        return;
    }
    if (!held && strokeLeft_ <= 0.0) {
        EndStep(Mode::Up, "pause", "the finger has lifted", held, position);
        return;
    }
    strokeLeft_ -= FrameSeconds();
    if (!gesture_.Step(assistAt_)) {
        EndStep(held ? Mode::Spent : Mode::Up, nullptr, nullptr, held, position);
        return;
    }
    held = true;
    position = assistAt_;
}

void AssistedPlay::EndStep(Mode next, const char* step, const char* why, bool& held, engine::Vec2& position) {
    if (step != nullptr) Trace(step, why);
    mode_ = next;
    held = false;
    position = assistAt_;
}

bool AssistedPlay::MovedAway(engine::Vec2 position, float world) const {
    return engine::Length(position - pressAt_) > world * engine::Camera::PixelsPerUnit();
}

void AssistedPlay::DrawFinger(engine::DrawList& frame) const {
    // The child's touch as an open ring, the assist's finger filled.
    const bool childsTouch = mode_ == Mode::Deciding || mode_ == Mode::Assisting || mode_ == Mode::Spent;
    if (childsTouch && fingerWasHeld_) DrawFingertip(frame, finger_, false);
    if (mode_ == Mode::Assisting) DrawFingertip(frame, assistAt_, true);
}

void AssistedPlay::Trace(const char* step, const char* why) const {
    engine::Trace::Emit("autoplay", {{"step", step},
                                     {"target", TargetName(gesture_.move())},
                                     {"why", why},
                                     {"assisted", true}});
}

}  // namespace app
