/*
 * Runs the game engine frame by frame inside a gtest fixture, feeds it simulated touches and
 * answers test questions from what was recorded. SetUp attaches a trace listener and a log sink
 * that both append to trace_, and the query helpers filter that one vector. Launch has to come
 * before anything that uses the engine or the input pointer, since it creates the one and looks up
 * the other. Input helpers set a pointer or key state and then run a frame so the game sees it.
 */
#include "game/flow/GameFixture.h"

#include "app/GameComponents.h"
#include "game/audio/SettingsPanel.h"
#include "game/audio/SoundRegistry.h"
#include "game/flow/GameManager.h"
#include "game/flow/LoadingScene.h"
#include "game/flow/ScreenFader.h"
#include "game/menus/RateUsPopUp.h"
#include "game/services/AdsManager.h"
#include "game/services/ConsentAndPrivacy.h"
#include "game/services/GateWords.h"
#include "game/services/GrownUpsGate.h"
#include "game/stages/paint/PaintManager.h"
#include "platform/base/Trace.h"
#include "platform/device/Device.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Button.h"
#include "platform/sound/AudioListener.h"
#include "platform/store/Prefs.h"
#include "platform/time/Time.h"
#include "support/GateReader.h"
#include "support/Probe.h"

#include <algorithm>
#include <map>
#include <sstream>

