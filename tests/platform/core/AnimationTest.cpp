// Animations: keyframed clips from content files (interpolation around the
// rest pose, events, looping, holding while disabled, broken files) and the
// simple looping motions.
#include "platform/drawing/SpriteRenderer.h"
#include "platform/time/Animator.h"
#include "platform/time/LoopingAnimation.h"
#include "platform/time/Tween.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::Animator;
using engine::AnimationClip;
using engine::Engine;
using engine::GameObject;
using engine::LoopingAnimation;
using test::Probe;

namespace {

// Fixture for both the clip tests and the looping-motion tests. A test puts an object in a known
// rest pose, adds a component, runs a fixed number of frames and compares the transform with
// values worked out from that pose.
class AnimationTest : public ::testing::Test {
protected:
    // Frames of 1/8 s add up exactly.
    AnimationTest() { engine.SetFrameSeconds(0.125f); }

    // An object at (1, 1), turned 10 degrees, scaled 2, with a probe for events.
    Animator* MakeAnimated(const std::string& clip, bool playOnStart = true) {
        // The pose set here is the base of the expected numbers in the clip tests, so changing it
        // shifts them. object and probe are overwritten: a test that calls this in a loop checks
        // the newest object while the earlier ones stay in the same engine.
        object = engine.CreateObject("Thing");
        object->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        object->transform().SetLocalRotation(10.0f);
        object->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        probe = object->AddComponent<Probe>();
        auto animator = std::make_unique<Animator>();
        // The fields are set before the animator is handed over. AddComponent takes ownership, and
        // the pointer it returns is the way back to the component.
        animator->clip = clip;
        animator->playOnStart = playOnStart;
        return static_cast<Animator*>(object->AddComponent(std::move(animator)));
    }

    Engine engine{test::TestConfig()};
    GameObject* object = nullptr;
    Probe* probe = nullptr;
};

}  // namespace

TEST_F(AnimationTest, KeyframesInterpolateAroundTheRestPoseAndHoldAtTheEnd) {
    Animator* animator = MakeAnimated("step");
    auto* sprite = object->AddComponent<engine::SpriteRenderer>();
    // Set before the first frame, so 0.8 is the rest alpha. The clip's alpha multiplies it: at 0.5
    // s the factor is 0.75, and 0.8 * 0.75 gives 0.6.
    sprite->color.a = 0.8f;
    struct Case {
        int frames;  // run since the previous case
        float x, y, rotation, scaleX, alpha;
    };
    // The frame counts add up, so the rows stand at 0.5, 1, 1.5 and 2.5 s. Position and rotation
    // are offsets from rest: at 0.5 s the angle is 10 + 22.5 = 32.5. Scale is a factor on rest: at
    // 1 s x is 2 * 3 = 6.
    const Case cases[] = {
        {4, 2.0f, 3.0f, 32.5f, 4.0f, 0.6f},   // 0.5 s
        {4, 3.0f, 5.0f, 55.0f, 6.0f, 0.4f},   // 1 s
        {4, 3.0f, 3.0f, 77.5f, 6.0f, 0.2f},   // 1.5 s; scale holds after its last key
        {8, 3.0f, 1.0f, 100.0f, 6.0f, 0.0f},  // past the end
    };
    for (const Case& c : cases) {
        engine.RunFrames(c.frames);
        const auto& t = object->transform();
        EXPECT_NEAR(t.localPosition().x, c.x, 1e-4f) << animator->time();
        EXPECT_NEAR(t.localPosition().y, c.y, 1e-4f) << animator->time();
        EXPECT_NEAR(t.localRotation(), c.rotation, 1e-3f) << animator->time();
        EXPECT_NEAR(t.localScale().x, c.scaleX, 1e-4f) << animator->time();
        // The clip scales x alone, so y must keep its rest value.
        EXPECT_NEAR(t.localScale().y, 2.0f, 1e-4f) << animator->time();
        EXPECT_NEAR(sprite->color.a, c.alpha, 1e-4f) << animator->time();
    }
    EXPECT_FALSE(animator->isPlaying());
}

