// SwipeHint: the fruit game's hint for a child who taps and waits. While no
// fruit has been cut, a hand swipes to and fro across the oldest fruit in
// the air (never a bomb), fading in and out with each stroke and leaving a
// streak behind its fingertip as a swipe does; the first cut, or the end of
// play, puts it away for the rest of the visit.
#pragma once

#include "platform/drawing/SpriteRenderer.h"
#include "platform/drawing/TrailRenderer.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

class Fruit;
class FruitCuttingGame;

class SwipeHint : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> hand;  // the hand's picture, hidden until a fruit flies
    engine::Ref<engine::TrailRenderer> streak;  // at the fingertip, on the hand
    engine::Ref<FruitCuttingGame> game;
    // The scene's numbers.
    float stroke = 0.0f;   // world units the fingertip travels either side of the fruit
    float period = 0.0f;   // seconds of game time for one stroke
    // Where the fingertip lies from the hand's centre, in world units.
    engine::Vec2 tipOffset{};
    float showAbove = 0.0f;  // a fruit lower than this (still behind the table) is not pointed at

    void Start() override;
    void Update() override;

    // Whether the hand is on the screen now.
    bool Showing() const;

    static void Describe(engine::ClassBuilder<SwipeHint>& c);

private:
    void Hide();
    Fruit* Target();

    engine::Ref<Fruit> target_;
    float phase_ = 0.0f;  // 0..1 along the current stroke
    bool done_ = false;
};
