#include "app/AutoplayGesture.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace app {

namespace {

// A placing drag holds still on the place briefly before it lets go.
constexpr double kSettleSeconds = 0.1;
// The periods of the figure a working tool is moved in (seconds, x and y).
constexpr double kSweepPeriodX = 1.7;
constexpr double kSweepPeriodY = 1.1;

}  // namespace

const char* StepName(const AutoplayMove& move) {
    switch (move.kind) {
        case AutoplayMove::Kind::Tap: return "tap";
        case AutoplayMove::Kind::Drag: return "drag";
        case AutoplayMove::Kind::Scrub: return "scrub";
    }
    return "tap";
}

std::string TargetName(const AutoplayMove& move) {
    if (const engine::GameObject* o = move.target.get()) return o->name();
    return move.label;
}

void AutoplayGesture::Start(const AutoplayMove& move, double frameSeconds) {
    move_ = move;
    frameSeconds_ = frameSeconds;
    phaseTime_ = 0.0;
    slideFrame_ = 0;
    slideFrames_ = std::max(1, static_cast<int>(std::lround(move.seconds / frameSeconds)));
    phase_ = move.kind == AutoplayMove::Kind::Tap ? Phase::Lifting : Phase::Sliding;
}

bool AutoplayGesture::Step(engine::Vec2& finger) {
    phaseTime_ += frameSeconds_;
    switch (phase_) {
        case Phase::Sliding: {
            ++slideFrame_;
            const float k = static_cast<float>(slideFrame_) / static_cast<float>(slideFrames_);
            finger = move_.from + (move_.to - move_.from) * k;
            if (slideFrame_ >= slideFrames_) {
                phase_ = Phase::Working;
                phaseTime_ = 0.0;
            }
            return true;
        }
        case Phase::Working: {
            if (move_.kind != AutoplayMove::Kind::Scrub) {
                finger = move_.to;
                return phaseTime_ < kSettleSeconds;
            }
            const engine::Collider2D* tool = move_.workingWhile.get();
            if (tool == nullptr || !tool->isActiveAndEnabled() || phaseTime_ >= move_.maxHoldSeconds) return false;
            // Round and round over the work: a figure that covers the area.
            const double tau = 2.0 * std::numbers::pi;
            const engine::Vec2 wobble{move_.sweep.x * static_cast<float>(std::sin(tau * phaseTime_ / kSweepPeriodX)),
                                      move_.sweep.y * static_cast<float>(std::sin(tau * phaseTime_ / kSweepPeriodY))};
            finger = move_.to + wobble;
            return true;
        }
        case Phase::Lifting: return false;
    }
    return false;
}

}  // namespace app
