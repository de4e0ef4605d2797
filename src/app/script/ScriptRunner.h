// ScriptRunner: plays a parsed script into the engine as a finger, a back
// key and a tester would. Each command that advances time runs whole frames.
#pragma once

#include "app/script/Script.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"

#include <functional>
#include <string>

namespace app {

// What the runner asks of the rest of the program.
struct RunnerHooks {
    std::function<void(bool online)> setOnline;
    std::function<void(bool fill)> setAdsFill;
    std::function<bool(const std::string& file)> screenshot;  // false: could not
    std::function<bool()> quitRequested;                     // the game asked to quit (or the run must end)
    std::function<void()> beforeFrame;                       // just before each frame (the autoplay's finger)
};

class ScriptRunner {
public:
    ScriptRunner(engine::Engine& engine, engine::InputSystem& input, RunnerHooks hooks);

    // Runs every command. 0 when the script ran to its end or quit; 2 (with
    // `error` naming the line) when a line could not be carried out.
    int Run(const std::vector<Command>& commands);
    const std::string& error() const { return error_; }

private:
    bool Execute(const Command& c);
    bool Frames(int count);
    bool Seconds(double seconds);
    bool ToScreen(const Point& p, engine::Vec2& screen);
    // The pointer goes down at, or moves to, SCREEN held to the screen's edge.
    void PointerDown(engine::Vec2 screen);
    void PointerAt(engine::Vec2 screen);
    bool Fail(const Command& c, const std::string& message);
    bool Click(const Command& c);
    bool Press(const Command& c);
    bool Until(const Command& c);

    engine::Engine& engine_;
    engine::InputSystem& input_;
    RunnerHooks hooks_;
    std::string error_;
    bool stopped_ = false;
};

}  // namespace app
