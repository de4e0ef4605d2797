// Timed behaviour: tweens, routines, delayed calls and calls by name, at
// game-time scale 1 and 0.
#include "platform/time/Time.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::Ease;
using engine::Engine;
using engine::GameObject;
using engine::Time;
using engine::Tween;
using engine::Vec3;
using test::Probe;

namespace {

// An engine with one object and one Probe on it for each test. The members are built in the order
// written, and each needs the one before it. The frame counts in the tests rest on 60 frames to a
// second.
class TimeTest : public ::testing::Test {
protected:
    Engine engine{test::TestConfig()};
    GameObject* object = engine.CreateObject("Thing");
    Probe* probe = object->AddComponent<Probe>();
};

// The log is taken by reference and used after each wait, so the caller's vector must outlive the
// routine.
engine::Routine TwoWaits(std::vector<std::string>& log) {
    log.push_back("begin");
    co_await engine::WaitSeconds(1.0f);
    log.push_back("game");
    co_await engine::WaitRealSeconds(0.5f);
    log.push_back("real");
}

}  // namespace

// 30 frames are half of the second, so x = 6 * 0.5 = 3. The 100 frames at scale 0 add nothing, 29
// more make 59 frames of game time, and the next one completes the move.
TEST_F(TimeTest, MoveTweenFollowsGameTimeAndHoldsAtScaleZero) {
    bool done = false;
    Tween::Move(object, {6, 0, 0}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { done = true; });
    engine.RunFrames(30);
    EXPECT_NEAR(object->transform().position().x, 3.0f, 1e-3f);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(100);
    EXPECT_NEAR(object->transform().position().x, 3.0f, 1e-3f);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1.0f);
    engine.RunFrames(29);
    EXPECT_FALSE(done);
    engine.RunFrame();
    EXPECT_TRUE(done);
    // Compared exactly: the last step must land on the target value itself, not on a rounded
    // interpolation.
    EXPECT_EQ(object->transform().position().x, 6.0f);
}

TEST_F(TimeTest, RealTimeTweensRunWhileGameTimeStands) {
    Time::SetTimeScale(0.0f);
    // 0.5 s are 30 frames of real time, and they must count in full although the scale is 0.
    Tween::Scale(object, {3, 3, 1}, 0.5f).SetRealTime();
    engine.RunFrames(30);
    EXPECT_EQ(object->transform().localScale().x, 3.0f);
}

TEST_F(TimeTest, DelaysStartValuesAndCompletionOrder) {
    std::vector<std::string> order;
    object->transform().SetLocalPosition({1, 0, 0});
    // Starts after 0.5 s: the start value is taken then, not now.
    Tween::MoveLocal(object, {2, 0, 0}, 0.5f)
        .SetDelay(0.5f)
        .SetEase(Ease::Linear)
        .OnStart([&] { order.push_back("late start"); })
        .OnComplete([&] { order.push_back("late"); });
    // These two have an empty setter and serve as plain timers that end in the same frame in which
    // the delayed move begins.
    Tween::Value(probe, 0, 1, 0.5f, [](float) {}).OnComplete([&] { order.push_back("first"); });
    Tween::Value(probe, 0, 1, 0.5f, [](float) {}).OnComplete([&] { order.push_back("second"); });
    engine.RunFrames(15);
    // The object is moved during the delay, so that a start value taken too early would show in
    // the result below.
    object->transform().SetLocalPosition({0, 0, 0});
    engine.RunFrames(14);
    EXPECT_TRUE(order.empty());
    engine.RunFrame();
    // All at 0.5 s, in creation order of the tweens.
    EXPECT_EQ(order, (std::vector<std::string>{"late start", "first", "second"}));
    engine.RunFrames(15);
    // 15 of 30 frames from 0 to 2 give 1; a start value of 1 would give 1.5.
    EXPECT_NEAR(object->transform().localPosition().x, 1.0f, 0.01f);  // half way from 0, not from 1
    engine.RunFrames(14);
    EXPECT_EQ(order.size(), 3u);
    engine.RunFrame();
    EXPECT_EQ(order.back(), "late");
}

