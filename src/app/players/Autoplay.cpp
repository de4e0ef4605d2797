#include "app/players/Autoplay.h"

#include "platform/base/Trace.h"
#include "platform/drawing/Screen.h"
#include "platform/objects/Engine.h"


namespace app {

namespace {

// A child looks before it reaches: a thing must stay where it is this long
// (it may still be sliding in) before the finger goes for it.
constexpr double kReactionSeconds = 0.3;
// After each gesture the finger rests a moment, as the game answers it.
constexpr double kRestSeconds = 0.3;
// The last round ends this long after the main menu is back.
constexpr double kTailSeconds = 1.0;
// How far a thing may drift while it is looked at and still count as
// staying where it is (world units): a pulsing handle does, a tool sliding
// in does not.
constexpr float kSameMoveWorld = 0.15f;
// The same step on the same thing this many times in a row, with nothing
// else in between, did nothing: a child would be stuck there.
constexpr int kMaxRepeats = 8;
double FrameSeconds() { return engine::Engine::Current().config().frameSeconds; }

}  // namespace

Autoplay::Autoplay(engine::InputSystem& input, AutoplaySettings settings)
    : input_(input), settings_(std::move(settings)), chooser_(AutoplayPlan{}) {}

Autoplay::~Autoplay() = default;

void Autoplay::BeforeFrame() {
    if (finished_) return;
    const double dt = FrameSeconds();
    if (chooser_.Follow()) SceneChanged();
    if (finished_) return;
    if (endAfter_ >= 0.0) {
        endAfter_ -= dt;
        if (endAfter_ <= 0.0) finished_ = true;
        return;
    }
    // Time with the finger up and nothing new done; working a tool is doing something.
    if (phase_ == Phase::Free || phase_ == Phase::Reacting) idle_ += dt;
    if (idle_ >= settings_.stuckSeconds) {
        GiveUp("nothing within reach for " + std::to_string(static_cast<int>(settings_.stuckSeconds)) + " s");
        return;
    }
    switch (phase_) {
        case Phase::Free:
            if (cooldown_ > 0.0) {
                cooldown_ -= dt;
            } else {
                Decide();
            }
            break;
        case Phase::Reacting: {
            AutoplayMove now;
            if (!chooser_.NextMove(now)) {
                phase_ = Phase::Free;
            } else if (!SameMove(now, move_)) {
                move_ = now;
                phaseTime_ = 0.0;
            } else if ((phaseTime_ += dt) >= kReactionSeconds) {
                Begin(now);
            }
            break;
        }
        case Phase::Moving:
            Continue();
            break;
    }
}

void Autoplay::SceneChanged() {
    if (phase_ == Phase::Moving) input_.SetPointer(false, input_.pointerPosition());
    phase_ = Phase::Free;
    cooldown_ = 0.0;
    idle_ = 0.0;
    repeats_ = 0;
    lastTarget_ = nullptr;
    waitingTraced_ = nullptr;
    if (chooser_.roundsDone() == roundsDone_) return;
    roundsDone_ = chooser_.roundsDone();
    engine::Trace::Emit("autoplay", {{"step", "round"},
                                     {"target", chooser_.sceneName()},
                                     {"why", "round " + std::to_string(roundsDone_) + " is done"}});
    if (settings_.roundDone) settings_.roundDone(roundsDone_);
    if (settings_.rounds > 0 && roundsDone_ >= settings_.rounds) endAfter_ = kTailSeconds;
}

void Autoplay::Decide() {
    AutoplayMove m;
    if (chooser_.NextMove(m)) {
        if (!m.needsStill) {
            Begin(m);
            return;
        }
        move_ = m;
        phaseTime_ = 0.0;
        phase_ = Phase::Reacting;
        return;
    }
    TraceWait(chooser_.waitingFor());
}

bool Autoplay::SameMove(const AutoplayMove& a, const AutoplayMove& b) const {
    // The thing itself must stay put; where its parts are may pulse and sway.
    return a.target == b.target && a.label == b.label && a.kind == b.kind &&
           engine::Length(a.targetAt - b.targetAt) < kSameMoveWorld;
}

void Autoplay::Begin(const AutoplayMove& move) {
    move_ = move;
    Trace(StepName(move), move);
    if (move.target.get() != lastTarget_ || move.label != lastLabel_) {
        idle_ = 0.0;
        repeats_ = 0;
    } else if (++repeats_ >= kMaxRepeats) {
        GiveUp(std::string(StepName(move)) + " " + TargetName(move) + " did nothing " + std::to_string(kMaxRepeats) +
               " times in a row");
        return;
    }
    lastTarget_ = move.target.get();
    lastLabel_ = move.label;
    lastStep_ = std::string(StepName(move)) + " " + TargetName(move);
    waitingTraced_ = nullptr;
    chooser_.Taken(move);
    input_.SetPointer(true, move.from);
    gesture_.Start(move, FrameSeconds());
    phase_ = Phase::Moving;
}

void Autoplay::Continue() {
    engine::Vec2 finger = input_.pointerPosition();
    if (gesture_.Step(finger)) {
        input_.SetPointerPosition(finger);
    } else {
        Lift();
    }
}

void Autoplay::Lift() {
    input_.SetPointer(false, input_.pointerPosition());
    phase_ = Phase::Free;
    cooldown_ = kRestSeconds;
}

void Autoplay::Trace(const char* step, const AutoplayMove& move) {
    engine::Trace::Emit("autoplay", {{"step", step}, {"target", TargetName(move)}, {"why", move.why}});
}

void Autoplay::TraceWait(const char* what) {
    if (waitingTraced_ == what) return;
    waitingTraced_ = what;
    engine::Trace::Emit("autoplay", {{"step", "wait"}, {"target", chooser_.sceneName()}, {"why", what}});
}

void Autoplay::GiveUp(const std::string& reason) {
    if (phase_ == Phase::Moving) input_.SetPointer(false, input_.pointerPosition());
    const char* what = chooser_.waitingFor();
    stuckLine_ = "autoplay stuck in " + chooser_.sceneName() + ": " + reason + " (waiting for " + what + "; last step: " +
                 (lastStep_.empty() ? std::string("none") : lastStep_) + ")";
    engine::Trace::Emit("autoplay", {{"step", "stuck"}, {"target", chooser_.sceneName()}, {"why", stuckLine_}});
    stuck_ = true;
    finished_ = true;
}

void Autoplay::DrawFinger(engine::DrawList& frame) const {
    if (lastStep_.empty() || finished_) return;
    DrawFingertip(frame, input_.pointerPosition(), input_.pointerHeld());
}

}  // namespace app
