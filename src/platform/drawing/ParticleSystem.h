// ParticleSystem: a small effect of many short-lived dots (sparks, water
// drops, bubbles), described in content and simulated on the CPU in game
// time. Particles are emitted at the object's world position and then fly
// on their own (moving the object moves where new ones appear).
//   {"type": "ParticleSystem", "playOnAwake": false, "duration": 0.5,
//    "burstCount": 20, "rateOverTime": 0, "startLifetime": 0.6,
//    "startSpeed": 3, "direction": 90, "spreadAngle": 60, "gravity": 6,
//    "startSize": 0.25, "endSize": 0.05, "startColor": "#ffd23f",
//    "endColor": "#ffd23f00", "sortingLayer": "Effects"}
// It draws its own random numbers from a generator seeded from the game's
// seed, so effects never change the game's own random draws.
#pragma once

#include "platform/drawing/DrawList.h"
#include "platform/drawing/Picture.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/objects/Component.h"

#include <cstdint>
#include <span>
#include <vector>

namespace engine {

struct Particle {
    Vec2 position;  // world units
    Vec2 velocity;  // world units per second
    float age = 0.0f;
    float lifetime = 1.0f;
};

class ParticleSystem : public Component, public WorldDrawer {
public:
    // Caps on what content may ask for (larger values are load errors;
    // values set by code are clamped to them).
    static constexpr int kMaxParticles = 10000;          // maxParticles, burstCount
    static constexpr float kMaxRateOverTime = 100000.0f;  // particles a second
    // Room for particles in every effect that exists at once (a scene and
    // what survives loads): each effect takes room for its maxParticles
    // when it wakes, as long as there is some, and gives it back when it
    // goes. An effect that finds too little shows fewer particles (one
    // error line the first time), so no content can exhaust the memory.
    static constexpr std::size_t kMaxParticlesInAll = 20000;
    // Room taken now, by every effect together.
    static std::size_t particlesReserved();

    ParticleSystem() { AddRoles(kRoleWorldDrawer); }
    ~ParticleSystem() override;
    ParticleSystem(const ParticleSystem&) = delete;
    ParticleSystem& operator=(const ParticleSystem&) = delete;

    bool playOnAwake = true;
    bool loop = false;
    float duration = 1.0f;      // seconds of emission per cycle
    int burstCount = 0;         // emitted at once when a cycle starts
    float rateOverTime = 10.0f; // emitted per second while emitting
    float startLifetime = 1.0f; // seconds
    float startSpeed = 2.0f;    // world units per second
    float spreadAngle = 30.0f;  // degrees, centred on the direction
    float direction = 90.0f;    // degrees; 0 = right, 90 = up
    float gravity = 0.0f;       // world units per second squared, pulling down
    float startSize = 0.2f;     // world units
    float endSize = 0.2f;
    Color startColor{};
    Color endColor{1.0f, 1.0f, 1.0f, 0.0f};
    float startDelay = 0.0f;    // seconds between Play and the first emission
    int maxParticles = 200;     // alive at once (0..kMaxParticles); storage is reserved for this many
    Sprite sprite;              // default: the "particle" picture if the content has one, else squares
    SortingLayer sortingLayer;
    int sortingOrder = 0;

    // Starts a new emission cycle from the beginning.
    void Play();
    // Stops emitting; particles already alive finish their lives.
    void Stop();
    // Removes every alive particle.
    void Clear();
    // Emitting, or particles still alive.
    bool isPlaying() const { return waiting_ || emitting_ || !particles_.empty(); }
    bool isEmitting() const { return emitting_; }
    std::span<const Particle> particles() const { return particles_; }

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    int drawLayer() const override { return sortingLayer.index; }
    int drawOrder() const override { return sortingOrder; }
    const WorldDrawer* worldDrawer() const override { return this; }
    void AppendDraws(DrawList& list) const override;

    static void Describe(ClassBuilder<ParticleSystem>& c);

private:
    // Moves the effect on by seconds of game time.
    void Simulate(float seconds);
    void Emit(int count);
    void BeginCycle();
    float NextUnit();  // uniform in [0, 1]
    std::size_t capacity() const;  // maxParticles within 0..kMaxParticles, within the room it has
    // Takes room for maxParticles from what all effects share (as much as is left).
    void Reserve();

    std::vector<Particle> particles_;
    std::size_t reserved_ = 0;  // room taken from kMaxParticlesInAll
    bool emitting_ = false;
    bool waiting_ = false;  // played, within its start delay
    float delayLeft_ = 0.0f;
    float cycleTime_ = 0.0f;
    float pendingEmission_ = 0.0f;  // fractional particles owed by the rate
    std::uint64_t rngState_ = 0;
    bool seeded_ = false;
};

}  // namespace engine
