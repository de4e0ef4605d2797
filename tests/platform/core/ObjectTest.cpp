// Scene objects: lifecycle order, activation, deferred destruction, handles
// and transforms under rotated and scaled parents.
#include "platform/drawing/Image.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/CircleCollider2D.h"
#include "platform/time/Tween.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using engine::Vec3;
using test::Journal;
using test::Probe;

namespace {

class ObjectTest : public ::testing::Test {
protected:
    // The journal is shared by all tests in the run, so entries left by an earlier one would spoil
    // the comparisons of the whole list.
    void SetUp() override { Journal().clear(); }
    Engine engine{test::TestConfig()};
};

// Positions under a turned parent go through floating-point sines and cosines, so they are
// compared within a small tolerance and not exactly.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

}  // namespace

TEST_F(ObjectTest, CreationActivationAndFirstFrameRunInOrderOnce) {
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<Probe>();
    GameObject* b = engine.CreateObject("B");
    b->SetActive(false);
    // Added to an inactive object, the probe gets Awake at once but no OnEnable, while A's got
    // both.
    auto* pb = b->AddComponent<Probe>();
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake"}));

    // Three frames bring A one Start. B gets neither a Start nor an update while it is inactive.
    engine.RunFrames(3);
    EXPECT_EQ(Journal(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "A.Start"}));
    EXPECT_EQ(pb->updates, 0);

    // Activation runs OnEnable at once; the first-frame step waits for the next frame.
    b->SetActive(true);
    EXPECT_EQ(Journal().back(), "B.OnEnable");
    engine.RunFrame();
    EXPECT_EQ(Journal().back(), "B.Start");
    EXPECT_EQ(pb->updates, 1);

    // Every activation repeats OnEnable, never Start.
    b->SetActive(false);
    b->SetActive(true);
    engine.RunFrames(2);
    // Eight steps are in the journal by now, so reaching back three is within its range. A second
    // B.Start would show up as the last of them.
    const std::vector<std::string> tail(Journal().end() - 3, Journal().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"B.Start", "B.OnDisable", "B.OnEnable"}));
    // One update from the frame that ran Start, and two from the frames just run.
    EXPECT_EQ(pb->updates, 3);
}

TEST_F(ObjectTest, ParentActivationReachesChildrenAndDisabledComponentsWait) {
    GameObject* parent = engine.CreateObject("P");
    GameObject* child = engine.CreateObject("C", parent);
    auto* probe = child->AddComponent<Probe>();
    parent->SetActive(false);
    EXPECT_FALSE(child->activeInHierarchy());
    // The child keeps its own flag; it is inactive through its parent alone, so it comes back when
    // the parent does.
    EXPECT_TRUE(child->activeSelf());
    EXPECT_EQ(Journal().back(), "C.OnDisable");

    probe->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_TRUE(child->activeInHierarchy());
    EXPECT_EQ(Journal().back(), "C.OnDisable");  // disabled: no activation step
    engine.RunFrame();
    EXPECT_EQ(probe->updates, 0);

    // Enabling was the last thing the probe waited for, so OnEnable runs at once. No frame has run
    // it before, so its Start is still due and comes with the next frame.
    probe->SetEnabled(true);
    EXPECT_EQ(Journal().back(), "C.OnEnable");
    engine.RunFrame();
    EXPECT_EQ(Journal().back(), "C.Start");
    EXPECT_EQ(probe->updates, 1);
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrame) {
    GameObject* a = engine.CreateObject("A");
    GameObject* child = engine.CreateObject("Child", a);
    child->AddComponent<Probe>();
    auto* probe = a->AddComponent<Probe>();
    // Handles, because the plain pointers to A, the child and their probes must not be used once
    // the frame has ended; a handle can still be asked and then says it is empty.
    engine::Ref<GameObject> ref = a;
    engine::Ref<Probe> childProbe = child->GetComponent<Probe>();
    engine.RunFrame();

    // Marks A and its whole tree. The objects live on until the frame ends, so pointers such as
    // probe still work up to the next RunFrame.
    GameObject::Destroy(a);
    EXPECT_TRUE(ref);                       // still there this frame
    EXPECT_EQ(engine.Find("A"), nullptr);   // but no longer found
    EXPECT_EQ(probe->gameObject(), a);
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_FALSE(childProbe);
    EXPECT_TRUE(engine.objects().empty());
    const std::vector<std::string> tail(Journal().end() - 4, Journal().end());
    // Every OnDisable comes before the first OnDestroy, and the parent goes before the child
    // within each. The child's probe was added first, so the order follows the tree and not the
    // order of adding.
    EXPECT_EQ(tail, (std::vector<std::string>{"A.OnDisable", "Child.OnDisable", "A.OnDestroy", "Child.OnDestroy"}));
}