namespace test {
namespace {

// The digits of a task in one of the gate's other languages, read by
// turning its words back into numbers ("Tippen Sie drei mal sieben, dann
// ..." -> "21..."); empty when the words are none of them.
std::string AnswerInAnyLanguage(const std::string& task) {
    for (const char* code : {"de", "fr", "es", "pt", "it"}) {
        const GateWords& words = GateWords::For(code);
        // A prefix test: rfind from position 0 can match only at the start of the task.
        if (task.rfind(words.tap, 0) != 0) continue;
        std::map<std::string, int> numbers;
        std::map<std::string, int> factors;
        for (int n = 10; n <= 99; ++n) numbers[words.Number(n)] = n;
        for (int f = 3; f <= 9; ++f) factors[words.Factor(f)] = f;
        std::string rest = task.substr(words.tap.size());
        // Both separators become "|", so the rest splits into single pieces. The joining word goes
        // first, so that a comma inside it is not cut out beforehand.
        for (std::size_t at; (at = rest.find(words.then)) != std::string::npos;) rest.replace(at, words.then.size(), "|");
        for (std::size_t at; (at = rest.find(", ")) != std::string::npos;) rest.replace(at, 2, "|");
        std::string answer;
        std::stringstream pieces(rest);
        for (std::string piece; std::getline(pieces, piece, '|');) {
            const std::size_t times = piece.find(words.times);
            // A piece with the times word is a product of two factors from 3 to 9: "drei mal
            // sieben" gives 3 * 7 and adds "21". Other pieces must be a number word from 10 to 99.
            if (times != std::string::npos) {
                const auto a = factors.find(piece.substr(0, times));
                const auto b = factors.find(piece.substr(times + words.times.size()));
                if (a == factors.end() || b == factors.end()) return {};
                answer += std::to_string(a->second * b->second);
            } else if (const auto n = numbers.find(piece); n != numbers.end()) {
                answer += std::to_string(n->second);
            } else {
                return {};
            }
        }
        return answer;
    }
    return {};
}

}  // namespace

// Clears the instance pointers without deleting what they point to. Launch and TearDown destroy
// the engine first, so its objects are gone before their static state is reset.
void ResetGameState() {
    GameManager::ResetState();
    SoundRegistry::instance = nullptr;
    SettingsPanel::inputBlocked = false;
    LoadingScene::targetScene = 0;
    PaintManager::chosenColorIndex = 0;
    RateUsPopUp::instance = nullptr;
    RateUsPopUp::startsUntilAsk = 2;
    GrownUpsGate::instance = nullptr;
    ConsentAndPrivacy::Unsettle();
    PaintManager::chosenColorIndex = 0;
    engine::AudioListener::SetVolume(1.0f);
}

void GameTest::SetUp() {
    game::RegisterGameComponents();
    engine::Screen::SetSize(1920, 1080);
    engine::Trace::SetListener([this](const nlohmann::json& line) { trace_.push_back(line); });
    // Log lines join the trace, in order with everything else.
    logSink_ = engine::Log::AddSink([this](engine::Log::Level level, std::string_view text) {
        trace_.push_back({{"kind", "log"},
                          {"level", level == engine::Log::Level::Error ? "error" : "info"},
                          {"text", std::string(text)}});
    });
}

// The engine goes while the listener is still attached, so lines it traces on the way out still
// have a live trace_ to land in. The listener captures this fixture and must be detached before
// the fixture dies.
void GameTest::TearDown() {
    engine.reset();
    engine::Trace::SetListener({});
    logSink_ = {};
    ResetGameState();
}

// The old engine is destroyed before the statics are reset and a new one is built. Scene 0 is
// loaded even when another scene is wanted. The trace is not cleared, so lines from an earlier run
// stay until ClearTrace. A failed ASSERT leaves only this function, and the caller carries on.
void GameTest::Launch(int scene) {
    engine.reset();
    ResetGameState();
    engine::EngineConfig config = TestConfig();
    config.contentDir = GAME_CONTENT_DIR;
    engine = std::make_unique<engine::Engine>(config);
    engine::Device::SetOnline(true);
    input = engine->FindSystem<engine::InputSystem>();
    ASSERT_TRUE(engine->LoadBuild());
    ASSERT_TRUE(engine->LoadSceneNow(0));
    if (scene != 0) {
        ASSERT_TRUE(engine->LoadSceneNow(scene));
    }
}

// The run started here loaded its menu before the two values were stored, so a test calls Launch
// again to get a run that opens with them.
void GameTest::AnswerTheFirstRun() {
    Launch();
    engine::Prefs::SetInt("AdsPopUp", 1);
    engine::Prefs::SetInt("ConsentSet", 1);
}

void GameTest::AnswerTheFirstRunQuestions(bool personalised) {
    Click("OkButton");
    PassGrownUpsGate();
    Click(personalised ? "PersonalisedAdsButton" : "NonPersonalisedAdsButton");
}

void GameTest::Frames(int count) { engine->RunFrames(count); }

void GameTest::Seconds(double seconds) { engine->RunSeconds(seconds); }

// The condition is checked before the clock, so one that comes true on the last frame still
// counts. With a limit of 0 it is checked once and no frame runs.
bool GameTest::Until(const std::function<bool()>& seen, double most) {
    const double end = engine::Time::time() + most;
    while (!seen()) {
        if (engine::Time::time() >= end) return false;
        Frames(1);
    }
    return true;
}

// Returns the first match in the engine's order, inactive objects included, and skips those
// already marked for destruction. The engine keeps ownership, so the pointer must not be kept
// across a Launch.
engine::GameObject* GameTest::Object(const std::string& name) const {
    for (const auto& o : engine->objects()) {
        if (!o->destroyRequested() && o->name() == name) return o.get();
    }
    return nullptr;
}

double GameTest::FadeSeconds() const {
    EXPECT_NE(ScreenFader::instance, nullptr) << "the scene has a fader";
    return ScreenFader::instance != nullptr ? static_cast<double>(ScreenFader::instance->FadingSpeed) : 0.0;
}

bool GameTest::Active(const std::string& name) const {
    const engine::GameObject* o = Object(name);
    return o != nullptr && o->activeInHierarchy();
}

// Press and release each get their own frame; without the first one the release would overwrite
// the press before the game saw it. The tap goes to a screen position, not to the button object
// itself.
void GameTest::Click(const std::string& name) {
    engine::GameObject* o = Object(name);
    ASSERT_NE(o, nullptr) << name;
    const auto* button = o->GetComponent<engine::Button>();
    ASSERT_NE(button, nullptr) << name;
    const engine::Vec2 at = engine::Camera::CanvasToScreen(button->touchRect().center);
    input->SetPointer(true, at);
    Frames(1);
    input->SetPointer(false, at);
    Frames(1);
}

void GameTest::Back() {
    input->SetBackKey(true);
    Frames(1);
    input->SetBackKey(false);
    Frames(1);
}

void GameTest::Slide(const std::vector<engine::Vec2>& canvasPoints, double secondsPerLeg, bool lift) {
    ASSERT_FALSE(canvasPoints.empty());
    input->SetPointer(true, engine::Camera::CanvasToScreen(canvasPoints[0]));
    Frames(1);
    // Adding 0.5 rounds to the nearest whole frame: 0.3 s at 0.02 s a frame gives 15 steps. A leg
    // takes at least one step, which also keeps the division below from being by zero.
    const int steps = std::max(1, static_cast<int>(secondsPerLeg / engine->config().frameSeconds + 0.5));
    for (std::size_t leg = 1; leg < canvasPoints.size(); ++leg) {
        const engine::Vec2 from = canvasPoints[leg - 1], to = canvasPoints[leg];
        // Starts at 1 because the leg's first point was already sent, and ends with t at exactly
        // 1, on the next point.
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            input->SetPointer(true, engine::Camera::CanvasToScreen(from + (to - from) * t));
            Frames(1);
        }
    }
    // Without the lift the pointer stays down, so a later Slide or SetPointer carries on the same
    // touch.
    if (!lift) return;
    input->SetPointer(false, engine::Camera::CanvasToScreen(canvasPoints.back()));
    Frames(1);
}

