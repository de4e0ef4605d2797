// Mouse, touch and key events reaching the input system through the SDL
// backend, in pixels of the drawing area.
#include "platform/drawing/Screen.h"
#include "platform/input/Input.h"
#include "platform/sdl/ShotReader.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

// A 1000 x 360 output (wider than 21:9) holds an 840 x 360 area with 80 px
// bars left and right.
constexpr int kOutputWidth = 1000;
// At this height 21:9 gives 360 * 21 / 9 = 840 columns, leaving (1000 - 840) / 2 = 80 on each
// side. There are no bars above or below, so y values pass through unshifted.
constexpr int kOutputHeight = 360;

// Takes whole-output pixels, bars included, so x = 180 is expected back as 180 - 80 = 100. Passing
// SDL_TOUCH_MOUSEID as which marks the event as a mouse copy SDL made from a touch.
SDL_Event MouseButton(bool down, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.which = which;
    e.button.x = x;
    e.button.y = y;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.which = which;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// Unlike the mouse helpers, nx and ny are fractions of the whole output: 0.25 across is 250 px,
// expected as 250 - 80 = 170, and 0.97 is 970 px, past the area's right edge at 920.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float nx, float ny) {
    SDL_Event e{};
    e.type = type;
    // Every finger shares one touch device, so the finger id alone tells them apart.
    e.tfinger.touchId = 1;
    e.tfinger.fingerId = finger;
    e.tfinger.x = nx;
    e.tfinger.y = ny;
    return e;
}

// Carries only a scancode and no key symbol, so a backend that looked at the symbol instead would
// fail the back key cases.
SDL_Event Key(bool down, SDL_Scancode code) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.scancode = code;
    return e;
}

SDL_Event Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    return e;
}

// The events go in as one batch before a single read, so the expectations describe the state after
// the last event, not the steps between.
struct InputCase {
    const char* name;
    std::vector<SDL_Event> events;
    bool held;
    // In area pixels; {0, 0} also stands for a pointer that no event has moved.
    engine::Vec2 position;
    bool back = false;
    bool keepsRunning = true;
};

// GoogleTest finds this by argument lookup and shows the case name on failure instead of raw
// bytes.
void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

