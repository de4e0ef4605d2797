/*
 * Each command goes through Execute, which looks up the objects it names, sets the pointer or back
 * key on the input system and then runs engine frames so that the game can react. Frames is the
 * one place where the engine advances, and waits, taps, drags and Until all go through it, so the
 * hooks and the stop flag act alike in each. Once stopped_ is set, by the quit command or by the
 * quit hook, no further frame runs and Run ends with success. A command that fails leaves its text
 * in error_ through Fail and ends the run.
 */
#include "app/script/ScriptRunner.h"

#include "app/players/AutoplaySight.h"
#include "app/script/References.h"
#include "app/script/StateDump.h"
#include "platform/base/Log.h"
#include "platform/base/Trace.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/ShownText.h"
#include "platform/input/Button.h"
#include "platform/objects/ClassInfo.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace app {

using engine::Vec2;

ScriptRunner::ScriptRunner(engine::Engine& engine, engine::InputSystem& input, RunnerHooks hooks)
    : engine_(engine), input_(input), hooks_(std::move(hooks)) {}

int ScriptRunner::Run(const std::vector<Command>& commands) {
    for (const Command& c : commands) {
        // Tested before each command, so after a quit even commands that need no frame, such as
        // set or dump, are left out. Nothing resets stopped_: another Run on the same runner would
        // return 0 at once.
        if (stopped_) break;
        if (!Execute(c)) return 2;
    }
    return 0;
}

bool ScriptRunner::Fail(const Command& c, const std::string& message) {
    // The new text is built completely before it is assigned, so callers may pass error_ itself as
    // the message, as Execute does after a failed ToScreen.
    error_ = "script line " + std::to_string(c.line) + ": " + message;
    return false;
}

bool ScriptRunner::Frames(int count) {
    // A count of zero or less runs nothing. A quit asked for during a frame lets that frame finish
    // and drops the rest; the result is still true, because quitting is no failure.
    for (int i = 0; i < count && !stopped_; ++i) {
        if (hooks_.beforeFrame) hooks_.beforeFrame();
        engine_.RunFrame();
        if (hooks_.quitRequested && hooks_.quitRequested()) stopped_ = true;
    }
    return true;
}

bool ScriptRunner::Seconds(double seconds) {
    // Part frames round up: with frames of 0.02 s, 0.05 s is 2.5 frames and runs 3. The 1e-6
    // absorbs division error, so that 0.1 s, coming out a hair above 5, does not become 6.
    const double frames = std::ceil(seconds / engine_.config().frameSeconds - 1e-6);
    return Frames(static_cast<int>(std::max(0.0, frames)));
}

bool ScriptRunner::ToScreen(const Point& p, Vec2& screen) {
    Vec2 world{p.x, p.y};
    // A reference wins over the coordinates and is looked up when the command runs, so it gives
    // the object's place at that moment. On failure error_ holds only the reason; the caller adds
    // the script line through Fail.
    if (!p.ref.empty()) {
        const Resolved r = ResolveReference(p.ref);
        if (r.object == nullptr) {
            error_ = r.error;
            return false;
        }
        world = engine::Canvas::WorldPointOf(*r.object).xy();
    }
    screen = engine::Camera::WorldToScreen(world);
    return true;
}

void ScriptRunner::PointerDown(Vec2 screen) { input_.SetPointer(true, engine::Screen::Clamp(screen)); }

void ScriptRunner::PointerAt(Vec2 screen) { input_.SetPointerPosition(engine::Screen::Clamp(screen)); }

