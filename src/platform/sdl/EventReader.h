// EventReader: turns SDL's window, mouse, touch and key events into the
// input system's raw state. The mouse and the first finger down are the
// primary pointer, whichever goes down first holding it until it lifts (a
// second finger, or the mouse beside a finger, moves and drops nothing), in
// pixels of the drawing area (a press on a black bar
// beyond 21:9 or 4:3 reaches nothing; a drag onto one stops at the area's
// edge); Escape and
// the Android back key are the back key. It also notices a closed window
// and the fullscreen keys (F11, Alt+Enter).
#pragma once

#include "platform/input/Input.h"
#include "platform/sdl/Letterbox.h"

#include <cstdint>

union SDL_Event;

namespace engine {

// How window events map onto output pixels.
struct EventSpace {
    Letterbox letterbox;         // the drawing area in output pixels
    Vec2 outputSize{1.0f, 1.0f};  // the whole output (window or surface) in pixels
    Vec2 pointScale{1.0f, 1.0f};  // output pixels per window point (high-DPI screens)
};

class EventReader {
public:
    struct Result {
        bool quit = false;
        bool toggleFullscreen = false;
    };

    // Handles every pending event.
    Result ReadAll(InputSystem& input, const EventSpace& space);
    // Handles one event (also used by tests).
    void Handle(const SDL_Event& event, InputSystem& input, const EventSpace& space, Result& result);
    // One finger's touch, as SDL reports it (x and y from 0 to 1 across the
    // output); also for players that touch without SDL's event queue.
    enum class FingerPhase { Down, Motion, Up };
    void Finger(FingerPhase phase, std::int64_t touch, std::int64_t finger, Vec2 normalized, InputSystem& input,
                const EventSpace& space);

private:
    bool mouseDown_ = false;   // the button went down on the drawing area
    bool fingerDown_ = false;
    std::int64_t touch_ = 0;   // SDL_TouchID of the primary finger
    std::int64_t finger_ = 0;  // its SDL_FingerID
};

}  // namespace engine