TEST_F(ObjectTest, DestroyingOneComponentKeepsTheObject) {
    GameObject* a = engine.CreateObject("A");
    auto* first = a->AddComponent<Probe>();
    auto* second = a->AddComponent<test::Echo>();
    engine::Ref<Probe> ref = first;
    GameObject::Destroy(first);
    // Unlike an object, which Find no longer returns once marked, a marked component is still
    // returned until the frame ends.
    EXPECT_EQ(a->GetComponent<Probe>(), first);
    engine.RunFrame();
    EXPECT_FALSE(ref);
    EXPECT_EQ(a->GetComponent<Probe>(), nullptr);
    EXPECT_EQ(a->GetComponent<test::Echo>(), second);
    EXPECT_EQ(engine.components().size(), 1u);
}

// Lookups by class compare type ids: a base class finds its derived
// components, unrelated classes find nothing, registered classes and test
// doubles alike, and the answers stay the same once they are remembered.
TEST_F(ObjectTest, GetComponentFindsAClassOrItsDerivedClassesOnly) {
    GameObject* a = engine.CreateObject("A");
    auto* probe = a->AddComponent<Probe>();
    auto* box = a->AddComponent<engine::BoxCollider2D>();
    auto* sprite = a->AddComponent<engine::SpriteRenderer>();
    GameObject* b = engine.CreateObject("B");
    auto* circle = b->AddComponent<engine::CircleCollider2D>();
    for (int round = 0; round < 2; ++round) {  // the second round reads remembered answers
        SCOPED_TRACE(round);
        // Everything on the object matches the base class, and the one added first is returned.
        EXPECT_EQ(a->GetComponent<engine::Component>(), probe);
        EXPECT_EQ(a->GetComponent<Probe>(), probe);
        EXPECT_EQ(a->GetComponent<engine::Collider2D>(), box);
        EXPECT_EQ(a->GetComponent<engine::BoxCollider2D>(), box);
        EXPECT_EQ(a->GetComponent<engine::CircleCollider2D>(), nullptr);
        EXPECT_EQ(a->GetComponent<engine::SpriteRenderer>(), sprite);
        EXPECT_EQ(a->GetComponent<engine::Image>(), nullptr);
        EXPECT_EQ(b->GetComponent<engine::Collider2D>(), circle);
        EXPECT_EQ(b->GetComponent<engine::BoxCollider2D>(), nullptr);
        EXPECT_EQ(a->GetComponents<engine::Component>().size(), 3u);
        // The search by base class covers both objects and lists a's collider before b's.
        EXPECT_EQ(engine.FindComponents<engine::Collider2D>(), (std::vector<engine::Collider2D*>{box, circle}));
        EXPECT_EQ(engine.FindComponent<engine::CircleCollider2D>(), circle);
    }
    EXPECT_EQ(sprite->className(), "SpriteRenderer");
    EXPECT_EQ(probe->className(), "Probe");
    // Never registered, so it has no name to give and className answers with a fixed text. Lookup
    // by class works without registration.
    struct Unregistered : engine::Component {};
    auto* plain = b->AddComponent<Unregistered>();
    EXPECT_EQ(b->GetComponent<Unregistered>(), plain);
    EXPECT_EQ(a->GetComponent<Unregistered>(), nullptr);
    EXPECT_EQ(plain->className(), "(unregistered component)");
    EXPECT_NE(sprite->colorTarget(), nullptr);
    EXPECT_NE(sprite->worldDrawer(), nullptr);
    // A component that does not implement an interface answers null for it, so callers have to
    // check.
    EXPECT_EQ(box->colorTarget(), nullptr);
}

