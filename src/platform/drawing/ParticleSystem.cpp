/*
 * Simulates the particles of an effect and appends one draw for each. Update hands the frame's
 * length to Simulate, which ages and moves the living, then deals with the start delay, the steady
 * emission and the burst at the start of each cycle. Emit adds particles up to capacity(), and
 * AppendDraws shows them as pictures or plain rectangles. Room comes from a budget shared by all
 * effects: Awake and Play take it through Reserve, the destructor gives it back, and nothing can
 * be emitted before some was granted.
 */
#include "platform/drawing/ParticleSystem.h"

#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/drawing/Screen.h"
#include "platform/objects/Engine.h"
#include "platform/time/Time.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {
namespace {

constexpr float kDegrees = 3.14159265358979f / 180.0f;
constexpr const char* kDefaultPicture = "particle";
// Sums of frame lengths round: 60 frames of 1/60 s fall just short of 1 s.
constexpr float kCycleSlack = 1e-5f;

// The room for particles every effect takes from, and whether its end has
// been reported since an effect last gave some back.
std::size_t g_particlesReserved = 0;
bool g_reportedFull = false;

// Mixes the game's seed with the object's name, so that two effects do not
// throw identical patterns and the same run always repeats.
std::uint64_t SeedFor(const std::string& name) {
    std::uint64_t h = 1469598103934665603ull;  // FNV-1a
    for (unsigned char ch : name) h = (h ^ ch) * 1099511628211ull;
    return Random::seed() ^ h;
}

}  // namespace

float ParticleSystem::NextUnit() {
    // splitmix64: small, fast and the same on every standard library.
    std::uint64_t z = (rngState_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // The shift keeps the top 24 bits, as many as a float holds exactly; dividing by the largest
    // such value gives 0 to 1, both ends included.
    return static_cast<float>(z >> 40) / static_cast<float>((1u << 24) - 1u);
}

void ParticleSystem::Awake() {
    if (!sprite) {
        const std::string& content = Engine::Current().config().contentDir;
        const std::string base = content + "/sprites/" + kDefaultPicture;
        // With neither file present the sprite stays empty and AppendDraws draws rectangles
        // instead.
        if (std::filesystem::exists(base + ".svg") || std::filesystem::exists(base + ".png")) {
            sprite = Sprite::Load(content, kDefaultPicture);
        }
    }
    Reserve();
}

ParticleSystem::~ParticleSystem() {
    g_particlesReserved -= reserved_;
    // Only an effect that really gave room back re-arms the report, so the next shortage is logged
    // again.
    if (reserved_ > 0) g_reportedFull = false;
}

std::size_t ParticleSystem::particlesReserved() { return g_particlesReserved; }

// Only grows the reservation; a lowered maxParticles returns no room but is respected by
// capacity(). If 500 are wanted, 200 are held and 100 are left in the budget, 100 are granted and
// the effect holds 300.
void ParticleSystem::Reserve() {
    const std::size_t wanted = static_cast<std::size_t>(std::clamp(maxParticles, 0, kMaxParticles));
    if (reserved_ >= wanted) return;
    // What is granted never exceeds what is left, so the shared total stays within
    // kMaxParticlesInAll and this unsigned subtraction cannot wrap.
    const std::size_t granted = std::min(wanted - reserved_, kMaxParticlesInAll - g_particlesReserved);
    reserved_ += granted;
    g_particlesReserved += granted;
    // Emit stays below capacity(), which is at most reserved_, so its push_back does not
    // reallocate.
    particles_.reserve(reserved_);
    if (reserved_ < wanted && !g_reportedFull) {
        g_reportedFull = true;
        Log::Error("ParticleSystem: " + gameObject()->name() + ": room for " + std::to_string(wanted) +
                   " particles asked, " + std::to_string(reserved_) + " left of the " +
                   std::to_string(kMaxParticlesInAll) + " all effects share; it shows fewer");
    }
}

std::size_t ParticleSystem::capacity() const {
    return std::min(reserved_, static_cast<std::size_t>(std::clamp(maxParticles, 0, kMaxParticles)));
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play();
}

void ParticleSystem::OnDisable() {
    // Stop only ends the emission and would leave the living particles in place, so Clear is
    // needed as well.
    Stop();
    Clear();
}

void ParticleSystem::Play() {
    // Seeded at the first Play only; a replay continues the random sequence instead of repeating
    // it.
    if (!seeded_) {
        rngState_ = SeedFor(gameObject()->name());
        seeded_ = true;
    }
    Reserve();  // maxParticles may have been raised by code since it woke
    if (startDelay > 0.0f) {
        waiting_ = true;
        emitting_ = false;
        delayLeft_ = startDelay;
        return;
    }
    BeginCycle();
}

void ParticleSystem::BeginCycle() {
    waiting_ = false;
    emitting_ = true;
    cycleTime_ = 0.0f;
    // Drops the fraction of a particle still owed from an earlier run.
    pendingEmission_ = 0.0f;
    Emit(burstCount);
}

void ParticleSystem::Stop() {
    emitting_ = false;
    waiting_ = false;
}

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Update() { Simulate(Time::deltaTime()); }

void ParticleSystem::Simulate(float seconds) {
    if (seconds <= 0.0f) return;
    // Age and move the living first, so that new particles start where they are born.
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last particle now sits at index i, which is not advanced, so it gets its own
            // ageing and moving in the next pass.
            p = particles_.back();  // order does not matter; no shifting
            particles_.pop_back();
            continue;
        }
        p.velocity.y -= gravity * seconds;
        p.position = p.position + p.velocity * seconds;
        ++i;
    }
    if (waiting_) {
        delayLeft_ -= seconds;
        if (delayLeft_ > 1e-6f) return;
        BeginCycle();
        // The step that ends the delay gives only the burst; steady emission starts with the next
        // step.
        return;
    }
    if (!emitting_) return;

    cycleTime_ += seconds;
    // Only the part of this step that lies within the cycle emits.
    const float overshoot = std::max(0.0f, cycleTime_ - duration);
    // With a duration of 1, a step of 0.05 that brings cycleTime_ to 1.03 overshoots by 0.03, so
    // only 0.02 emits.
    const float inCycle = std::max(0.0f, seconds - overshoot);
    // Clamped before the conversion: a huge rate (or a long step) owes at
    // most one full set of particles, never a count beyond int.
    const float rate = std::clamp(rateOverTime, 0.0f, kMaxRateOverTime);
    pendingEmission_ = std::min(pendingEmission_ + rate * inCycle, static_cast<float>(kMaxParticles));
    if (!(pendingEmission_ >= 0.0f)) pendingEmission_ = 0.0f;  // NaN from a NaN step
    // The fraction is carried over: at 50 per second and 1/60 s steps, the first step owes 0.83
    // and emits none, the second owes 1.67, emits one and keeps 0.67.
    const int due = static_cast<int>(pendingEmission_);
    pendingEmission_ -= static_cast<float>(due);
    Emit(due);
    if (cycleTime_ + kCycleSlack >= duration) {
        // A zero duration must not reach fmod, which would give NaN; such an effect stops emitting
        // after its burst, even with loop set.
        if (loop && duration > 0.0f) {
            // The time past the end carries into the next cycle: 1.03 of 1 becomes 0.03. A sum
            // just short of the end, such as 0.999995, wraps to 0, where the max stops the slack
            // from leaving it negative.
            cycleTime_ = std::max(0.0f, std::fmod(cycleTime_ + kCycleSlack, duration) - kCycleSlack);
            Emit(burstCount);
        } else {
            emitting_ = false;
        }
    }
}

