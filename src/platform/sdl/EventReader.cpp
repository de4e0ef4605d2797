/*
 * Drains SDL's event queue and turns each event into a call on the input system, or into a flag in
 * the Result that ReadAll hands back. The mouse cases and Finger share mouseDown_ and fingerDown_:
 * a press of one kind is refused while the other holds the pointer, so at most one flag is set.
 * Both flags outlast a ReadAll call, so a press and its release may come in different frames,
 * through the same reader. Positions become output pixels and then pass through the letterbox
 * before they are tested or clamped.
 */
#include "platform/sdl/EventReader.h"

#include <SDL.h>

namespace engine {
namespace {

// Scales to output pixels first, as the letterbox is given in them: with pointScale 2, a click at
// (100, 50) goes in as (200, 100).
Vec2 FromWindowPoint(int x, int y, const EventSpace& s) {
    return s.letterbox.ToArea({static_cast<float>(x) * s.pointScale.x, static_cast<float>(y) * s.pointScale.y});
}

// Touches come as shares of the output, so pointScale plays no part: 0.5 across a 1920-pixel
// output is 960.
Vec2 FromTouch(float nx, float ny, const EventSpace& s) {
    return s.letterbox.ToArea({nx * s.outputSize.x, ny * s.outputSize.y});
}

bool IsBackKey(SDL_Scancode code) { return code == SDL_SCANCODE_ESCAPE || code == SDL_SCANCODE_AC_BACK; }

}  // namespace

EventReader::Result EventReader::ReadAll(InputSystem& input, const EventSpace& space) {
    Result result;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) Handle(event, input, space, result);
    return result;
}

void EventReader::Handle(const SDL_Event& e, InputSystem& input, const EventSpace& space, Result& result) {
    switch (e.type) {
        case SDL_QUIT:
            result.quit = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as finger events; skip the mouse copies SDL makes of them.
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
            if (e.type == SDL_MOUSEBUTTONDOWN) {
                if (fingerDown_) break;  // a finger holds the pointer: the mouse waits its turn
                const Vec2 p = FromWindowPoint(e.button.x, e.button.y, space);
                // A press on a black bar reaches nothing (nothing of the game is there).
                mouseDown_ = space.letterbox.Contains(p);
                // After a press on a bar mouseDown_ is false, so its release is ignored too.
                if (mouseDown_) input.SetPointer(true, p);
            } else if (mouseDown_) {
                mouseDown_ = false;
                // Clamped, not tested: a release over a bar must still let go of the pointer.
                input.SetPointer(false, space.letterbox.Clamp(FromWindowPoint(e.button.x, e.button.y, space)));
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID || fingerDown_) break;
            input.SetPointerPosition(space.letterbox.Clamp(FromWindowPoint(e.motion.x, e.motion.y, space)));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            const FingerPhase phase = e.type == SDL_FINGERDOWN   ? FingerPhase::Down
                                      : e.type == SDL_FINGERUP ? FingerPhase::Up
                                                               : FingerPhase::Motion;
            Finger(phase, e.tfinger.touchId, e.tfinger.fingerId, {e.tfinger.x, e.tfinger.y}, input, space);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const bool down = e.type == SDL_KEYDOWN;
            const SDL_Scancode code = e.key.keysym.scancode;
            if (IsBackKey(code)) {
                input.SetBackKey(down);
            } else if (down && e.key.repeat == 0 &&
                       (code == SDL_SCANCODE_F11 ||
                        ((code == SDL_SCANCODE_RETURN || code == SDL_SCANCODE_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) != 0))) {
                // Repeats are left out, so holding F11 does not switch back and forth.
                result.toggleFullscreen = true;
            }
            break;
        }
        default:
            break;
    }
}

void EventReader::Finger(FingerPhase phase, std::int64_t touch, std::int64_t finger, Vec2 normalized, InputSystem& input,
                         const EventSpace& space) {
    // A finger is matched by its id and its touch device together. After a lift the old ids stay
    // behind, but fingerDown_ keeps them from matching.
    const bool primary = fingerDown_ && touch == touch_ && finger == finger_;
    switch (phase) {
        case FingerPhase::Down: {
            // Only the first finger down on the drawing area moves the pointer, until it
            // lifts; while the mouse button holds the pointer, no finger takes it over.
            if (fingerDown_ || mouseDown_) break;
            const Vec2 p = FromTouch(normalized.x, normalized.y, space);
            // A finger landing on a bar claims nothing: the next one may take the pointer, and
            // sliding the first onto the area starts no press.
            if (!space.letterbox.Contains(p)) break;
            fingerDown_ = true;
            touch_ = touch;
            finger_ = finger;
            input.SetPointer(true, p);
            break;
        }
        case FingerPhase::Motion:
            if (primary) input.SetPointerPosition(space.letterbox.Clamp(FromTouch(normalized.x, normalized.y, space)));
            break;
        case FingerPhase::Up:
            if (!primary) break;
            fingerDown_ = false;
            input.SetPointer(false, space.letterbox.Clamp(FromTouch(normalized.x, normalized.y, space)));
            break;
    }
}

}  // namespace engine
