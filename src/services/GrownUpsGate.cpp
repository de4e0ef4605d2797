#include "services/GrownUpsGate.h"

#include "audio/SettingHandler.h"
#include "flow/GameManager.h"
#include "platform/core/AudioListener.h"
#include "platform/core/ClassInfo.h"
#include "platform/core/Engine.h"
#include "platform/core/Input.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"

#include <cmath>
#include <utility>

using engine::SetActive;
using engine::Vec2;

namespace {

// How far, in hit radii, the two-pip die must lie off the straight line
// between the other two. Past two radii no straight swipe from the first
// die to the third can graze the middle one; the rest is a margin.
constexpr float kTurnInRadii = 2.5f;
// Dice closer than this (in hit radii) would share their touch areas.
constexpr float kSpacingInRadii = 2.2f;
constexpr float kPi = 3.14159265358979f;

float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }

float DistanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float lengthSquared = Dot(ab, ab);
    float t = lengthSquared > 0.0f ? Dot(p - a, ab) / lengthSquared : 0.0f;
    t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return engine::Length(p - (a + ab * t));
}

// Where along the segment a -> b (0..1) it first comes within r of c, or -1
// when it never does. 0 when a already lies within.
float EntryAlong(Vec2 a, Vec2 b, Vec2 c, float r) {
    const Vec2 d = b - a;
    const Vec2 f = a - c;
    const float outside = Dot(f, f) - r * r;
    if (outside <= 0.0f) return 0.0f;
    const float dd = Dot(d, d);
    if (dd == 0.0f) return -1.0f;
    const float half = Dot(f, d);
    const float disc = half * half - dd * outside;
    if (disc < 0.0f) return -1.0f;
    const float t = (-half - std::sqrt(disc)) / dd;
    return t >= 0.0f && t <= 1.0f ? t : -1.0f;
}

}  // namespace

void GrownUpsGate::Ask(engine::Component& asker, std::function<void()> passed) {
    GrownUpsGate* gate = instance;
    if (gate == nullptr || !gate->isActiveAndEnabled()) {
        engine::Log::Error("GrownUpsGate: this scene has no grown-ups' gate, so the link stays shut");
        return;
    }
    if (gate->open_) return;
    if (gate->layouts_.empty()) {
        engine::Log::Error("GrownUpsGate: the gate has no place for its dice, so the link stays shut");
        return;
    }
    gate->Open(asker, std::move(passed));
}

void GrownUpsGate::Awake() {
    instance = this;
    layouts_.clear();
    if (dice.size() != kDice || links.size() != kDice) {
        engine::Log::Error("GrownUpsGate: needs 3 dice and 3 links");
        return;
    }
    const float turn = kTurnInRadii * hitRadius;
    const float spacing = kSpacingInRadii * hitRadius;
    const int n = static_cast<int>(spots.size());
    for (int one = 0; one < n; ++one) {
        for (int two = 0; two < n; ++two) {
            for (int three = 0; three < n; ++three) {
                if (one == two || two == three || one == three) continue;
                const Vec2 a = spots[one], b = spots[two], c = spots[three];
                if (engine::Length(a - b) < spacing || engine::Length(b - c) < spacing || engine::Length(a - c) < spacing) continue;
                if (DistanceToSegment(b, a, c) < turn) continue;
                layouts_.push_back({one, two, three});
            }
        }
    }
}

void GrownUpsGate::OnDestroy() {
    // A scene that ends under an open gate still gets its pause and block back.
    if (open_) Close();
    if (instance == this) instance = nullptr;
}

void GrownUpsGate::Open(engine::Component& asker, std::function<void()> passed) {
    saved_ = {SettingHandler::isDrag, GameManager::stopEscacpe, engine::Time::timeScale(), engine::AudioListener::volume()};
    asker_ = &asker;
    passed_ = std::move(passed);
    open_ = true;
    SettingHandler::isDrag = true;
    GameManager::stopEscacpe = false;  // the back key cancels the gate; it must not open the exit pop-up too
    engine::Time::SetTimeScale(0.0f);
    engine::AudioListener::SetVolume(0.0f);
    PlaceDice();
    StartAgain();
    SetActive(panel, true);
    backKey_ = engine::BackKey::Push([this] { return open_; }, [this] { Cancel(); });
}

void GrownUpsGate::Close() {
    backKey_ = {};
    open_ = false;
    StartAgain();
    SetActive(panel, false);
    asker_ = nullptr;
    passed_ = nullptr;
    SettingHandler::isDrag = saved_.isDrag;
    GameManager::stopEscacpe = saved_.stopEscacpe;
    engine::Time::SetTimeScale(saved_.timeScale);
    engine::AudioListener::SetVolume(saved_.volume);
}

void GrownUpsGate::Cancel() {
    if (open_) Close();
}

