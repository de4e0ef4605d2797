/*
 * Advances the game and real clocks once per BeginFrame, the game clock by the frame's length
 * times the current scale.
 */
#include "platform/time/Time.h"

#include "platform/base/Trace.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    if (Trace::Enabled()) Trace::Emit("timescale", {{"value", Trace::Number(scale)}});
}

void Time::BeginFrame(double frameSeconds) {
    ++frameCount_;
    unscaledDelta_ = static_cast<float>(frameSeconds);
    delta_ = static_cast<float>(frameSeconds * scale_);
    // Sums the double product, not the float delta_, whose rounding would add up over the frames.
    time_ += frameSeconds * scale_;
    realtime_ += frameSeconds;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0.0f;
    time_ = realtime_ = 0.0;
    frameCount_ = 0;
    scale_ = 1.0f;
}

}  // namespace engine