TEST_F(AnimationTest, EventsFireOnceWhenPassedWhateverTheFrameLength) {
    // MakeAnimated gives a fresh probe per pass, so the counts start anew. The passes run 34, 6
    // and 2 frames, which takes each of them past 4 s. With 5 s frames the first frame jumps over
    // the whole clip and must still deliver all three calls.
    for (const float frame : {0.125f, 1.0f, 5.0f}) {
        engine.SetFrameSeconds(frame);
        MakeAnimated("step");
        engine.RunFrames(static_cast<int>(4.0f / frame) + 2);
        EXPECT_EQ(probe->calls, 3) << frame;
        EXPECT_EQ(probe->lastInt, 5) << frame;
        EXPECT_EQ(probe->lastString, "done") << frame;
    }
}

TEST_F(AnimationTest, AnEventFiresInTheFrameThatReachesItsTime) {
    MakeAnimated("step");
    // The event with argument 5 sits at 0.5 s. Three frames stop one short of it and the fourth
    // lands exactly on it, so reaching the time counts as passing it.
    engine.RunFrames(3);  // 0.375 s
    EXPECT_EQ(probe->lastInt, 0);
    engine.RunFrame();  // 0.5 s
    EXPECT_EQ(probe->lastInt, 5);
}

TEST_F(AnimationTest, LoopingClipWrapsAndFiresItsEventsEveryCycle) {
    Animator* animator = MakeAnimated("loop");
    // The cycle lasts 1 s, so time() gives 1.25 - 1 = 0.25 and x is 1 + 4 * 0.25 = 2. The event
    // has been passed once in the first cycle and once in the second.
    engine.RunFrames(10);  // 1.25 s
    EXPECT_TRUE(animator->isPlaying());
    EXPECT_NEAR(animator->time(), 0.25f, 1e-5f);
    EXPECT_NEAR(object->transform().localPosition().x, 2.0f, 1e-4f);
    EXPECT_EQ(probe->calls, 2);
    // One long frame passes the event in three cycles.
    engine.SetFrameSeconds(3.0f);
    // Firing the event at most once per frame would give 3 calls here instead of 5.
    engine.RunFrame();
    EXPECT_EQ(probe->calls, 5);
}

TEST_F(AnimationTest, DisabledAnimatorHoldsAndStopRestoresTheRestPose) {
    Animator* animator = MakeAnimated("loop");
    engine.RunFrames(2);
    const float held = object->transform().localPosition().x;
    animator->SetEnabled(false);
    engine.RunFrames(3);
    EXPECT_EQ(object->transform().localPosition().x, held);
    animator->SetEnabled(true);
    engine.RunFrame();
    // Time stands still while disabled: two frames before and one after make 0.375 s. Had the
    // three disabled frames counted, it would be 0.75 s and x would be 4.
    EXPECT_NEAR(object->transform().localPosition().x, 1.0f + 4.0f * 0.375f, 1e-4f);
    animator->Stop();
    EXPECT_FALSE(animator->isPlaying());
    // No frame runs after Stop, so Stop itself has to write the rest pose.
    EXPECT_EQ(object->transform().localPosition().x, 1.0f);
}

TEST_F(AnimationTest, BrokenOrMissingClipIsReportedOnceAndNothingMoves) {
    for (const char* name : {"broken/not_json", "broken/no_duration", "broken/bad_value", "broken/unknown_track",
                             "broken/unordered", "broken/event_without_method", "no_such_clip"}) {
        // The failed animators of earlier passes are still in the engine, so a repeated report
        // from one of them would also break the count of one below.
        test::LogCapture log;
        Animator* animator = MakeAnimated(name);
        engine.RunFrames(3);
        // Asking again for a clip that failed must neither start it nor add a second line.
        animator->Play(name);
        engine.RunFrame();
        EXPECT_FALSE(animator->isPlaying()) << name;
        EXPECT_EQ(object->transform().localPosition().x, 1.0f) << name;
        ASSERT_EQ(log.errors.size(), 1u) << name;
        EXPECT_NE(log.errors[0].find(name), std::string::npos) << log.errors[0];
    }
}

TEST(AnimationContentTest, BuiltInClipsLoadAndOnlyThePathEnds) {
    test::LogCapture log;
    const std::string content = std::string(TEST_CONTENT_DIR) + "/../../content";
    for (const char* name : {"bob", "spin", "pulse", "sway", "path"}) {
        const auto clip = AnimationClip::Load(content, name);
        ASSERT_NE(clip, nullptr) << name;
        // The name is made a std::string because comparing two char pointers would compare
        // addresses, not text.
        EXPECT_EQ(clip->loop, std::string(name) != "path") << name;
    }
    EXPECT_TRUE(log.errors.empty());
}

