#include "app/Autoplay.h"

#include "app/AutoplayBooks.h"
#include "platform/core/Canvas.h"
#include "platform/core/Engine.h"
#include "platform/core/Screen.h"
#include "platform/core/Trace.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// A child looks before it reaches: a thing must stay where it is this long
// (it may still be sliding in) before the finger goes for it.
constexpr double kReactionSeconds = 0.3;
// After each gesture the finger rests a moment, as the game answers it.
constexpr double kRestSeconds = 0.3;
// A placing drag holds still on the place briefly before it lets go.
constexpr double kSettleSeconds = 0.1;
// The last round ends this long after the main menu is back.
constexpr double kTailSeconds = 1.0;
// How far a thing may drift while it is looked at and still count as
// staying where it is (world units): a pulsing handle does, a tool sliding
// in does not.
constexpr float kSameMoveWorld = 0.15f;
// The same step on the same thing this many times in a row, with nothing
// else in between, did nothing: a child would be stuck there.
constexpr int kMaxRepeats = 8;
// The periods of the figure a working tool is moved in (seconds, x and y).
constexpr double kSweepPeriodX = 1.7;
constexpr double kSweepPeriodY = 1.1;

constexpr int kDecorationScene = 6;

double FrameSeconds() { return engine::Engine::Current().config().frameSeconds; }

const char* StepName(const AutoplayMove& m) {
    switch (m.kind) {
        case AutoplayMove::Kind::Tap: return "tap";
        case AutoplayMove::Kind::Drag: return "drag";
        case AutoplayMove::Kind::Scrub: return "scrub";
    }
    return "tap";
}

std::string TargetName(const AutoplayMove& m) {
    if (const engine::GameObject* o = m.target.get()) return o->name();
    return m.label;
}

// One object of the scene that was loaded; gone (or asleep while a
// mini-game runs) means another scene came.
engine::GameObject* SceneMarker() {
    for (const auto& object : engine::Engine::Current().objects()) {
        if (!object->survivesLoads() && !object->destroyRequested() && !object->setAside()) return object.get();
    }
    return nullptr;
}

void AddRing(engine::DrawList& frame, engine::Vec2 center, float radius, float width, engine::Color color) {
    constexpr int kSegments = 28;
    engine::DrawStrip& s = frame.Add(engine::DrawCommand::Kind::Strip).strip;
    // The list reuses its commands from frame to frame: start the strip afresh.
    s.points.clear();
    s.widths.clear();
    s.colors.clear();
    s.material.clear();
    for (int i = 0; i <= kSegments; ++i) {
        const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / kSegments;
        s.points.push_back({center.x + radius * std::cos(a), center.y + radius * std::sin(a)});
        s.widths.push_back(width);
        s.colors.push_back(color);
    }
}

}  // namespace

Autoplay::Autoplay(engine::InputSystem& input, AutoplaySettings settings)
    : input_(input), settings_(std::move(settings)), menus_(MakeMenusBook()) {}

Autoplay::~Autoplay() = default;

void Autoplay::BeforeFrame() {
    if (finished_) return;
    const double dt = FrameSeconds();
    const engine::Engine& engine = engine::Engine::Current();
    if (engine.activeSceneIndex() != sceneIndex_ || !marker_) SceneChanged(engine.activeSceneIndex());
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
            if (!NextMove(now)) {
                phase_ = Phase::Free;
            } else if (!SameMove(now, move_)) {
                move_ = now;
                phaseTime_ = 0.0;
            } else if ((phaseTime_ += dt) >= kReactionSeconds) {
                Begin(now);
            }
            break;
        }
        default:
            Continue();
            break;
    }
}

void Autoplay::SceneChanged(int index) {
    if (phase_ != Phase::Free && phase_ != Phase::Reacting) input_.SetPointer(false, input_.pointerPosition());
    phase_ = Phase::Free;
    cooldown_ = 0.0;
    idle_ = 0.0;
    repeats_ = 0;
    lastTarget_ = nullptr;
    sceneIndex_ = index;
    marker_ = SceneMarker();
    // A mini-game left for anything but itself again (a replay) is done.
    const std::string& name = engine::Engine::Current().activeSceneName();
    if (sceneName_ == kFruitScene && name != kFruitScene) plan_.fruitDone = true;
    if (sceneName_ == kPuzzleScene && name != kPuzzleScene) plan_.puzzleDone = true;
    sceneName_ = name;
    waitingTraced_ = nullptr;
    if (index == kDecorationScene) sawLastStage_ = true;
    if (index == 0 && sawLastStage_) {
        sawLastStage_ = false;
        ++roundsDone_;
        engine::Trace::Emit("autoplay", {{"step", "round"},
                                         {"target", sceneName_},
                                         {"why", "round " + std::to_string(roundsDone_) + " is done"}});
        plan_ = {};
        if (settings_.roundDone) settings_.roundDone(roundsDone_);
        if (settings_.rounds > 0 && roundsDone_ >= settings_.rounds) endAfter_ = kTailSeconds;
    }
    menus_->Look();
    source_ = nullptr;
    stage_ = MakeStageBook(index, sceneName_, roundsDone_, plan_);
    if (stage_) stage_->Look();
}

