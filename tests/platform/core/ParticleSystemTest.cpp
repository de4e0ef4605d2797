// Particle effects: bursts and streams, lifetimes, stopping, gravity, what
// they draw, and that they repeat with the seed without touching the game's
// own random numbers.
#include "platform/base/Random.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::ParticleSystem;

namespace {

// A stopped emitter at (1, 2) with long-lived particles and no stream.
ParticleSystem* MakeEmitter(Engine& engine, const std::string& name = "Sparks") {
    // The name may repeat: the gravity test calls this four times on one engine with the default
    // name and keeps the returned pointer instead of looking the object up.
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition({1.0f, 2.0f, 0.0f});
    auto ps = std::make_unique<ParticleSystem>();
    // Set before the component is attached, so a test can still change the fields and pick the
    // moment of Play itself.
    ps->playOnAwake = false;
    ps->rateOverTime = 0.0f;
    ps->startLifetime = 10.0f;
    // Ownership moves to the object. The raw pointer handed back is for use while the engine that
    // holds the object lives.
    return static_cast<ParticleSystem*>(o->AddComponent(std::move(ps)));
}

class ParticleSystemTest : public ::testing::Test {
protected:
    // The generator is static and outlives the engine, so a seed set in one test would otherwise
    // carry over into the next.
    void TearDown() override { engine::Random::Seed(engine::Random::kDefaultSeed); }
    Engine engine{test::TestConfig()};
};

// Seeds first, then plays a burst on an engine of its own. The positions are copied out because
// the particles go away with that local engine.
std::vector<engine::Vec2> PositionsAfterBurst(std::uint64_t seed) {
    engine::Random::Seed(seed);
    Engine engine{test::TestConfig()};
    ParticleSystem* ps = MakeEmitter(engine);
    ps->burstCount = 8;
    ps->spreadAngle = 180.0f;
    ps->Play();
    // At Play all particles sit on the emitter's position, so they need some frames of flight
    // before a seed can show in where they are.
    engine.RunFrames(10);
    std::vector<engine::Vec2> out;
    for (const auto& p : ps->particles()) out.push_back(p.position);
    return out;
}

}  // namespace

TEST_F(ParticleSystemTest, BurstEmitsItsCountAtTheObjectsPositionAtPlay) {
    ParticleSystem* ps = MakeEmitter(engine);
    ps->burstCount = 12;
    ps->Play();
    // Checked with no frame run: the burst comes out inside Play itself. Nothing has moved yet, so
    // the positions can be compared exactly.
    ASSERT_EQ(ps->particles().size(), 12u);
    for (const auto& p : ps->particles()) {
        EXPECT_EQ(p.position.x, 1.0f);
        EXPECT_EQ(p.position.y, 2.0f);
    }
}

TEST_F(ParticleSystemTest, StreamEmitsItsRateForTheDurationInReusedStorage) {
    ParticleSystem* ps = MakeEmitter(engine);
    ps->rateOverTime = 30.0f;
    ps->duration = 1.0f;
    ps->Play();
    engine.RunFrames(1);
    // Taken after the first frame. If the particle vector had to grow later, its data would move
    // and the last check would fail.
    const auto* storage = ps->particles().data();
    engine.RunFrames(59);
    // 60 frames are one second, so 30 a second gives 30 particles, give or take one at the frame
    // boundary. With a life of 10 seconds none has died yet.
    EXPECT_NEAR(static_cast<double>(ps->particles().size()), 30.0, 1.0);
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_EQ(ps->particles().data(), storage);
}

TEST_F(ParticleSystemTest, EffectEndsWhenTheLastParticleHasLived) {
    ParticleSystem* ps = MakeEmitter(engine);
    ps->burstCount = 5;
    ps->duration = 0.1f;
    ps->startLifetime = 0.5f;
    ps->Play();
    // 29 frames are about 0.483 s: past the 0.1 s of emission, but short of the 0.5 s life. Two
    // more make about 0.517 s, and the burst is gone.
    engine.RunFrames(29);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FALSE(ps->isEmitting());
    engine.RunFrames(2);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->particles().empty());
}

TEST_F(ParticleSystemTest, StopEndsEmissionButAliveParticlesFinish) {
    ParticleSystem* ps = MakeEmitter(engine);
    // Looping keeps the stream from running out by itself, so the end of emission below is due to
    // Stop.
    ps->loop = true;
    ps->rateOverTime = 60.0f;
    ps->startLifetime = 0.5f;
    ps->Play();
    engine.RunFrames(20);
    ps->Stop();
    const std::size_t alive = ps->particles().size();
    ASSERT_GT(alive, 0u);
    engine.RunFrame();
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    // Not an exact count, since particles may reach the end of their life in this frame. What must
    // not happen is growth.
    EXPECT_LE(ps->particles().size(), alive);
    // With the frame above this is 31 frames after Stop, about 0.517 s, so even the youngest
    // particle has outlived its 0.5 s.
    engine.RunFrames(30);
    EXPECT_FALSE(ps->isPlaying());
}

