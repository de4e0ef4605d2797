#include "app/players/AutoplayGesture.h"

#include "platform/drawing/Screen.h"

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

void DrawFingertip(engine::DrawList& frame, engine::Vec2 at, bool held) {
    // A fingertip about a child's finger across (0.8 world units), with a
    // dark rim that shows on every background.
    const float r = engine::Camera::PixelsPerUnit() * 0.4f;
    if (held) AddRing(frame, at, r * 0.5f, r, {1.0f, 0.85f, 0.3f, 0.6f});
    AddRing(frame, at, r, r * 0.3f, {0.17f, 0.18f, 0.26f, 0.95f});
    AddRing(frame, at, r, r * 0.14f, {1.0f, 1.0f, 1.0f, 1.0f});
}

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