// A class registered the ordinary way that implements an engine interface
// is reached through it without declaring anything more.
class Tinted : public engine::Component, public engine::ColorTarget {
public:
    // The tween reads and sets the colour through this pair, without knowing the class.
    engine::Color tweenColor() const override { return color; }
    void SetTweenColor(engine::Color c) override { color = c; }
    static void Describe(engine::ClassBuilder<Tinted>&) {}
    engine::Color color{1, 1, 1, 1};
};

TEST_F(ObjectTest, ARegisteredClassIsFoundThroughTheInterfacesItImplements) {
    engine::ClassRegistry::Register<Tinted>("Tinted");
    GameObject* a = engine.CreateObject("A");
    a->AddComponent<Probe>();
    auto* tinted = a->AddComponent<Tinted>();
    // Tinted has two bases, and the ColorTarget part need not share the address of the whole
    // object, so the expected pointer is the converted one.
    EXPECT_EQ(tinted->colorTarget(), static_cast<engine::ColorTarget*>(tinted));
    EXPECT_EQ(tinted->fillTarget(), nullptr);
    EXPECT_EQ(tinted->worldDrawer(), nullptr);
    // From alpha 1 to 0 in one second, in a straight line: after 0.5 seconds it is 1 - 0.5 = 0.5.
    // The tolerance is there because time advances in whole frames. The probe, added first, has no
    // colour and must be passed over.
    engine::Tween::Alpha(a, 0.0f, 1.0f).SetEase(engine::Ease::Linear);
    engine.RunSeconds(0.5);
    EXPECT_NEAR(tinted->color.a, 0.5f, 0.02f) << "the fade found the colour behind the probe";
}

TEST_F(ObjectTest, FindByNameAndTag) {
    GameObject* a = engine.CreateObject("Same");
    GameObject* b = engine.CreateObject("Same");
    a->SetTag("Fruit");
    b->SetTag("Fruit");
    GameObject* hidden = engine.CreateObject("Hidden");
    hidden->SetTag("Fruit");
    hidden->SetActive(false);
    // Two objects share the name; the one created first is returned.
    EXPECT_EQ(GameObject::Find("Same"), a);
    EXPECT_EQ(GameObject::FindWithTag("Fruit"), a);
    // Hidden bears the tag too, but inactive objects are left out of this search as well.
    EXPECT_EQ(GameObject::FindGameObjectsWithTag("Fruit"), (std::vector<GameObject*>{a, b}));
    EXPECT_EQ(GameObject::Find("Hidden"), nullptr);  // inactive objects are not found by name
    EXPECT_EQ(engine.FindPath("Hidden"), hidden);    // but are by path
}

TEST_F(ObjectTest, ReparentingKeepsWorldPositionRotationAndScale) {
    GameObject* parent = engine.CreateObject("Parent");
    parent->transform().SetLocalPosition({2, 1, 0});
    parent->transform().SetLocalRotation(90);
    parent->transform().SetLocalScale({2, 3, 1});

    GameObject* child = engine.CreateObject("Child", parent);
    child->transform().SetLocalPosition({1, 1, 0});
    // (1,1) scaled (2,3) = (2,3), rotated 90 = (-3,2), moved = (-1,3)
    ExpectNear(child->transform().position(), {-1, 3, 0});

    GameObject* other = engine.CreateObject("Other");
    other->transform().SetLocalPosition({-4, 0, 0});
    other->transform().SetLocalRotation(-30);
    other->transform().SetLocalScale({0.5f, 0.5f, 1});

    // In the world the child now stands at 90 + 10 = 100 degrees. To keep that under a parent
    // turned by -30, its local rotation has to become 130.
    child->transform().SetLocalRotation(10);
    const Vec3 worldPos = child->transform().position();
    const float worldRot = child->transform().rotation();
    const Vec3 worldScale = child->transform().lossyScale();
    // Without a second argument the world values are kept and the local ones worked out anew.
    child->transform().SetParent(&other->transform());
    ExpectNear(child->transform().position(), worldPos);
    EXPECT_NEAR(child->transform().rotation(), worldRot, 1e-4f);
    ExpectNear(child->transform().lossyScale(), worldScale);
    EXPECT_EQ(parent->transform().childCount(), 0u);
    EXPECT_EQ(other->transform().GetChild(0), &child->transform());

    // Without keeping the world values the local ones stay.
    const Vec3 local = child->transform().localPosition();
    child->transform().SetParent(nullptr, false);
    // With no parent, local and world position are the same, so the unchanged local value shows up
    // as the world position.
    ExpectNear(child->transform().position(), local);
}

