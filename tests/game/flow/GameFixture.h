// A run of the real game content in a test: the game's scenes and sound
// registry, a data folder of the test's own (kept across relaunches within
// the test), the trace collected in memory, and a finger and a back key.
#pragma once

#include "platform/base/Log.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace test {

class GameTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the game again (a new process: static state back to its start
    // values, the stored data kept) in the main menu, or in another scene
    // after the main menu has set up the registries.
    void Launch(int scene = 0);
    // Stores the first run's answers (the privacy panel, consent), so every
    // later Launch opens as a later run would, straight on the menu.
    void AnswerTheFirstRun();
    void Frames(int count);
    void Seconds(double seconds);
    // Runs frames until `seen` holds (what the child would see), for at most
    // `most` seconds of game time; false when it never came.
    bool Until(const std::function<bool()>& seen, double most = 60.0);
    // A finger tap on the button of that object, wherever it is; a tap that
    // something in front takes, or on a dead button, does nothing.
    void Click(const std::string& name);
    // The back key held for one frame.
    void Back();
    // One finger put down at the first point and slid through the others in
    // straight lines, one step a frame, `secondsPerLeg` each (canvas units);
    // lifted at the end when `lift` is set.
    void Slide(const std::vector<engine::Vec2>& canvasPoints, double secondsPerLeg = 0.3, bool lift = true);
    // A grown-up answers the first run's questions by touch: the privacy
    // note's OK, the gate, then one of the consent question's two answers.
    void AnswerTheFirstRunQuestions(bool personalised = true);
    // The grown-ups' gate's task as the trace shows it last ("open" or "fail"); empty when none.
    std::string GateTaskInTrace() const;
    // Taps the gate's digit keys, one after the other.
    void TypeOnGate(const std::string& digits);
    // A grown-up's answer to the gate: the task read from the trace, typed on its keypad.
    void PassGrownUpsGate();
    engine::GameObject* Object(const std::string& name) const;
    // The real seconds the scene's fader darkens for before a direct scene change.
    double FadeSeconds() const;
    bool Active(const std::string& name) const;

    // Trace events of a kind, in order.
    std::vector<nlohmann::json> Of(const std::string& kind) const;
    // Analytics events as "Name/Key/Value".
    std::vector<std::string> Analytics() const;
    // Log lines (text), info and error.
    std::vector<std::string> Logs() const;
    bool Logged(const std::string& text) const;
    // Names of the sounds started ("audio" play events).
    std::vector<std::string> SoundsPlayed() const;
    void ClearTrace() { trace_.clear(); }
    const std::vector<nlohmann::json>& trace() const { return trace_; }

    // Whether the registry's entry is sounding now.
    bool Playing(const std::string& soundName) const;

    std::unique_ptr<engine::Engine> engine;
    engine::InputSystem* input = nullptr;

private:
    std::vector<nlohmann::json> trace_;
    engine::Log::SinkHandle logSink_;
};

// Static game state back to its start values, as in a new process.
void ResetGameState();

}  // namespace test
