/*
 * Turns raw pointer and back-key state into per-frame input. The setters only store raw values;
 * ReadInput publishes them to the static Input fields, so game code sees one steady state between
 * two calls, and only the last raw state before a call counts.
 */
#include "platform/core/Input.h"

namespace engine {

InputSystem::InputSystem() {
    Input::down_ = Input::held_ = Input::up_ = false;
    Input::backHeld_ = Input::backDown_ = false;
    Input::multiTouch_ = true;
    Input::position_ = {};
}

InputSystem::~InputSystem() {
    Input::down_ = Input::held_ = Input::up_ = false;
    Input::backHeld_ = Input::backDown_ = false;
}

void InputSystem::SetPointer(bool held, Vec2 screen) {
    rawHeld_ = held;
    rawPosition_ = screen;
}

void InputSystem::SetPointerPosition(Vec2 screen) { rawPosition_ = screen; }

void InputSystem::SetBackKey(bool held) { rawBack_ = held; }

void InputSystem::ReadInput() {
    // Taken before held_ is overwritten, since both edges compare the new state with the previous
    // one.
    const bool wasHeld = Input::held_;
    Input::down_ = rawHeld_ && !wasHeld;
    Input::up_ = !rawHeld_ && wasHeld;
    Input::held_ = rawHeld_;
    Input::position_ = rawPosition_;
    // Must come before backHeld_ is updated, or the press would not show.
    Input::backDown_ = rawBack_ && !Input::backHeld_;
    Input::backHeld_ = rawBack_;
}

}  // namespace engine