TEST_F(ObjectTest, SettingWorldPositionUnderAParent) {
    GameObject* parent = engine.CreateObject("Parent");
    parent->transform().SetLocalPosition({1, 1, 0});
    parent->transform().SetLocalRotation(45);
    parent->transform().SetLocalScale({2, 2, 1});
    GameObject* child = engine.CreateObject("Child", parent);
    // The parent's transform is undone step by step: less its position (4, -4), turned back by 45
    // degrees about (0, -5.66), divided by its scale about (0, -2.83). That last value is the
    // local position.
    child->transform().SetPosition({5, -3, 0});
    ExpectNear(child->transform().position(), {5, -3, 0});
}

TEST_F(ObjectTest, DestroyedHandlesStayNullWhenSlotsAreReused) {
    GameObject* a = engine.CreateObject("A");
    engine::Ref<GameObject> ref = a;
    GameObject::Destroy(a);
    engine.RunFrame();
    GameObject* b = engine.CreateObject("B");  // likely reuses the slot
    // A handle must tell the old object from a new one in the same place; otherwise it would now
    // quietly lead to B.
    EXPECT_FALSE(ref);
    EXPECT_TRUE(engine::Ref<GameObject>(b));
}

// Does not use the fixture, whose engine outlives the test's body. Here the engine has to end
// while the journal can still be read.
TEST(EngineEndTest, TheEndOfARunDestroysEveryObjectTheOrdinaryWay) {
    test::Journal().clear();
    {
        engine::Engine engine{test::TestConfig()};
        engine::GameObject* root = engine.CreateObject("Root");
        root->AddComponent<test::Probe>();
        engine.CreateObject("Child", root)->AddComponent<test::Probe>();
        engine.RunFrame();
        // Drops the steps from creation and the first frame, so what is left comes from the
        // engine's end at the closing brace, with no further frame run.
        test::Journal().clear();
    }
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"Root.OnDisable", "Child.OnDisable", "Root.OnDestroy",
                                                         "Child.OnDestroy"}));
}

namespace {

// Destroys another object from its destruction step.
class Chain : public engine::Component {
public:
    engine::GameObject* next = nullptr;
    // Runs while the frame's destruction is already under way, so a new request arrives in the
    // middle of it.
    void OnDestroy() override { engine::GameObject::Destroy(next); }
};

}  // namespace

TEST_F(ObjectTest, DestructionStepsRunOnceEvenWhenRequestedTwiceOrMovedAway) {
    GameObject* a = engine.CreateObject("A");
    auto* chain = a->AddComponent<Chain>();
    GameObject* b = engine.CreateObject("B");
    auto* probe = b->AddComponent<test::Probe>();
    chain->next = b;
    engine.RunFrame();
    test::Journal().clear();
    // B's probe goes on its own, and again with B when A's step destroys B.
    GameObject::Destroy(probe);
    GameObject::Destroy(a);
    engine.RunFrame();
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"B.OnDisable", "B.OnDestroy"}));
    EXPECT_EQ(engine.Find("B"), nullptr);

    // A child marked with its tree, then moved out before the end of the frame.
    GameObject* parent = engine.CreateObject("Parent");
    GameObject* child = engine.CreateObject("Child", parent);
    child->AddComponent<test::Probe>();
    engine.RunFrame();
    test::Journal().clear();
    GameObject::Destroy(parent);
    // Leaving the tree does not save the child: the mark was set on it when its parent was
    // destroyed, and the move does not take it away.
    child->transform().SetParent(nullptr);
    engine.RunFrame();
    EXPECT_EQ(test::Journal(), (std::vector<std::string>{"Child.OnDisable", "Child.OnDestroy"}));
    // No object is left at the end, B included, though nothing but A's destruction step asked for
    // it to go.
    EXPECT_EQ(engine.objects().size(), 0u);
}
