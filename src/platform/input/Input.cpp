#include "platform/input/Input.h"

#include "platform/input/BackKey.h"

namespace engine {

InputSystem::InputSystem() {
    BackKey::Clear();
    Input::down_ = Input::held_ = Input::up_ = Input::cancelled_ = false;
    Input::backHeld_ = Input::backDown_ = false;
    Input::multiTouch_ = true;
    Input::position_ = {};
}

InputSystem::~InputSystem() {
    Input::down_ = Input::held_ = Input::up_ = Input::cancelled_ = false;
    Input::backHeld_ = Input::backDown_ = false;
}

void InputSystem::SetPointer(bool held, Vec2 screen) {
    if (held && !rawHeld_) pressLatched_ = true;  // a tap quicker than a frame still counts
    rawHeld_ = held;
    rawPosition_ = screen;
}

void InputSystem::SetPointerPosition(Vec2 screen) { rawPosition_ = screen; }

void InputSystem::SetBackKey(bool held) {
    if (held && !rawBack_) backLatched_ = true;
    rawBack_ = held;
}

void InputSystem::ReadInput() {
    // A press and release between two frames: held for this frame, released the next.
    bool held = rawHeld_ || pressLatched_;
    bool hidden = false;  // a finger down that the game is not to see
    // While the scene leaves, a finger down stays unseen until it is lifted,
    // also after the change.
    if (leaving_ && rawHeld_) swallowed_ = true;
    if (swallowed_ || leaving_) {
        // A finger the game never saw stays unseen until it is lifted.
        if (!rawHeld_) swallowed_ = false;
        hidden = held;
        held = false;
    }
    Vec2 position = rawPosition_;
    if (filter_ != nullptr) filter_->Filter(held, position);
    // The filter's own finger (an assisted step) is hidden the same way.
    filterHeld_ = held;
    if (leaving_ && held) filterSwallowed_ = true;
    if (filterSwallowed_) {
        if (!held) filterSwallowed_ = false;
        hidden = hidden || held;
        held = false;
    }
    bool back = rawBack_ || backLatched_;
    if (backSwallowed_) {
        if (!rawBack_) backSwallowed_ = false;
        back = false;
    }
    pressLatched_ = backLatched_ = false;
    const bool wasHeld = Input::held_;
    Input::down_ = held && !wasHeld;
    Input::up_ = !held && wasHeld;
    Input::cancelled_ = Input::up_ && hidden;
    Input::held_ = held;
    Input::position_ = position;
    Input::backDown_ = back && !Input::backHeld_;
    Input::backHeld_ = back;
    // A press closes what is open in front, and the game does not see it.
    if (Input::backDown_ && BackKey::CloseFrontMost()) {
        Input::backDown_ = false;
        Input::backHeld_ = false;
        if (rawBack_) backSwallowed_ = true;
    }
}

void InputSystem::ReleaseUntilSceneChange() { leaving_ = true; }

void InputSystem::SceneChanged() {
    // Rejected: releasing the held finger here, into the scene that comes
    // in. That scene never saw it go down, and a scene that slept would
    // wake to a release of something it no longer holds; the release
    // belongs to the scene that is leaving (ReleaseUntilSceneChange).
    leaving_ = false;
    if (rawHeld_) swallowed_ = true;
    if (filterHeld_) filterSwallowed_ = true;
    pressLatched_ = false;
    Input::down_ = Input::held_ = Input::up_ = Input::cancelled_ = false;
}

void InputSystem::Suppress() {
    // A finger the game saw held is lifted, as far as the game knows; the
    // rest stays hidden until it is really lifted, so it never arrives as a
    // press or a release the game did not see begin.
    const bool gameSawHeld = (Input::held_ && !Input::down_) || Input::up_;
    Input::down_ = false;
    Input::held_ = false;
    Input::up_ = gameSawHeld;
    if (rawHeld_) swallowed_ = true;
    Input::backDown_ = false;
    Input::backHeld_ = false;
    if (rawBack_) backSwallowed_ = true;
}

}  // namespace engine