const std::vector<InputCase>& Cases() {
    // Expected x values are output x minus 80, then limited to the area during a drag: 990 becomes
    // 910 and is held at 839, the last column. A press at 40 becomes -40 and is dropped, not
    // clamped.
    static const std::vector<InputCase> cases = {
        {"mouse_down_in_area_pixels", {MouseButton(true, 180, 50)}, true, {100.0f, 50.0f}},
        {"mouse_drag_then_release",
         {MouseButton(true, 180, 50), MouseMotion(280, 60), MouseButton(false, 300, 70)},
         false,
         {220.0f, 70.0f}},
        {"right_button_is_not_the_pointer", {MouseMotion(100, 10), MouseButton(true, 180, 50, SDL_BUTTON_RIGHT)}, false,
         {20.0f, 10.0f}},
        {"mouse_copies_of_touches_are_skipped",
         {MouseButton(true, 180, 50, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), MouseMotion(300, 50, SDL_TOUCH_MOUSEID)},
         false,
         {0.0f, 0.0f}},
        {"first_finger_is_the_pointer", {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f)}, true, {420.0f, 180.0f}},
        {"second_finger_is_ignored",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f),
          Finger(SDL_FINGERMOTION, 8, 0.2f, 0.2f), Finger(SDL_FINGERUP, 8, 0.2f, 0.2f)},
         true,
         {420.0f, 180.0f}},
        // The first finger lifting ends the press, though a second one stays down; that one moves nothing.
        {"the_second_finger_staying_after_the_first_lifts_moves_nothing",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f), Finger(SDL_FINGERUP, 7, 0.25f, 0.5f),
          Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f)},
         false,
         {170.0f, 180.0f}},
        // The mouse and a finger on one screen: whichever went down first keeps the pointer.
        {"a_finger_beside_the_dragging_mouse_is_ignored",
         {MouseButton(true, 180, 50), Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.9f, 0.9f),
          Finger(SDL_FINGERUP, 7, 0.9f, 0.9f)},
         true,
         {100.0f, 50.0f}},
        {"the_mouse_beside_a_dragging_finger_is_ignored",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), MouseMotion(300, 70), MouseButton(true, 300, 70), MouseButton(false, 300, 70)},
         true,
         {420.0f, 180.0f}},
        {"finger_moves_and_lifts",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERMOTION, 7, 0.25f, 0.5f),
          Finger(SDL_FINGERUP, 7, 0.25f, 0.25f)},
         false,
         {170.0f, 90.0f}},
        {"after_the_first_finger_lifts_a_new_one_counts",
         {Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f), Finger(SDL_FINGERUP, 7, 0.5f, 0.5f),
          Finger(SDL_FINGERDOWN, 8, 0.25f, 0.5f)},
         true,
         {170.0f, 180.0f}},
        // The bars beyond 21:9 hold nothing of the game: a press there reaches nothing.
        {"mouse_down_on_a_bar_reaches_nothing", {MouseButton(true, 40, 50)}, false, {0.0f, 0.0f}},
        {"finger_down_on_a_bar_reaches_nothing", {Finger(SDL_FINGERDOWN, 7, 0.97f, 0.5f)}, false, {0.0f, 0.0f}},
        {"a_drag_onto_a_bar_stops_at_the_edge", {MouseButton(true, 180, 50), MouseMotion(990, 60)}, true, {839.0f, 60.0f}},
        {"escape_is_the_back_key", {Key(true, SDL_SCANCODE_ESCAPE)}, false, {}, true},
        {"android_back_is_the_back_key", {Key(true, SDL_SCANCODE_AC_BACK)}, false, {}, true},
        // Pressed and released between two frames: it still counts for one frame.
        {"back_key_tapped_between_frames", {Key(true, SDL_SCANCODE_ESCAPE), Key(false, SDL_SCANCODE_ESCAPE)}, false, {}, true},
        {"closing_the_window_stops_the_game", {Quit()}, false, {}, false, false},
    };
    return cases;
}

class InputEventTest : public ::testing::TestWithParam<InputCase> {};

// Each case gets its own backend and input system, so a press held at the end of one cannot leak
// into the next through them. The order matters: drain, push, pump, read, then check.
TEST_P(InputEventTest, ReachesTheInputSystem) {
    const InputCase& c = GetParam();
    engine::SdlBackend backend(test::OffscreenOptions(kOutputWidth, kOutputHeight));
    ASSERT_TRUE(backend.ok());
    engine::InputSystem input;
    ASSERT_TRUE(backend.PumpEvents(input));  // drains what SDL queued at start
    // The loop copies each event because SDL_PushEvent takes a non-const pointer. It returns 1
    // only when the event was queued; 0 means filtered out and a negative value an error.
    for (SDL_Event e : c.events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();

    // False is expected only after a quit event. A mismatch does not end the test, so the input
    // state below is still checked.
    EXPECT_EQ(backend.PumpEvents(input), c.keepsRunning);
    // Must follow the pump: it turns what was pumped into the state of this frame, which the
    // checks below look at.
    input.ReadInput();
    EXPECT_EQ(input.pointerHeld(), c.held);
    EXPECT_FLOAT_EQ(input.pointerPosition().x, c.position.x);
    EXPECT_FLOAT_EQ(input.pointerPosition().y, c.position.y);
    // Read through the static interface, not the local object, so this also checks that ReadInput
    // publishes the key there.
    EXPECT_EQ(engine::Input::GetBackKey(), c.back);
    // The game sees the area's size, 840, and not the 1000 of the output, whatever events came in.
    EXPECT_EQ(engine::Screen::width(), 840);
    EXPECT_EQ(engine::Screen::height(), 360);
}

// The case name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Events, InputEventTest, ::testing::ValuesIn(Cases()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
