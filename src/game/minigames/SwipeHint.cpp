#include "game/minigames/SwipeHint.h"

#include "game/minigames/Fruit.h"
#include "game/minigames/FruitCuttingGame.h"
#include "platform/objects/ClassInfo.h"
#include "platform/objects/Engine.h"
#include "platform/time/Time.h"

#include <cmath>

namespace {
constexpr float kPi = 3.14159265f;
}

void SwipeHint::Start() { Hide(); }

void SwipeHint::Update() {
    if (done_) return;
    const FruitCuttingGame* manager = game.get();
    if (manager == nullptr || manager->amount > 0.0f || manager->PlayOver()) {
        // The first cut shows the child has found the swipe; after the end of play nothing is to be cut.
        done_ = true;
        Hide();
        return;
    }
    Fruit* fruit = Target();
    engine::SpriteRenderer* picture = hand.get();
    if (fruit == nullptr || picture == nullptr) {
        Hide();
        return;
    }
    phase_ += engine::Time::deltaTime() / (period > 0.0f ? period : 1.0f);
    const bool newStroke = phase_ >= 1.0f;
    if (newStroke) phase_ -= std::floor(phase_);
    // A smooth stroke from the left of the fruit to its right, then again.
    const float eased = 0.5f - 0.5f * std::cos(kPi * phase_);
    const engine::Vec3 at = fruit->transform().position();
    const engine::Vec2 tip{at.x - stroke + 2.0f * stroke * eased, at.y};
    engine::Transform& t = picture->transform();
    t.SetPosition({tip.x - tipOffset.x, tip.y - tipOffset.y, t.position().z});
    picture->SetEnabled(true);
    picture->color.a = std::sin(kPi * phase_);
    if (engine::TrailRenderer* line = streak.get()) {
        // The hand goes back to the left unseen: no streak across the fruit the wrong way.
        if (newStroke) line->Clear();
        line->SetEnabled(true);
    }
}

bool SwipeHint::Showing() const {
    const engine::SpriteRenderer* picture = hand.get();
    return picture != nullptr && picture->isActiveAndEnabled() && picture->color.a > 0.0f;
}

void SwipeHint::Hide() {
    if (engine::SpriteRenderer* picture = hand.get()) picture->SetEnabled(false);
    if (engine::TrailRenderer* line = streak.get()) {
        line->Clear();
        line->SetEnabled(false);
    }
    phase_ = 0.0f;
}

Fruit* SwipeHint::Target() {
    Fruit* kept = target_.get();
    if (kept != nullptr && kept->isActiveAndEnabled() && kept->transform().position().y >= showAbove) return kept;
    target_ = nullptr;
    // The oldest fruit in the air: components are listed in creation order.
    for (engine::Component* c : engine::Engine::Current().components()) {
        if (!c->Is<Fruit>() || !c->isActiveAndEnabled()) continue;
        auto* fruit = static_cast<Fruit*>(c);
        if (fruit->IsBomb() || fruit->transform().position().y < showAbove) continue;
        target_ = fruit;
        phase_ = 0.0f;
        if (engine::TrailRenderer* line = streak.get()) line->Clear();
        return fruit;
    }
    return nullptr;
}

void SwipeHint::Describe(engine::ClassBuilder<SwipeHint>& c) {
    c.Field("hand", &SwipeHint::hand)
        .Field("streak", &SwipeHint::streak)
        .Field("game", &SwipeHint::game)
        .Field("stroke", &SwipeHint::stroke)
        .Field("period", &SwipeHint::period)
        .Field("tipOffset", &SwipeHint::tipOffset)
        .Field("showAbove", &SwipeHint::showAbove);
}