bool ScriptRunner::Execute(const Command& c) {
    using K = Command::Kind;
    Vec2 a, b;
    switch (c.kind) {
        case K::Wait:
            return Seconds(c.seconds);
        case K::Frames:
            return Frames(c.frames);
        case K::Down:
            if (!ToScreen(c.from, a)) return Fail(c, error_);
            PointerDown(a);
            return Frames(1);
        case K::Move:
            if (!ToScreen(c.from, a)) return Fail(c, error_);
            PointerAt(a);
            return Frames(1);
        case K::Up:
            // The finger lifts wherever the last down or move left it.
            input_.SetPointer(false, input_.pointerPosition());
            return Frames(1);
        case K::Tap:
            if (!ToScreen(c.from, a)) return Fail(c, error_);
            PointerDown(a);
            // The press needs a frame of its own: if the release were set straight away, the
            // engine would run with the pointer already up.
            Frames(1);
            // Clamped like the press in PointerDown, since a itself may lie off the screen;
            // otherwise press and release could be at different points.
            input_.SetPointer(false, engine::Screen::Clamp(a));
            return Frames(1);
        case K::Drag: {
            // Both ends are resolved before the finger goes down, so a bad end fails without a
            // press. The end is fixed here: an object that moves during the drag is not followed.
            if (!ToScreen(c.from, a) || !ToScreen(c.to, b)) return Fail(c, error_);
            PointerDown(a);
            Frames(1);
            // With frames of 0.02 s, a drag of 0.5 s takes 25 steps. At least one step keeps the
            // division below valid and brings even a drag of 0 s to its end.
            const int steps = std::max(1, static_cast<int>(std::lround(c.seconds / engine_.config().frameSeconds)));
            for (int i = 1; i <= steps && !stopped_; ++i) {
                // Runs from 1/steps up to 1: four steps give 0.25, 0.5, 0.75 and 1, so the last
                // one lands on the end point.
                const float k = static_cast<float>(i) / static_cast<float>(steps);
                // The finger's path, held to the edge where it runs past it.
                PointerAt({a.x + (b.x - a.x) * k, a.y + (b.y - a.y) * k});
                Frames(1);
            }
            // The finger is still down here; a later up command lifts it.
            return true;
        }
        case K::Hold:
            // Leaves the pointer alone, so a finger that is already down stays down for the whole
            // time.
            return Seconds(c.seconds);
        case K::Back:
            input_.SetBackKey(true);
            Frames(1);
            // The release gets no frame here; the engine meets it in the next frame that some
            // later command runs.
            input_.SetBackKey(false);
            return true;
        case K::Click:
            return Click(c);
        case K::Press:
            return Press(c);
        case K::Set:
            // Any name but "ads" sets the online state, and any value but "fill" or "online"
            // counts as false. Without the matching hook the command does nothing and still
            // succeeds.
            if (c.name == "ads") {
                if (hooks_.setAdsFill) hooks_.setAdsFill(c.value == "fill");
            } else if (hooks_.setOnline) {
                hooks_.setOnline(c.value == "online");
            }
            return true;
        case K::Dump: {
            const Resolved r = ResolveReference(c.name);
            if (r.object == nullptr) return Fail(c, r.error);
            nlohmann::json fields = DumpObject(*r.object);
            fields["ref"] = c.name;
            engine::Trace::Emit("dump", std::move(fields));
            return true;
        }
        case K::Screenshot:
            // A headless run draws nothing: its screenshots are skipped
            // (an information line in the trace), so one script serves both.
            if (!hooks_.screenshot) {
                engine::Log::Info("screenshot " + c.name + " skipped: a headless run draws nothing");
            } else {
                hooks_.screenshot(c.name);
            }
            return true;
        case K::Quit:
            stopped_ = true;
            return true;
        case K::Until:
            return Until(c);
    }
    return true;
}

bool ScriptRunner::Click(const Command& c) {
    const Resolved r = ResolveReference(c.name);
    if (r.object == nullptr) return Fail(c, r.error);
    const auto* button = r.object->GetComponent<engine::Button>();
    // An object without a button is an error in the script, while a button that is merely hidden
    // or disabled is not.
    if (button == nullptr) return Fail(c, engine::ShownText(c.name) + " has no button");
    // A button that cannot be seen or cannot click is not tapped at all (a
    // finger there would land on whatever lies behind it); the two frames of
    // a tap still run.
    if (!button->isActiveAndEnabled() || !button->interactable) return Frames(2);
    // A finger on the middle of the button: whatever takes the touch there decides.
    const Vec2 screen = engine::Camera::CanvasToScreen(button->touchRect().center);
    // The point comes from canvas coordinates, not from world ones as in ToScreen, and is passed
    // on without clamping.
    input_.SetPointer(true, screen);
    Frames(1);
    input_.SetPointer(false, screen);
    return Frames(1);
}