TEST_F(ParticleSystemTest, ParticlesFlyAlongTheDirectionAndFallWithGravity) {
    struct Case {
        float direction;
        float gravity;
        int signX;
        int signY;
    };
    // Directions are in degrees, counterclockwise from the right: 0 is +x, 90 is +y. The second
    // case flies level, so its fall in y comes from gravity alone.
    const Case cases[] = {{90.0f, 0.0f, 0, 1}, {0.0f, 10.0f, 1, -1}, {180.0f, 0.0f, -1, 0}, {270.0f, 0.0f, 0, -1}};
    for (const Case& c : cases) {
        ParticleSystem* ps = MakeEmitter(engine);
        ps->burstCount = 1;
        ps->spreadAngle = 0.0f;
        ps->direction = c.direction;
        ps->gravity = c.gravity;
        ps->Play();
        engine.RunFrames(30);
        ASSERT_EQ(ps->particles().size(), 1u);
        const engine::Vec2 moved = ps->particles()[0].position - engine::Vec2{1.0f, 2.0f};
        // Movement within 0.001 counts as none, because the sine or cosine of a right angle is not
        // exactly zero in float.
        auto sign = [](float v) { return v > 1e-3f ? 1 : (v < -1e-3f ? -1 : 0); };
        EXPECT_EQ(sign(moved.x), c.signX) << c.direction << " " << c.gravity;
        EXPECT_EQ(sign(moved.y), c.signY) << c.direction << " " << c.gravity;
    }
}

TEST_F(ParticleSystemTest, DrawsShrinkAndFadeOverLifeInScreenPixels) {
    ParticleSystem* ps = MakeEmitter(engine);
    ps->burstCount = 1;
    // Without speed the particle stays where it began, so the drawn centre can be compared with
    // the emitter's own position.
    ps->startSpeed = 0.0f;
    ps->startLifetime = 1.0f;
    ps->startSize = 1.0f;
    ps->endSize = 0.0f;
    ps->startColor = {1, 0, 0, 1};
    ps->endColor = {0, 0, 1, 0};
    ps->Play();
    // 30 frames are half of the one second life, so each value should be midway: size from 1 to 0
    // gives 0.5, alpha from 1 to 0 gives 0.5, and red likewise.
    engine.RunFrames(30);
    engine::DrawList list;
    ps->AppendDraws(list);
    ASSERT_EQ(list.size(), 1u);
    // The kind is settled before the rect is read, since the other fields of a command mean
    // nothing for the wrong kind.
    ASSERT_EQ(list[0].kind, engine::DrawCommand::Kind::Rect);
    const auto& rect = list[0].rect;
    const engine::Vec2 at = engine::Camera::WorldToScreen({1.0f, 2.0f});
    EXPECT_NEAR(rect.center.x, at.x, 1e-3f);
    EXPECT_NEAR(rect.center.y, at.y, 1e-3f);
    EXPECT_NEAR(rect.size.x, 0.5f * engine::Camera::PixelsPerUnit(), 1e-2f);
    EXPECT_NEAR(rect.color.a, 0.5f, 1e-3f);
    EXPECT_NEAR(rect.color.r, 0.5f, 1e-3f);
}

TEST(ParticleSeedTest, SameSeedRepeatsTheEffectAndAnotherSeedChangesIt) {
    const auto a = PositionsAfterBurst(7);
    const auto b = PositionsAfterBurst(7);
    const auto c = PositionsAfterBurst(8);
    // This test has no fixture and so no TearDown; the default seed is put back by hand, before an
    // assertion can leave the test early.
    engine::Random::Seed(engine::Random::kDefaultSeed);
    ASSERT_EQ(a.size(), 8u);
    ASSERT_EQ(b.size(), 8u);
    ASSERT_EQ(c.size(), 8u);
    bool differs = false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        // One particle with another x is enough: a different seed need not move all eight.
        differs = differs || a[i].x != c[i].x;
    }
    EXPECT_TRUE(differs);
}

TEST_F(ParticleSystemTest, EffectsLeaveTheGamesRandomDrawsUntouched) {
    engine::Random::Seed(3);
    const float expected = engine::Random::Value();
    // Seeded again so that the next draw would be the expected one. If the 50 particles took their
    // random angles from the same sequence, the last check would read a later value.
    engine::Random::Seed(3);
    ParticleSystem* ps = MakeEmitter(engine);
    ps->burstCount = 50;
    ps->spreadAngle = 90.0f;
    ps->Play();
    engine.RunFrames(5);
    EXPECT_EQ(engine::Random::Value(), expected);
}

TEST_F(ParticleSystemTest, StartDelayHoldsTheBurstBackInGameTime) {
    ParticleSystem* ps = MakeEmitter(engine);
    ps->burstCount = 5;
    ps->startDelay = 0.5f;
    ps->Play();
    // Waiting for the delay already counts as playing, although no particle exists yet.
    EXPECT_TRUE(ps->isPlaying());
    engine.RunFrames(29);
    EXPECT_TRUE(ps->particles().empty());
    engine.RunFrame();  // half a second at 60 frames a second
    EXPECT_EQ(ps->particles().size(), 5u);

    // The first burst is still alive with its 10 second life. It has to go, or the empty check at
    // the end would find it.
    ps->Clear();
    ps->Play();
    ps->Stop();  // stopped while waiting: nothing comes out
    engine.RunFrames(60);
    EXPECT_TRUE(ps->particles().empty());
    EXPECT_FALSE(ps->isPlaying());
}