TEST_F(AnimationTest, LoopingMotionsMoveAQuarterCycleAndRestWhenDisabled) {
    struct Case {
        const char* kind;
        float amplitude;
        float y, rotation, scale;
    };
    // A quarter of 2 s is 0.5 s, the peak of the swing. bob adds its amplitude to y (1 + 0.5),
    // sway adds it to the angle (10 + 8), pulse scales by 1 + amplitude (2 * 1.25), and spin turns
    // 360 / 4 = 90 degrees even with amplitude 0.
    const Case cases[] = {
        {"bob", 0.5f, 1.5f, 10.0f, 2.0f},
        {"sway", 8.0f, 1.0f, 18.0f, 2.0f},
        {"pulse", 0.25f, 1.0f, 10.0f, 2.5f},
        {"spin", 0.0f, 1.0f, 100.0f, 2.0f},
    };
    for (const Case& c : cases) {
        GameObject* o = engine.CreateObject(c.kind);
        o->transform().SetLocalPosition({1.0f, 1.0f, 0.0f});
        o->transform().SetLocalRotation(10.0f);
        o->transform().SetLocalScale({2.0f, 2.0f, 1.0f});
        auto motion = std::make_unique<LoopingAnimation>();
        motion->kind = c.kind;
        motion->amplitude = c.amplitude;
        motion->period = 2.0f;
        auto* m = static_cast<LoopingAnimation*>(o->AddComponent(std::move(motion)));
        engine.RunFrames(4);  // a quarter of the period
        const auto& t = o->transform();
        EXPECT_NEAR(t.localPosition().y, c.y, 1e-4f) << c.kind;
        EXPECT_NEAR(t.localRotation(), c.rotation, 1e-3f) << c.kind;
        EXPECT_NEAR(t.localScale().x, c.scale, 1e-4f) << c.kind;
        // t is a reference, so the checks below see the pose after the disabling. They are exact
        // because the rest values themselves must come back.
        m->SetEnabled(false);
        engine.RunFrames(2);
        EXPECT_EQ(t.localPosition().y, 1.0f) << c.kind;
        EXPECT_EQ(t.localRotation(), 10.0f) << c.kind;
        EXPECT_EQ(t.localScale().x, 2.0f) << c.kind;
    }
}

TEST_F(AnimationTest, StoppingALoopingMotionPutsBackOnlyWhatItMoves) {
    // A part pulsing on a shelf is carried elsewhere by a tween, then its pulse stops.
    GameObject* o = engine.CreateObject("Part");
    o->transform().SetLocalPosition({0, 5, 0});
    auto motion = std::make_unique<LoopingAnimation>();
    motion->kind = "pulse";
    motion->amplitude = 0.1f;
    auto* m = static_cast<LoopingAnimation*>(o->AddComponent(std::move(motion)));
    engine::Tween::Move(o, {3, -2, 0}, 0.5f);
    // 40 frames are 5 s, well past the 0.5 s move, so the part stands at its target when the pulse
    // stops. Putting back a whole rest pose would throw it back to (0, 5).
    engine.RunFrames(40);
    m->SetEnabled(false);
    EXPECT_EQ(o->transform().localPosition().x, 3.0f);
    EXPECT_EQ(o->transform().localPosition().y, -2.0f);
    EXPECT_EQ(o->transform().localScale().x, 1.0f) << "its own property is put back";
}

TEST_F(AnimationTest, UnknownLoopingKindIsReportedOnceAndHoldsStill) {
    test::LogCapture log;
    GameObject* o = engine.CreateObject("Odd");
    auto motion = std::make_unique<LoopingAnimation>();
    motion->kind = "wobble";
    auto* m = static_cast<LoopingAnimation*>(o->AddComponent(std::move(motion)));
    engine.RunFrames(3);
    // Switching off and on starts the motion again, which is where a second report could arise.
    m->SetEnabled(false);
    m->SetEnabled(true);
    engine.RunFrames(3);
    EXPECT_EQ(o->transform().localPosition().y, 0.0f);
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("wobble"), std::string::npos);
}
