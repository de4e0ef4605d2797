/*
 * Advances the game clock by one step for each BeginFrame call.
 */
#include "platform/core/Time.h"

#include "platform/core/Trace.h"

namespace engine {

void Time::SetTimeScale(float scale) {
    if (scale == scale_) return;
    scale_ = scale;
    if (Trace::Enabled()) Trace::Emit("timescale", {{"value", scale}});
}

void Time::BeginFrame(float frameSeconds) {
    ++frameCount_;
    unscaledDelta_ = frameSeconds;
    // At scale 0.5 a frame of 0.02 s adds 0.01 to time_ and 0.02 to realtime_; at 0 only realtime_
    // moves on.
    delta_ = frameSeconds * scale_;
    time_ += delta_;
    realtime_ += unscaledDelta_;
}

void Time::Reset() {
    delta_ = unscaledDelta_ = 0.0f;
    time_ = realtime_ = 0.0;
    frameCount_ = 0;
    scale_ = 1.0f;
}

}  // namespace engine
