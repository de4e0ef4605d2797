// Time: the game-time scale and the clocks of the frame loop.
// Game time follows the scale (0 stands still); real time does not.
// The frame loop (Engine) owns the clocks; everyone else reads them.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Seconds of game time of the current frame: frame length x time scale.
    static float deltaTime() { return delta_; }
    // Seconds of real time of the current frame.
    static float unscaledDeltaTime() { return unscaledDelta_; }
    // Seconds of game time since the start of the run.
    static double time() { return time_; }
    // Seconds of real time since the start of the run.
    static double realtime() { return realtime_; }
    // Frames run so far (the current frame's number while it runs).
    static std::int64_t frameCount() { return frameCount_; }

    static float timeScale() { return scale_; }
    // Sets the game-time scale (0 pauses game time); traced when it changes.
    static void SetTimeScale(float scale);

    // Frame loop only: begin a frame of the given real length in seconds.
    static void BeginFrame(double frameSeconds);
    // Frame loop only: back to the start values.
    static void Reset();

private:
    static inline float delta_ = 0.0f;
    static inline float unscaledDelta_ = 0.0f;
    static inline double time_ = 0.0;
    static inline double realtime_ = 0.0;
    static inline std::int64_t frameCount_ = 0;
    static inline float scale_ = 1.0f;
};

}  // namespace engine