void GrownUpsGate::PlaceDice() {
    const auto& layout = layouts_[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(layouts_.size())))];
    for (int k = 0; k < kDice; ++k) {
        engine::GameObject* die = dice[k].get();
        if (die == nullptr) continue;
        const Vec2 spot = spots[static_cast<std::size_t>(layout[k])];
        die->transform().SetLocalPosition({spot.x, spot.y, 0.0f});
        // Dice thrown, not printed: each lies at a slight angle of its own.
        die->transform().SetLocalRotation(engine::Random::Range(-14.0f, 14.0f));
    }
}

void GrownUpsGate::Update() {
    if (!open_) return;
    FollowFinger();  // the back key cancels it through backKey_
}

void GrownUpsGate::FollowFinger() {
    const Vec2 finger = engine::Camera::ScreenToCanvas(engine::Input::mousePosition());
    if (!stroke_) {
        // A stroke begins only with a finger put down on the one-pip die.
        if (!engine::Input::GetMouseButtonDown() || engine::Length(finger - DieCentre(0)) > hitRadius) return;
        stroke_ = true;
        reached_ = 1;
        if (!glows.empty()) SetActive(glows[0], true);
        lastPoint_ = finger;
        ShowLink(2, DieCentre(0), finger);
        return;
    }
    if (!engine::Input::GetMouseButton()) {
        StartAgain();  // lifted too early
        return;
    }
    if (engine::Length(finger - lastPoint_) > maxFingerSpeed * engine::Time::unscaledDeltaTime()) {
        StartAgain();  // no finger slides that far in one frame: a jump, not a stroke
        return;
    }
    // The dice the finger's path crossed this frame, in the order it crossed them.
    std::array<std::pair<float, int>, kDice> crossed{};
    int count = 0;
    for (int k = reached_; k < kDice; ++k) {
        const float t = EntryAlong(lastPoint_, finger, DieCentre(k), hitRadius);
        if (t < 0.0f) continue;
        int at = count++;
        while (at > 0 && crossed[at - 1].first > t) {
            crossed[at] = crossed[at - 1];
            --at;
        }
        crossed[at] = {t, k};
    }
    for (int i = 0; i < count; ++i) {
        if (crossed[i].second != reached_) {
            StartAgain();  // a die out of turn
            return;
        }
        ShowLink(reached_ - 1, DieCentre(reached_ - 1), DieCentre(reached_));
        if (static_cast<std::size_t>(reached_) < glows.size()) SetActive(glows[reached_], true);
        ++reached_;
    }
    if (reached_ == kDice) {
        Pass();
        return;
    }
    lastPoint_ = finger;
    ShowLink(2, DieCentre(reached_ - 1), finger);
}

void GrownUpsGate::StartAgain() {
    stroke_ = false;
    reached_ = 0;
    for (const auto& glow : glows) SetActive(glow, false);
    HideLinks();
}

void GrownUpsGate::Pass() {
    const engine::Ref<engine::Component> asker = asker_;
    std::function<void()> passed = std::move(passed_);
    SwallowInput();  // the finger still on the last die must not land on what lies behind
    Close();
    if (asker && passed) passed();
}

void GrownUpsGate::ShowLink(int index, Vec2 from, Vec2 to) {
    engine::Image* link = links[static_cast<std::size_t>(index)].get();
    if (link == nullptr) return;
    const Vec2 d = to - from;
    const float length = engine::Length(d);
    link->transform().SetPosition({(from.x + to.x) * 0.5f, (from.y + to.y) * 0.5f, 0.0f});
    link->transform().SetRotation(std::atan2(d.y, d.x) * 180.0f / kPi);
    link->size = {length > linkWidth ? length : linkWidth, linkWidth};
    link->gameObject()->SetActive(true);
}

void GrownUpsGate::HideLinks() {
    for (const auto& link : links) {
        if (link) link->gameObject()->SetActive(false);
    }
}

Vec2 GrownUpsGate::DieCentre(int index) const {
    const engine::GameObject* die = dice[static_cast<std::size_t>(index)].get();
    return die != nullptr ? die->transform().position().xy() : Vec2{1e9f, 1e9f};
}

void GrownUpsGate::SwallowInput() {
    if (auto* input = engine::Engine::Current().FindSystem<engine::InputSystem>()) input->Suppress();
}

void GrownUpsGate::Describe(engine::ClassBuilder<GrownUpsGate>& c) {
    c.Field("panel", &GrownUpsGate::panel)
        .Field("dice", &GrownUpsGate::dice)
        .Field("glows", &GrownUpsGate::glows)
        .Field("links", &GrownUpsGate::links)
        .Field("spots", &GrownUpsGate::spots)
        .Field("hitRadius", &GrownUpsGate::hitRadius)
        .Field("linkWidth", &GrownUpsGate::linkWidth)
        .Field("maxFingerSpeed", &GrownUpsGate::maxFingerSpeed)
        .Method("Cancel", &GrownUpsGate::Cancel);
}