bool Autoplay::NextMove(AutoplayMove& move) {
    if (menus_->NextMove(move)) {
        source_ = menus_.get();
    } else if (stage_ && stage_->NextMove(move)) {
        source_ = stage_.get();
    } else {
        return false;
    }
    if (const engine::GameObject* target = move.target.get()) move.targetAt = engine::Canvas::WorldPointOf(*target).xy();
    return true;
}

void Autoplay::Decide() {
    AutoplayMove m;
    if (NextMove(m)) {
        if (!m.needsStill) {
            Begin(m);
            return;
        }
        move_ = m;
        phaseTime_ = 0.0;
        phase_ = Phase::Reacting;
        return;
    }
    TraceWait(stage_ ? stage_->waitingFor() : menus_->waitingFor());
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
    if (source_ != nullptr) source_->Taken(move);
    input_.SetPointer(true, move.from);
    phaseTime_ = 0.0;
    slideFrame_ = 0;
    slideFrames_ = std::max(1, static_cast<int>(std::lround(move.seconds / FrameSeconds())));
    phase_ = move.kind == AutoplayMove::Kind::Tap ? Phase::Lifting : Phase::Sliding;
}

void Autoplay::Continue() {
    const double dt = FrameSeconds();
    phaseTime_ += dt;
    switch (phase_) {
        case Phase::Sliding: {
            ++slideFrame_;
            const float k = static_cast<float>(slideFrame_) / static_cast<float>(slideFrames_);
            input_.SetPointerPosition(move_.from + (move_.to - move_.from) * k);
            if (slideFrame_ >= slideFrames_) {
                phase_ = Phase::Working;
                phaseTime_ = 0.0;
            }
            break;
        }
        case Phase::Working:
            if (move_.kind == AutoplayMove::Kind::Scrub) {
                const engine::Collider2D* tool = move_.workingWhile.get();
                if (tool == nullptr || !tool->isActiveAndEnabled() || phaseTime_ >= move_.maxHoldSeconds) {
                    Lift();
                    break;
                }
                // Round and round over the work: a figure that covers the area.
                const double tau = 2.0 * std::numbers::pi;
                const engine::Vec2 wobble{move_.sweep.x * static_cast<float>(std::sin(tau * phaseTime_ / kSweepPeriodX)),
                                          move_.sweep.y * static_cast<float>(std::sin(tau * phaseTime_ / kSweepPeriodY))};
                input_.SetPointerPosition(move_.to + wobble);
            } else if (phaseTime_ >= kSettleSeconds) {
                Lift();
            }
            break;
        case Phase::Lifting:
            Lift();
            break;
        default:
            break;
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
    engine::Trace::Emit("autoplay", {{"step", "wait"}, {"target", sceneName_}, {"why", what}});
}

void Autoplay::GiveUp(const std::string& reason) {
    if (phase_ != Phase::Free && phase_ != Phase::Reacting) input_.SetPointer(false, input_.pointerPosition());
    const char* what = stage_ ? stage_->waitingFor() : menus_->waitingFor();
    stuckLine_ = "autoplay stuck in " + sceneName_ + ": " + reason + " (waiting for " + what + "; last step: " +
                 (lastStep_.empty() ? std::string("none") : lastStep_) + ")";
    engine::Trace::Emit("autoplay", {{"step", "stuck"}, {"target", sceneName_}, {"why", stuckLine_}});
    stuck_ = true;
    finished_ = true;
}

void Autoplay::DrawFinger(engine::DrawList& frame) const {
    if (lastStep_.empty() || finished_) return;
    const engine::Vec2 at = input_.pointerPosition();
    // A fingertip about a child's finger across (0.8 world units), with a
    // dark rim that shows on every background.
    const float r = engine::Camera::PixelsPerUnit() * 0.4f;
    if (input_.pointerHeld()) AddRing(frame, at, r * 0.5f, r, {1.0f, 0.85f, 0.3f, 0.6f});
    AddRing(frame, at, r, r * 0.3f, {0.17f, 0.18f, 0.26f, 0.95f});
    AddRing(frame, at, r, r * 0.14f, {1.0f, 1.0f, 1.0f, 1.0f});
}

}  // namespace app