// Searches from the newest line back and passes over gate events that carry no task.
std::string GameTest::GateTaskInTrace() const {
    for (auto it = trace_.rbegin(); it != trace_.rend(); ++it) {
        if ((*it)["kind"] == "gate" && it->contains("task")) return (*it)["task"].get<std::string>();
    }
    return {};
}

void GameTest::TypeOnGate(const std::string& digits) {
    for (const char digit : digits) Click(std::string("GateKey") + digit);
}

void GameTest::PassGrownUpsGate() {
    ASSERT_TRUE(Active("GatePanel")) << "the gate is not up";
    // Digits a stray tap typed: finish them off, and the gate deals a new task.
    const engine::GameObject* entry = Object("GateEntry");
    ASSERT_NE(entry, nullptr);
    const std::string shown = entry->GetComponent<engine::Text>()->text;
    if (shown.find_first_of("0123456789") != std::string::npos) {
        // The entry shows a dash for each of its six places still open. With "12----" there are 4
        // dashes, so typed is 2 and four zeros fill it up.
        const std::size_t typed = 6 - static_cast<std::size_t>(std::count(shown.begin(), shown.end(), '-'));
        TypeOnGate(std::string(6 - typed, '0'));
    }
    // Read only after the leftover entry is filled, because the task on show before that has been
    // replaced.
    const std::string task = GateTaskInTrace();
    const std::string english = AnswerGateTask(task);
    // The English reader comes first; the other languages are tried only when it returns nothing.
    const std::string answer = english.empty() ? AnswerInAnyLanguage(task) : english;
    ASSERT_EQ(answer.size(), 6u) << "cannot read the gate's task: \"" << task << "\"";
    TypeOnGate(answer);
}

// Returns copies, so the result stays valid after ClearTrace or further frames.
std::vector<nlohmann::json> GameTest::Of(const std::string& kind) const {
    std::vector<nlohmann::json> out;
    for (const auto& line : trace_) {
        if (line["kind"] == kind) out.push_back(line);
    }
    return out;
}

std::vector<std::string> GameTest::Analytics() const {
    std::vector<std::string> out;
    for (const auto& e : Of("analytics")) {
        out.push_back(e["name"].get<std::string>() + "/" + e["key"].get<std::string>() + "/" +
                      e["value"].get<std::string>());
    }
    return out;
}

std::vector<std::string> GameTest::Logs() const {
    std::vector<std::string> out;
    for (const auto& e : Of("log")) out.push_back(e["text"].get<std::string>());
    return out;
}

// Compares whole lines: "2" does not match a line such as "12".
bool GameTest::Logged(const std::string& text) const {
    for (const auto& line : Logs()) {
        if (line == text) return true;
    }
    return false;
}

// A sound started twice is listed twice, in the order of the starts.
std::vector<std::string> GameTest::SoundsPlayed() const {
    std::vector<std::string> out;
    for (const auto& e : Of("audio")) {
        if (e["op"] == "play") out.push_back(e["name"].get<std::string>());
    }
    return out;
}

// Needs a launched scene that has set the registry instance. The first entry with the name
// decides, and a name the registry lacks gives false, just like a silent sound.
bool GameTest::Playing(const std::string& soundName) const {
    for (const Sound& s : SoundRegistry::instance->sounds) {
        if (s.name == soundName) return s.source && s.source->isPlaying();
    }
    return false;
}

}  // namespace test
