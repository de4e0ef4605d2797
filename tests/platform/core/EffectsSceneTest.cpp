// Sound, particle and animation components as scene files describe them.
#include "platform/drawing/ParticleSystem.h"
#include "platform/sound/AudioSource.h"
#include "platform/sound/AudioSystem.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::Engine;

TEST(EffectsSceneTest, SceneFileSetsUpSoundParticlesAndAnimations) {
    // Made before the engine and so destroyed after it; errors from the engine's start and from
    // loading are within its reach.
    test::LogCapture log;
    Engine engine{test::TestConfig()};
    ASSERT_TRUE(engine.LoadSceneFile("scenes/effects.json"));
    engine.RunFrame();
    // The message is built with a guard because front() on an empty list is undefined.
    EXPECT_TRUE(log.errors.empty()) << (log.errors.empty() ? "" : log.errors.front());

    auto* welder = engine.FindPath("Welder");
    auto* source = welder->GetComponent<engine::AudioSource>();
    ASSERT_TRUE(source->isPlaying());
    const auto& voices = engine.FindSystem<engine::AudioSystem>()->voices();
    // An assertion that ends the test, since voices[0] is read next.
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_FLOAT_EQ(voices[0].volume, 0.5f);
    EXPECT_TRUE(voices[0].loop);
    EXPECT_EQ(source->displayName(), "Welding");

    const auto* particles = welder->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(particles->particles().size(), 6u);
    // The layer is looked up by name, so the check holds wherever "Effects" stands in the layer
    // list.
    EXPECT_EQ(particles->drawLayer(), engine::SortingLayer::IndexOf("Effects"));

    const auto* animator = welder->GetComponent<engine::Animator>();
    EXPECT_TRUE(animator->isPlaying());
    // A single frame has run, and the animation stands at two sixtieths of a second, about 0.0333.
    // The tolerance takes up float rounding but is far smaller than one sixtieth.
    EXPECT_NEAR(animator->time(), 2.0f / 60.0f, 1e-5f);
    EXPECT_GT(engine.FindPath("Arrow")->GetComponent<engine::LoopingAnimation>()->time(), 0.0f);
}

TEST(EffectsSceneTest, MissingSoundIsOneErrorLineAndTheSceneStillRuns) {
    test::LogCapture log;
    Engine engine{test::TestConfig()};
    ASSERT_TRUE(engine.LoadSceneFile("scenes/missing_sound.json"));
    // Two frames, so that an error reported again on each frame would give a second line and fail
    // the count.
    engine.RunFrames(2);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("no_such_horn"), std::string::npos) << log.errors[0];
    // A silent clip of length 0 plays and ends at once.
    EXPECT_FALSE(engine.FindPath("Horn")->GetComponent<engine::AudioSource>()->isPlaying());
}
