// Test doubles: a component that records every step it gets into a shared
// journal, with one field of each kind the scene files can set.
#pragma once

#include "platform/base/Log.h"
#include "platform/objects/Engine.h"

#include <filesystem>
#include <string>
#include <vector>

namespace test {

// The steps of every Probe, in the order they ran ("A.Awake", "B.Start", ...).
std::vector<std::string>& Journal();

class Probe : public engine::Component {
public:
    // Fields a scene file can set.
    bool flag = false;
    int count = 0;
    float speed = 0.0f;
    std::string label;
    engine::Vec3 point;
    engine::Color tint;
    engine::Ref<engine::GameObject> other;
    engine::Ref<Probe> otherProbe;
    std::vector<engine::Ref<engine::GameObject>> list;
    std::vector<int> numbers;
    engine::Prefab templateRef;

    // What the callable operations received.
    int calls = 0;
    int lastInt = 0;
    float lastFloat = 0.0f;
    std::string lastString;
    engine::GameObject* lastObject = nullptr;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override { ++updates; }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

    void Ping() { ++calls; Note("Ping"); }
    // Each also notes what it got ("Target.TakeInt:5"), for runs that outlive the engine.
    void TakeInt(int v) { ++calls; lastInt = v; Note("TakeInt:" + std::to_string(v)); }
    void TakeFloat(float v) { ++calls; lastFloat = v; Note("TakeFloat:" + std::to_string(v)); }
    void TakeBool(bool v) { ++calls; Note(v ? "TakeBool:true" : "TakeBool:false"); }
    void TakeString(std::string v) { ++calls; lastString = std::move(v); Note("TakeString:" + lastString); }
    void TakeObject(engine::GameObject* o) {
        ++calls;
        lastObject = o;
        Note("TakeObject:" + (o != nullptr ? o->name() : std::string("none")));
    }

    int updates = 0;

    static void Describe(engine::ClassBuilder<Probe>& c);

private:
    void Note(const std::string& step) { Journal().push_back(gameObject()->name() + "." + step); }
};

// A second class with a method of the same name, for calls by name.
class Echo : public engine::Component {
public:
    int pings = 0;
    void Ping() { ++pings; }
    static void Describe(engine::ClassBuilder<Echo>& c) { c.Method("Ping", &Echo::Ping); }
};

// Records touch and trigger steps into the journal ("Ball.Down", "Ball.Trigger:Box").
class Toucher : public engine::Component {
public:
    void OnTouchDown() override { Note("Down"); }
    void OnTouchDrag() override { ++drags; }
    void OnTouchUp() override { Note("Up"); }
    void OnTriggerEnter2D(engine::Collider2D* other) override;
    int drags = 0;
    static void Describe(engine::ClassBuilder<Toucher>&) {}

private:
    void Note(const std::string& step) { Journal().push_back(gameObject()->name() + "." + step); }
};

void RegisterTestComponents();

// Collects log lines while alive.
class LogCapture {
public:
    LogCapture();
    std::vector<std::string> errors;
    std::vector<std::string> infos;
    bool HasError(const std::string& part) const;

private:
    engine::Log::SinkHandle sink_;
};

// An engine on the test content folder, with a data folder of the running test's own.
engine::EngineConfig TestConfig();
// Where the tests' data folders live (removed when the test program ends).
std::filesystem::path TestDataRoot();

}  // namespace test