// Both moves write x in every frame while they run. At frame 30 the later one ends at -10 and its
// write stands; the first then runs on alone and reaches 10 at frame 60.
TEST_F(TimeTest, TweensOnTheSamePropertyRunTogetherAndTheLastWrites) {
    int completed = 0;
    Tween::Alpha(object, 0.0f, 1.0f);  // no colour target: dies silently
    Tween::MoveLocal(object, {10, 0, 0}, 1.0f).OnComplete([&] { ++completed; });
    Tween::MoveLocal(object, {-10, 0, 0}, 0.5f).OnComplete([&] { ++completed; });
    engine.RunFrames(30);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(object->transform().localPosition().x, -10.0f);
    engine.RunFrames(30);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(object->transform().localPosition().x, 10.0f);
}

TEST_F(TimeTest, ATweenWhoseTargetIsDestroyedDiesWithoutItsCompletion) {
    bool done = false;
    // The handle is kept beyond the tween's life: asking it afterwards must give false, not reach
    // into a slot that has been given up.
    auto ref = Tween::Move(object, {1, 1, 0}, 0.5f).OnComplete([&] { done = true; });
    engine.RunFrames(5);
    GameObject::Destroy(object);
    engine.RunFrames(60);
    EXPECT_FALSE(done);
    EXPECT_FALSE(ref.alive());
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TimeTest, ChainedTweensReuseSlotsWithoutRunningTwice) {
    int steps = 0;
    // The step passes itself on through the captured reference, so the named function must stay in
    // scope while the frames run.
    std::function<void()> next = [&] {
        ++steps;
        if (steps < 5) Tween::Value(probe, 0, 1, 0.1f, [](float) {}).OnComplete(next);
    };
    // This tween and the four started from completion steps make five. A new tween may take the
    // slot of the one just completing, and must not be completed in that same pass.
    Tween::Value(probe, 0, 1, 0.1f, [](float) {}).OnComplete(next);
    engine.RunFrames(200);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

TEST_F(TimeTest, RoutinesWaitGameTimeThenRealTime) {
    std::vector<std::string> log;
    probe->StartRoutine(TwoWaits(log));
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));  // runs at once up to its first wait
    Time::SetTimeScale(0.0f);
    engine.RunFrames(120);
    EXPECT_EQ(log.size(), 1u);  // game time stands still
    Time::SetTimeScale(0.5f);
    // At scale 0.5 one second of game time takes 120 frames, so after 119 the routine must still
    // be waiting.
    engine.RunFrames(119);
    EXPECT_EQ(log.size(), 1u);
    engine.RunFrame();
    EXPECT_EQ(log.back(), "game");
    Time::SetTimeScale(0.0f);  // real-time waits ignore the scale
    // The second wait is 0.5 s of real time, 30 frames, whatever the scale.
    engine.RunFrames(29);
    EXPECT_EQ(log.size(), 2u);
    engine.RunFrame();
    EXPECT_EQ(log.back(), "real");
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(TimeTest, RoutinesEndWithTheirComponent) {
    std::vector<std::string> log;
    probe->StartRoutine(TwoWaits(log));
    // Only the component is destroyed and its object stays, so the routine is shown to belong to
    // the component that started it.
    GameObject::Destroy(probe);
    engine.RunFrames(200);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    EXPECT_EQ(engine.routines().size(), 0u);
}

// The delay is 60 frames of game time: 100 frames at scale 0 do not count, 59 at scale 1 are one
// too few, and the next makes the call.
TEST_F(TimeTest, DelayedCallsRunOnGameTime) {
    probe->Invoke("Ping", 1.0f);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(100);
    EXPECT_EQ(probe->calls, 0);
    Time::SetTimeScale(1.0f);
    engine.RunFrames(59);
    EXPECT_EQ(probe->calls, 0);
    engine.RunFrame();
    EXPECT_EQ(probe->calls, 1);

    probe->Invoke("Ping", 0.5f);
    // Cancelled before any frame has run; the 60 frames that follow are twice the delay, so a call
    // left over would show.
    probe->CancelInvoke();
    engine.RunFrames(60);
    EXPECT_EQ(probe->calls, 1);

    // The capture is set up before Invoke, so the error is caught whether it comes with the
    // request or when the call is due.
    test::LogCapture log;
    probe->Invoke("Nothing", 0.0f);
    engine.RunFrame();
    EXPECT_TRUE(log.HasError("has no method Nothing"));
}

