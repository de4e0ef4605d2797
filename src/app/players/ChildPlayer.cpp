#include "app/players/ChildPlayer.h"

#include "game/audio/SettingsPanel.h"
#include "platform/base/Trace.h"
#include "platform/drawing/Screen.h"
#include "platform/input/Button.h"
#include "platform/input/Collider2D.h"
#include "platform/input/TouchSystem.h"
#include "platform/objects/Engine.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace app {
namespace {

using engine::Vec2;

// What a child may touch but the test leaves alone: the settings panel and
// the grown-ups' gate hold the game for an adult (the menu's grown-ups',
// privacy and rate buttons and the rate-us card's rate button open the gate:
// left open when the child's time is up, it would hold the game for a
// grown-up the autoplay never is), Yes ends it.
constexpr std::array<std::string_view, 8> kLeftAlone = {"SettingsButton", "HomeButton",    "YesButton",
                                                        "GateButton",     "GrownUpsButton", "PrivacyButton",
                                                        "RateButton",     "RateNowButton"};

bool LeftAlone(std::string_view name) {
    return std::find(kLeftAlone.begin(), kLeftAlone.end(), name) != kLeftAlone.end() || name.find("Gate") != std::string_view::npos;
}

engine::EventSpace ScreenSpace() {
    engine::EventSpace space;
    space.letterbox = engine::Letterbox(engine::Screen::width(), engine::Screen::height());
    space.outputSize = {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
    return space;
}

}  // namespace

ChildPlayer::ChildPlayer(engine::InputSystem& input, std::uint64_t seed, std::string firstOption)
    : input_(input), rng_(seed), firstOption_(std::move(firstOption)) {}

void ChildPlayer::Trace(const std::string& what, const std::string& target) {
    if (engine::Trace::Enabled()) engine::Trace::Emit("child", {{"step", what}, {"target", target}});
}

void ChildPlayer::Send(const Event& e) {
    const engine::EventSpace space = ScreenSpace();
    using Phase = engine::EventReader::FingerPhase;
    if (e.kind == Kind::Back) {
        // Pressed and let go before the frame: it counts for one frame.
        input_.SetBackKey(true);
        input_.SetBackKey(false);
        return;
    }
    if (e.kind == Kind::Wait) return;
    if (e.kind == Kind::Down ? down_[e.finger] : !down_[e.finger]) return;
    const Phase phase = e.kind == Kind::Down ? Phase::Down : e.kind == Kind::Move ? Phase::Motion : Phase::Up;
    down_[e.finger] = e.kind != Kind::Up;
    reader_.Finger(phase, 1, e.finger, {e.at.x / space.outputSize.x, e.at.y / space.outputSize.y}, input_, space);
}

void ChildPlayer::BeforeFrame() {
    if (frames_.empty()) Plan();
    if (frames_.empty()) return;
    for (const Event& e : frames_.front()) Send(e);
    frames_.pop_front();
}

void ChildPlayer::Finish() {
    frames_.clear();
    for (int finger = 1; finger <= 2; ++finger) Send({Kind::Up, finger, input_.pointerPosition()});
    // In a stage the child's back key opens the settings panel (the pause);
    // the child presses it once more, as on a phone, so the game goes on.
    for (const SettingsPanel* settings : engine::Engine::Current().FindComponents<SettingsPanel>()) {
        if (!settings->panel || !settings->panel->activeInHierarchy()) continue;
        Trace("back", "");
        Send({Kind::Back});
        break;
    }
}

Vec2 ChildPlayer::Anywhere() {
    std::uniform_real_distribution<float> x(0.0f, static_cast<float>(engine::Screen::width() - 1));
    std::uniform_real_distribution<float> y(0.0f, static_cast<float>(engine::Screen::height() - 1));
    return {x(rng_), y(rng_)};
}

bool ChildPlayer::Forbidden(Vec2 at) const {
    const engine::GameObject* under = engine::TouchSystem::InterfaceObjectAt(at);
    return under != nullptr && LeftAlone(under->name());
}

bool ChildPlayer::FindButtonPoint(const std::string& name, Vec2& at) const {
    const engine::GameObject* o = engine::Engine::Current().Find(name);
    const auto* button = o != nullptr ? o->GetComponent<engine::Button>() : nullptr;
    if (button == nullptr || !button->isActiveAndEnabled()) return false;
    at = engine::Camera::CanvasToScreen(button->touchRect().center);
    return true;
}

bool ChildPlayer::PickTarget(Vec2& at, std::string& name, bool buttonsOnly) {
    // Counted, then drawn: no list is kept.
    auto eligible = [&](engine::Component* c) {
        if (!c->isActiveAndEnabled() || LeftAlone(c->gameObject()->name())) return false;
        if (c->Is<engine::Button>()) return static_cast<engine::Button*>(c)->interactable;
        return !buttonsOnly && c->Is<engine::Collider2D>();
    };
    int count = 0;
    for (engine::Component* c : engine::Engine::Current().components()) count += eligible(c) ? 1 : 0;
    if (count == 0) return false;
    int pick = std::uniform_int_distribution<int>(0, count - 1)(rng_);
    for (engine::Component* c : engine::Engine::Current().components()) {
        if (!eligible(c) || pick-- != 0) continue;
        name = c->gameObject()->name();
        if (c->Is<engine::Button>()) at = engine::Camera::CanvasToScreen(static_cast<engine::Button*>(c)->touchRect().center);
        else at = engine::Camera::WorldToScreen(static_cast<engine::Collider2D*>(c)->bounds().center);
        return !Forbidden(at);
    }
    return false;
}

void ChildPlayer::Tap(Vec2 at, int gapFrames) {
    frames_.push_back({{Kind::Down, 1, at}});
    for (int i = 1; i < gapFrames; ++i) frames_.push_back({});
    frames_.push_back({{Kind::Up, 1, at}});
}

void ChildPlayer::Drag(Vec2 from, Vec2 to, int frames, int holdFrames, bool secondFinger) {
    frames_.push_back({{Kind::Down, 1, from}});
    const int secondAt = secondFinger ? std::uniform_int_distribution<int>(0, frames + holdFrames)(rng_) : -1;
    const Vec2 other = Anywhere();
    for (int i = 1; i <= frames + holdFrames; ++i) {
        const float t = std::min(1.0f, static_cast<float>(i) / static_cast<float>(frames));
        Frame f{{Kind::Move, 1, {from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}}};
        if (i == secondAt && !Forbidden(other)) f.push_back({Kind::Down, 2, other});
        if (i > secondAt && secondAt >= 0) f.push_back({Kind::Move, 2, {other.x + 3.0f * static_cast<float>(i - secondAt), other.y}});
        if (i == secondAt + 20) f.push_back({Kind::Up, 2, other});
        frames_.push_back(std::move(f));
    }
    frames_.push_back({{Kind::Up, 1, to}, {Kind::Up, 2, other}});
}

void ChildPlayer::Idle(int frames) {
    for (int i = 0; i < frames; ++i) frames_.push_back({});
}

void ChildPlayer::Plan() {
    // The first trip to the mini-game asked for: the menu, then its option.
    if (!firstOption_.empty() && openingStep_ < 2) {
        Vec2 at;
        const std::string name = openingStep_ == 0 ? "MiniGameButton" : firstOption_;
        if (FindButtonPoint(name, at)) {
            const auto* button = engine::Engine::Current().Find(name)->GetComponent<engine::Button>();
            if (button->interactable) {
                Trace("tap", name);
                Tap(at);
                ++openingStep_;
                Idle(openingStep_ == 1 ? 40 : 150);
                return;
            }
        }
        Idle(10);
        return;
    }
    std::uniform_int_distribution<int> roll(0, 99);
    const int r = roll(rng_);
    Vec2 at, to;
    std::string name, other;
    if (r < 22) {  // a tap on something, or anywhere
        if (!PickTarget(at, name)) at = Anywhere(), name = "anywhere";
        if (Forbidden(at)) return Idle(5);
        Trace("tap", name);
        Tap(at);
    } else if (r < 30) {  // a double tap
        if (!PickTarget(at, name)) return Idle(5);
        Trace("double tap", name);
        Tap(at);
        Idle(std::uniform_int_distribution<int>(1, 6)(rng_));
        Tap(at);
    } else if (r < 62) {  // a drag of something onto something else, or let go anywhere
        if (!PickTarget(at, name)) return Idle(5);
        const bool onto = roll(rng_) < 60 && PickTarget(to, other);
        if (!onto) to = Anywhere(), other = "anywhere";
        const bool twoFingers = roll(rng_) < 25;
        const int frames = std::uniform_int_distribution<int>(1, 60)(rng_);
        const int hold = roll(rng_) < 50 ? std::uniform_int_distribution<int>(0, 400)(rng_) : 0;
        Trace(twoFingers ? "drag with a second finger" : "drag", name + " -> " + other);
        Drag(at, to, frames, hold, twoFingers);
    } else if (r < 67) {  // the back key
        Trace("back", "");
        frames_.push_back({{Kind::Back}});
    } else if (r < 75) {  // the mini-game menu, perhaps a trip
        if (!FindButtonPoint("MiniGameButton", at)) {
            if (FindButtonPoint("BackButton", at) && roll(rng_) < 30) {  // in a mini-game: back to the stage
                Trace("tap", "BackButton");
                Tap(at);
            }
            return Idle(10);
        }
        Trace("tap", "MiniGameButton");
        Tap(at);
        Idle(std::uniform_int_distribution<int>(0, 40)(rng_));
        const char* option = roll(rng_) < 50 ? "FruitOption" : "PuzzleOption";
        if (roll(rng_) < 50) {
            frames_.push_back({{Kind::Wait}});
            // Tapped where the option is, whether or not it has dropped down yet.
            Vec2 place;
            if (FindButtonPoint(option, place)) {
                Trace("tap", option);
                Tap(place);
            }
        }
    } else {  // a pause
        Idle(std::uniform_int_distribution<int>(1, 90)(rng_));
    }
}

}  // namespace app