namespace {

// Whether a finger on the object would take it, as a child sees it: an
// interface button shown, interactable and in front where it is; anything
// else by its collider, switched on, on the screen and with nothing in front.
bool TakesATouch(const engine::GameObject& object) {
    // A button settles the answer alone, even when the object also has a collider.
    if (const auto* button = object.GetComponent<engine::Button>()) return sight::ButtonReady(button);
    return sight::InReach(&object);
}

}  // namespace

bool ScriptRunner::Until(const Command& c) {
    // Ready once it takes a touch and has stood still over a frame (a tool
    // that has come to rest, not one still flying in).
    const double frames = std::ceil(c.seconds / engine_.config().frameSeconds - 1e-6);
    const int most = static_cast<int>(std::max(0.0, frames));
    std::string lastError;
    bool readyBefore = false;
    engine::Vec3 before;
    // One more check than frames, so the state after the last frame still counts: with most at 3
    // there are four checks and three frames. Success needs two checks in a row, so a limit of 0 s
    // cannot succeed.
    for (int i = 0; i <= most && !stopped_; ++i) {
        // Looked up afresh on each pass, so an object that appears later is found; a failed lookup
        // only matters once the time is up.
        const Resolved r = ResolveReference(c.name);
        lastError = r.error;
        const bool ready = r.object != nullptr && TakesATouch(*r.object);
        const engine::Vec3 at = ready ? engine::Canvas::WorldPointOf(*r.object) : engine::Vec3{};
        // Compares x and y exactly and ignores depth. The zero position stored for an object that
        // was not ready is never compared, because readyBefore is false then.
        if (ready && readyBefore && at.x == before.x && at.y == before.y) return true;
        readyBefore = ready;
        before = at;
        if (i < most) Frames(1);
    }
    if (stopped_) return true;
    std::ostringstream seconds;
    seconds << c.seconds;
    std::string message = engine::ShownText(c.name) + " would take no touch within " + seconds.str() + " s";
    if (!lastError.empty()) message += " (" + lastError + ")";
    return Fail(c, message);
}

bool ScriptRunner::Press(const Command& c) {
    // Splits at the first dot: "SettingsPanel.CloseSettings" gives the class SettingsPanel and the
    // method CloseSettings. The method is then called directly on the first component of that
    // class, with no pointer and no frame, so a later command has to advance time.
    const std::size_t dot = c.name.find('.');
    const std::string className = c.name.substr(0, dot);
    const std::string method = c.name.substr(dot + 1);
    engine::Component* component = FirstComponentOf(className);
    if (component == nullptr) return Fail(c, "no component of class " + engine::ShownText(className));
    const engine::MethodInfo* info = component->classInfo().FindMethod(method);
    if (info == nullptr) return Fail(c, className + " has no operation " + engine::ShownText(method));
    using A = PressArg::Kind;
    engine::Arg arg;
    switch (c.arg.kind) {
        case A::None: break;
        case A::Int: arg = c.arg.i; break;
        case A::Float: arg = c.arg.f; break;
        case A::Bool: arg = c.arg.b; break;
        case A::String: arg = c.arg.text; break;
        case A::Object: {
            const Resolved r = ResolveReference(c.arg.text);
            if (r.object == nullptr) return Fail(c, r.error);
            arg = r.object;
            break;
        }
    }
    // A false result is reported as an argument of the wrong kind, naming the kind the method
    // takes and the kind the script gave.
    if (!info->invoke(*component, arg)) {
        return Fail(c, className + "." + method + " takes " + engine::ArgKindName(info->argKind) + ", not " +
                           engine::ArgKindName(engine::KindOf(arg)));
    }
    return true;
}

}  // namespace app