TEST_F(TimeTest, TimedDestructionWaitsGameTimeAndForgetsWhatIsGoneAlready) {
    GameObject* child = engine.CreateObject("Child", object);
    // The delay runs in game time, so the object must outlast the 100 frames at scale 0 and 59
    // more at scale 1.
    GameObject::Destroy(object, 1.0f);
    Time::SetTimeScale(0.0f);
    engine.RunFrames(100);
    EXPECT_EQ(engine.Find("Thing"), object);
    Time::SetTimeScale(1.0f);
    engine.RunFrames(59);
    EXPECT_EQ(engine.Find("Thing"), object);
    engine.RunFrame();
    EXPECT_EQ(engine.Find("Thing"), nullptr);
    EXPECT_EQ(engine.Find("Child"), nullptr) << "with its children";
    (void)child;

    // One destroyed before its time: nothing happens to whatever takes its slot.
    GameObject* early = engine.CreateObject("Early");
    // Two requests for one object: the second takes it away at once, while the first is still due
    // 30 frames later.
    GameObject::Destroy(early, 0.5f);
    GameObject::Destroy(early);
    engine.RunFrame();
    GameObject* next = engine.CreateObject("Next");
    // 60 frames go well past the 30 of the forgotten request. Were it tied to a slot and not to
    // the object, it would destroy Next.
    engine.RunFrames(60);
    EXPECT_EQ(engine.Find("Next"), next);
}

TEST_F(TimeTest, CallsByNameReachEveryComponentWithOrWithoutAnArgument) {
    // A second component with a Ping of its own, to show that the call does not stop at the first
    // receiver.
    auto* echo = object->AddComponent<test::Echo>();
    object->SendMessage("Ping");
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(echo->pings, 1);

    object->SendMessage("TakeInt", 7);
    EXPECT_EQ(probe->lastInt, 7);
    object->SendMessage("TakeFloat", 2);  // integers widen to floats
    EXPECT_FLOAT_EQ(probe->lastFloat, 2.0f);
    object->SendMessage("TakeString", std::string("hi"));
    EXPECT_EQ(probe->lastString, "hi");
    object->SendMessage("TakeObject", object);
    EXPECT_EQ(probe->lastObject, object);

    test::LogCapture log;
    object->SendMessage("Missing");
    EXPECT_TRUE(log.HasError("SendMessage Missing has no receiver on Thing"));
    // A value of the wrong type must be refused with an error, and lastInt keeps the 7 from the
    // earlier call.
    object->SendMessage("TakeInt", std::string("seven"));
    EXPECT_TRUE(log.HasError("takes an integer"));
    EXPECT_EQ(probe->lastInt, 7);
}

TEST_F(TimeTest, ATweenDiesWithItsOwnerNotOnlyWithItsTarget) {
    GameObject* caller = engine.CreateObject("Caller");
    Probe* owner = caller->AddComponent<Probe>();
    bool done = false;
    // Owner and target sit on different objects, so the end of the tween can only come from the
    // owner.
    Tween::Move(object, {1, 1, 0}, 0.5f).SetOwner(owner).OnComplete([&] { done = true; });
    engine.RunFrames(5);
    GameObject::Destroy(caller);  // the target lives on
    engine.RunFrames(60);
    EXPECT_FALSE(done);
    EXPECT_EQ(engine.tweens().activeCount(), 0u);
}

