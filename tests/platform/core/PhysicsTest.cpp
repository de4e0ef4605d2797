// Colliders, bounds, trigger contacts and rigid bodies.
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/input/Rigidbody2D.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::BoxCollider2D;
using engine::CircleCollider2D;
using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using test::Journal;

namespace {

class PhysicsTest : public ::testing::Test {
protected:
    // The journal is shared by all tests in the process, so entries of an earlier test have to go
    // first.
    void SetUp() override { Journal().clear(); }

    // Makes an object with a box or circle collider of default size and a Toucher, which writes a
    // journal entry such as "A.Trigger:B" when A's trigger step runs for B.
    GameObject* Body(const char* name, Vec3 at, bool trigger, bool circle = false) {
        GameObject* o = engine.CreateObject(name);
        o->transform().SetPosition(at);
        if (circle) {
            o->AddComponent<CircleCollider2D>()->isTrigger = trigger;
        } else {
            o->AddComponent<BoxCollider2D>()->isTrigger = trigger;
        }
        o->AddComponent<test::Toucher>();
        return o;
    }
    Engine engine{test::TestConfig()};
};

TEST(BoundsTest, EdgesCountAsInsideAndTouching) {
    // Bounds are built from the centre and half the size, so this one spans -1 to 1 on both axes.
    // The box at 2 starts at 1 and touches; the one at 2.01 starts at 1.01 and does not.
    const engine::Bounds a{{0, 0}, {1, 1}};
    struct Case { engine::Bounds other; bool intersects; };
    const Case cases[] = {
        {{{2, 0}, {1, 1}}, true},     // edges touch
        {{{2.01f, 0}, {1, 1}}, false},
        {{{0.5f, 0.5f}, {0.1f, 0.1f}}, true},  // inside
        {{{0, -2}, {1, 1}}, true},    // touching below
        {{{1.5f, 1.5f}, {0.4f, 0.4f}}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(a.Intersects(c.other), c.intersects) << c.other.center.x << "," << c.other.center.y;
    // A corner point counts as inside as well, not just points on an edge.
    EXPECT_TRUE(a.Contains(engine::Vec2{1, -1}));
    EXPECT_FALSE(a.Contains(engine::Vec2{1.001f, 0}));
}

TEST_F(PhysicsTest, BoundsFollowOffsetScaleAndRotation) {
    GameObject* parent = engine.CreateObject("Parent");
    parent->transform().SetPosition({1, 1, 0});
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* o = engine.CreateObject("Box", parent);
    o->transform().SetLocalPosition({0, 0, 0});
    o->transform().SetLocalRotation(90.0f);
    auto* box = o->AddComponent<BoxCollider2D>();
    box->size = {2, 1};
    box->offset = {1, 0};
    // Read after size and offset are set, so the result has to come from their current values and
    // from the parent's transform.
    const engine::Bounds b = box->bounds();
    // Offset (1,0) turned 90 degrees and scaled by 2: centre (1, 3); 2x1 turned: 1 wide, 2 high, times 2.
    EXPECT_NEAR(b.center.x, 1.0f, 1e-4f);
    EXPECT_NEAR(b.center.y, 3.0f, 1e-4f);
    EXPECT_NEAR(b.size().x, 2.0f, 1e-4f);
    EXPECT_NEAR(b.size().y, 4.0f, 1e-4f);
    // The box spans x from 0 to 2 and y from 1 to 5. The first point lies just inside the upper
    // right corner, the second 0.1 beyond the right edge.
    EXPECT_TRUE(box->OverlapPoint({1.9f, 4.9f}));
    EXPECT_FALSE(box->OverlapPoint({2.1f, 3.0f}));
}

TEST_F(PhysicsTest, TriggerStepsRunOncePerOverlapStartOnBothSides) {
    GameObject* a = Body("A", {0, 0, 0}, true);
    // B is solid. One trigger in the pair is enough for both objects to get their step.
    GameObject* b = Body("B", {5, 0, 0}, false, true);
    engine.RunFrame();
    EXPECT_TRUE(Journal().empty());

    b->transform().SetPosition({1.0f, 0, 0});  // circle edge touches the box edge
    // Three frames in contact still give one entry for each side: the step marks the start of an
    // overlap, not its duration.
    engine.RunFrames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Trigger:B", "B.Trigger:A"}));

    b->transform().SetPosition({5, 0, 0});
    // This frame lets the engine see the two apart. Without it the next overlap would pass as the
    // same contact and add no entries.
    engine.RunFrame();
    b->transform().SetPosition({0.2f, 0, 0});
    engine.RunFrame();
    EXPECT_EQ(Journal().size(), 4u);

    // A collider switched off and on again begins a new contact.
    a->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // Here too a frame has to run while the collider is off, so that the old contact ends before
    // the new one starts.
    engine.RunFrame();
    a->GetComponent<BoxCollider2D>()->SetEnabled(true);
    engine.RunFrame();
    EXPECT_EQ(Journal().size(), 6u);
}

TEST_F(PhysicsTest, NoTriggerStepWithoutATriggerOrWhenInactive) {
    Body("A", {0, 0, 0}, false);
    Body("B", {0.5f, 0, 0}, false);
    // C overlaps both others and is a trigger, so being inactive is what keeps it silent. A and B
    // overlap too, but neither is a trigger.
    GameObject* c = Body("C", {0, 0.5f, 0}, true);
    c->SetActive(false);
    engine.RunFrames(2);
    EXPECT_TRUE(Journal().empty());
}

TEST_F(PhysicsTest, DynamicBodiesFallKinematicOnesDoNot) {
    GameObject* falling = engine.CreateObject("Falling");
    auto* dynamicBody = falling->AddComponent<engine::Rigidbody2D>();
    GameObject* carried = engine.CreateObject("Carried");
    auto* kinematic = carried->AddComponent<engine::Rigidbody2D>();
    kinematic->bodyType = engine::BodyType::Kinematic;
    kinematic->velocity = {1, 0};

    // With the default mass an impulse of 5 gives a speed of 5 units a second.
    dynamicBody->AddImpulse({0, 5});
    engine.RunFrames(60);
    // Up at 5 units/s, slowed by gravity: about 5 - 9.81/2 after one second.
    EXPECT_NEAR(falling->transform().position().y, 5.0f - 9.81f / 2.0f, 0.1f);
    // After one second the speed is about 5 - 9.81 = -4.81, so the body is already on its way
    // down.
    EXPECT_LT(dynamicBody->velocity.y, 0.0f);
    EXPECT_NEAR(carried->transform().position().x, 1.0f, 1e-3f);
    EXPECT_FLOAT_EQ(carried->transform().position().y, 0.0f);

    kinematic->AddImpulse({0, 100});  // no effect on a kinematic body
    kinematic->MovePosition({-3, 2});
    // The move is carried out by the frame, not by the call. The body still has a velocity of 1 in
    // x, yet it ends at exactly -3: the move replaces that frame's travel.
    engine.RunFrame();
    EXPECT_FLOAT_EQ(carried->transform().position().x, -3.0f);
    EXPECT_FLOAT_EQ(carried->transform().position().y, 2.0f);
}

}  // namespace

namespace {

TEST_F(PhysicsTest, ABodyCarriedByMovePositionTouchesWhatLiesOnItsWay) {
    // A small circle carried in one step from far left to far right, past a
    // box and a circle it never rests on; a third one off the way stays untouched.
    Body("Box", {0, 0, 0}, true);
    // Its lower edge is at 0.6 - 0.5 = 0.1, and the mover's circle of radius 0.2 reaches up to
    // 0.2, so the two meet in passing. Aside starts at 2.5, far above.
    Body("Round", {3, 0.6f, 0}, true, true);
    Body("Aside", {1.5f, 3, 0}, true, true);
    GameObject* mover = Body("Mover", {-6, 0, 0}, true, true);
    mover->GetComponent<CircleCollider2D>()->radius = 0.2f;
    auto* body = mover->AddComponent<engine::Rigidbody2D>();
    body->bodyType = engine::BodyType::Kinematic;
    engine.RunFrame();
    // The frame before this settles the starting place, so later entries can come from the move
    // alone.
    ASSERT_TRUE(Journal().empty());

    body->MovePosition({6, 0});
    engine.RunFrame();
    // Counts the entries on the mover's side alone. An exact 1 also rules out a repeated step
    // within one sweep.
    auto touched = [](const std::string& name) {
        return std::count(Journal().begin(), Journal().end(), "Mover.Trigger:" + name);
    };
    EXPECT_EQ(touched("Box"), 1);
    EXPECT_EQ(touched("Round"), 1);
    EXPECT_EQ(touched("Aside"), 0);

    // Set down by hand, it sweeps nothing: only where it lands counts.
    Journal().clear();
    // The straight way back from (6, 0) would cross Round and Box again, so an empty journal shows
    // that no sweep took place.
    mover->transform().SetPosition({-6, 0.6f, 0});
    engine.RunFrame();
    EXPECT_TRUE(Journal().empty());
}

}  // namespace