// Particles beyond the capacity are dropped, not owed to a later step. A count of zero or less
// adds none.
void ParticleSystem::Emit(int count) {
    const Vec3 origin = transform().position();
    const std::size_t cap = capacity();
    for (int i = 0; i < count && particles_.size() < cap; ++i) {
        // The spread is centred on the direction: 90 with a spread of 30 gives angles from 75 to
        // 105 degrees.
        const float angle = (direction + (NextUnit() - 0.5f) * spreadAngle) * kDegrees;
        Particle p;
        p.position = origin.xy();
        p.velocity = {std::cos(angle) * startSpeed, std::sin(angle) * startSpeed};
        // The floor keeps the division by lifetime in AppendDraws away from zero.
        p.lifetime = std::max(startLifetime, 1e-4f);
        particles_.push_back(p);
    }
}

void ParticleSystem::AppendDraws(DrawList& list) const {
    const float ppu = Camera::PixelsPerUnit();
    for (const Particle& p : particles_) {
        const float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
        // A negative startSize or endSize could blend to a negative side, so it stops at zero.
        const float side = std::max(Lerp(startSize, endSize, t), 0.0f) * ppu;
        const Color color = Lerp(startColor, endColor, t);
        const Vec2 center = Camera::WorldToScreen(p.position);
        if (sprite) {
            DrawPicture& d = list.Add(DrawCommand::Kind::Picture).picture;
            // A reused slot may still hold another picture's rotation, flips or fill, so it is
            // reset first. The rectangle branch sets all of its fields and needs no reset.
            d = DrawPicture{};
            d.sprite = sprite;
            d.center = center;
            d.size = {side, side};
            d.color = color;
        } else {
            DrawRect& d = list.Add(DrawCommand::Kind::Rect).rect;
            d.center = center;
            d.size = {side, side};
            d.color = color;
        }
    }
}

void ParticleSystem::Describe(ClassBuilder<ParticleSystem>& c) {
    // The upper limits for rateOverTime and maxParticles are the same constants that Simulate and
    // capacity() clamp to when they use the values.
    c.Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("loop", &ParticleSystem::loop)
        .Field("duration", &ParticleSystem::duration)
        .Field("burstCount", &ParticleSystem::burstCount, 0, kMaxParticles)
        .Field("rateOverTime", &ParticleSystem::rateOverTime, 0.0f, kMaxRateOverTime)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("direction", &ParticleSystem::direction)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSize", &ParticleSystem::endSize)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("startDelay", &ParticleSystem::startDelay)
        .Field("maxParticles", &ParticleSystem::maxParticles, 0, kMaxParticles)
        .Field("sprite", &ParticleSystem::sprite)
        .Field("sortingLayer", &ParticleSystem::sortingLayer)
        .Field("sortingOrder", &ParticleSystem::sortingOrder);
    c.Method("Play", &ParticleSystem::Play).Method("Stop", &ParticleSystem::Stop).Method("Clear", &ParticleSystem::Clear);
}

}  // namespace engine