namespace {
// Runs inside StartRoutine up to its first wait, so the stop reaches the outer routine while that
// one is still on the call stack.
engine::Routine Inner(Probe* outerOwner, bool& innerRan) {
    innerRan = true;
    outerOwner->StopAllRoutines();  // stops the routine that started this one, while it runs
    co_await engine::NextFrame{};
}
engine::Routine Outer(Probe* self, Probe* other, std::vector<std::string>& log, bool& innerRan) {
    // Read again after the inner routine has stopped this one: the local must still hold 7, which
    // it would not reliably do if the stop had freed the running routine's frame.
    int local = 7;
    other->StartRoutine(Inner(self, innerRan));
    log.push_back("after inner " + std::to_string(local));
    // The stopped routine may run on to its next wait but is not resumed from there, so the line
    // after it stays out of the log.
    co_await engine::NextFrame{};
    log.push_back("never");
}
}  // namespace

TEST_F(TimeTest, ARoutineStoppedFromARoutineItStartedEndsSafely) {
    Probe* other = engine.CreateObject("Other")->AddComponent<Probe>();
    std::vector<std::string> log;
    bool innerRan = false;
    probe->StartRoutine(Outer(probe, other, log, innerRan));
    engine.RunFrames(3);
    EXPECT_TRUE(innerRan);
    EXPECT_EQ(log, (std::vector<std::string>{"after inner 7"}));
}

// --- routines that wait for what happens: tweens, signals, other routines ---

namespace {
// Awaits one tween after another and logs the frame of each resumption. With ownStep the first
// tween also has a completion step, which must neither be replaced by the wait nor run after it.
engine::Routine AwaitsTween(GameObject* object, std::vector<std::string>& log, bool ownStep) {
    log.push_back("begin");
    auto move = Tween::Move(object, {6, 0, 0}, 0.5f);
    if (ownStep) move.OnComplete([&log] { log.push_back("tween's own step"); });
    co_await move;
    log.push_back("resumed at " + std::to_string(engine::Time::frameCount()));
    co_await Tween::Rotate(object, 90.0f, 0.5f);
    log.push_back("rotated at " + std::to_string(engine::Time::frameCount()));
}

// Waits again within the same resumption, so Fire must resume only those who waited when it began,
// or this loop would keep it busy for ever. It ends only by being stopped.
engine::Routine AwaitsSignal(engine::Signal& signal, int& resumes) {
    for (;;) {
        co_await signal;
        ++resumes;
    }
}

// With waits false the body ends without ever suspending, which tests the path where an awaited
// routine is already done.
engine::Routine Child(std::vector<std::string>& log, bool waits) {
    log.push_back("child");
    if (waits) co_await engine::WaitSeconds(0.5f);
    log.push_back("child done at " + std::to_string(engine::Time::frameCount()));
}

engine::Routine Parent(std::vector<std::string>& log, bool childWaits) {
    co_await Child(log, childWaits);
    log.push_back("parent at " + std::to_string(engine::Time::frameCount()));
    co_await Child(log, false);
    log.push_back("parent end");
}
}  // namespace

TEST_F(TimeTest, ARoutineAwaitingATweenResumesInTheFrameItCompletesAfterItsOwnStep) {
    for (const bool ownStep : {false, true}) {
        SCOPED_TRACE(ownStep ? "with its own completion step" : "without one");
        // The first round leaves the object at x = 6, so it is put back for the second.
        object->transform().SetPosition({0, 0, 0});
        std::vector<std::string> log;
        bool callbackDone = false;
        // The same tween written as a completion step: the routine must resume in the same frame.
        std::int64_t callbackFrame = 0;
        // The twin is created first and has the same length, so its completion gives the frame in
        // which the routine has to resume.
        Tween::Move(engine.CreateObject("Twin"), {6, 0, 0}, 0.5f).OnComplete([&] {
            callbackDone = true;
            callbackFrame = engine::Time::frameCount();
        });
        probe->StartRoutine(AwaitsTween(object, log, ownStep));
        EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
        engine.RunFrames(29);
        EXPECT_EQ(log.size(), 1u);
        engine.RunFrames(1);
        ASSERT_TRUE(callbackDone);
        std::vector<std::string> expected{"begin"};
        if (ownStep) expected.push_back("tween's own step");
        expected.push_back("resumed at " + std::to_string(callbackFrame));
        EXPECT_EQ(log, expected);
        EXPECT_FLOAT_EQ(object->transform().position().x, 6.0f);
        engine.RunFrames(30);
        ASSERT_EQ(log.size(), expected.size() + 1);
        // The rotation starts in the frame of the resumption, so its 0.5 s end exactly 30 frames
        // later.
        EXPECT_EQ(log.back(), "rotated at " + std::to_string(callbackFrame + 30));
    }
}

