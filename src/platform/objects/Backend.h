// Backend: what shows and sounds a frame and feeds raw input. The program
// runs headless (no backend), offscreen or in a window; the SDL backend in
// platform/sdl implements this. The core never depends on which one runs.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/sound/AudioVoices.h"

#include <string>

namespace engine {

class InputSystem;

class Backend {
public:
    virtual ~Backend() = default;
    // Reads window and input events into the input system. False when the
    // player closed the window.
    virtual bool PumpEvents(InputSystem& input) = 0;
    // Draws the frame and mirrors what is sounding.
    virtual void Present(const DrawList& frame, const VoiceList& voices) = 0;
    // Gets the pictures of this list ready to draw (a scene's pictures when
    // it loads, shown or not yet), without drawing anything: those the next
    // frame shows with it, the others soon after, while the scene runs.
    virtual void Prepare(const DrawList& /*pictures*/) {}
    // Writes the last presented frame as PNG; false (and an error line) when
    // it cannot. The file may still be being written when this returns.
    virtual bool Screenshot(const std::string& file) = 0;
    // Waits until every screenshot file is complete.
    virtual void FinishScreenshots() {}
    // Opens a web address or store link in the system's browser; false
    // (and one error line saying why) when it cannot.
    virtual bool OpenUrl(const std::string& url) = 0;
};

}  // namespace engine