TEST_F(TimeTest, ARoutineWaitingForATweenWhoseTargetIsDestroyedWaitsUntilItsOwnerGoes) {
    GameObject* target = engine.CreateObject("Target");
    std::vector<std::string> log;
    probe->StartRoutine(AwaitsTween(target, log, false));
    engine.RunFrames(5);
    // The tween dies without completing, so nothing resumes the routine. It belongs to another
    // object and stays waiting until that one is destroyed.
    GameObject::Destroy(target);
    engine.RunFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
    GameObject::Destroy(object);
    engine.RunFrames(2);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(TimeTest, ASignalResumesTheRoutinesWaitingOnItInsideFireAndOnlyThose) {
    engine::Signal signal;
    signal.Fire();  // nobody waits: nothing is kept for later
    int first = 0;
    int second = 0;
    probe->StartRoutine(AwaitsSignal(signal, first));
    EXPECT_EQ(first, 0);
    signal.Fire();
    EXPECT_EQ(first, 1) << "resumed inside Fire, no frame needed";
    Probe* other = engine.CreateObject("Other")->AddComponent<Probe>();
    other->StartRoutine(AwaitsSignal(signal, second));
    signal.Fire();
    EXPECT_EQ(first, 2) << "once per Fire, waiting again for the next";
    EXPECT_EQ(second, 1);
    // One of the two waiting routines loses its owner; the next Fire must pass it over and still
    // resume the other.
    GameObject::Destroy(other->gameObject());
    engine.RunFrames(1);
    signal.Fire();
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 1) << "a routine whose owner is gone stays stopped";
    probe->StopAllRoutines();
    signal.Fire();
    EXPECT_EQ(first, 3);
    EXPECT_EQ(engine.routines().size(), 0u);
}

TEST_F(TimeTest, ARoutineAwaitingAnotherCarriesOnTheMomentItEnds) {
    for (const bool childWaits : {false, true}) {
        SCOPED_TRACE(childWaits ? "the child waits" : "the child ends at once");
        std::vector<std::string> log;
        const std::int64_t start = engine::Time::frameCount();
        // If the child does not wait, parent and both children run to their end inside
        // StartRoutine, so each line carries the starting frame.
        probe->StartRoutine(Parent(log, childWaits));
        if (!childWaits) {
            EXPECT_EQ(log, (std::vector<std::string>{"child", "child done at " + std::to_string(start), "parent at " +
                                                     std::to_string(start), "child", "child done at " +
                                                     std::to_string(start), "parent end"}));
            continue;
        }
        EXPECT_EQ(log, (std::vector<std::string>{"child"}));
        // The child's 0.5 s are 30 frames. Parent and second child must follow in that same frame,
        // with no frame lost on handing back.
        engine.RunFrames(30);
        const std::string at = std::to_string(start + 30);
        EXPECT_EQ(log, (std::vector<std::string>{"child", "child done at " + at, "parent at " + at, "child",
                                                 "child done at " + at, "parent end"}));
        EXPECT_EQ(engine.routines().size(), 0u);
    }
}

TEST_F(TimeTest, ARoutineAwaitingAnotherEndsWithItsOwnerWithoutResuming) {
    std::vector<std::string> log;
    probe->StartRoutine(Parent(log, true));
    engine.RunFrames(5);
    // The parent is suspended on the child, which is suspended on its timer; both must go with the
    // owner, and neither may log again.
    GameObject::Destroy(object);
    engine.RunFrames(60);
    EXPECT_EQ(log, (std::vector<std::string>{"child"}));
    EXPECT_EQ(engine.routines().size(), 0u);
}
