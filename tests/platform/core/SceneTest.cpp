// Scenes: loading from files, fields and references, templates, the end of
// frame replacement, survivors, and files that are rejected.
#include "platform/base/Trace.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/time/Tween.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>

using engine::Engine;
using engine::GameObject;
using test::Journal;
using test::Probe;

namespace {

// Drives a real engine over the test content's scene files and reads the outcome in three ways:
// object lookups, the shared journal that probes and touchers write to, and trace lines caught by
// a listener. Direct loads put a scene in place at once, while requested loads wait for the end of
// a frame, so those tests run a frame between the request and the check. Later tests also set one
// scene aside under another, then either wake it or drop it.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The journal outlives a single test, so entries left by an earlier one would break the
        // exact comparisons below.
        Journal().clear();
        ASSERT_TRUE(engine.LoadBuild());
    }
    Engine engine{test::TestConfig()};
};

}  // namespace

TEST_F(SceneTest, SceneFileSetsEveryKindOfField) {
    ASSERT_TRUE(engine.LoadSceneNow(0));
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    EXPECT_EQ(engine.activeSceneName(), "First");

    GameObject* root = engine.FindPath("Root");
    ASSERT_NE(root, nullptr);
    auto* p = root->GetComponent<Probe>();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->flag);
    EXPECT_EQ(p->count, 3);
    EXPECT_FLOAT_EQ(p->speed, 1.5f);
    EXPECT_EQ(p->label, "root");
    EXPECT_FLOAT_EQ(p->point.z, 3.0f);
    EXPECT_FLOAT_EQ(p->tint.r, 1.0f);
    // The alpha is a byte fraction: 128 / 255 is about 0.50196, so a plain 0.5 would miss the 1e-6
    // tolerance.
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(p->other.get(), engine.FindPath("Root/Child"));
    // A reference can name a component as well as an object; this one must be the very Probe on
    // Keeper, not a copy.
    EXPECT_EQ(p->otherProbe.get(), engine.FindPath("Keeper")->GetComponent<Probe>());
    ASSERT_EQ(p->list.size(), 2u);
    EXPECT_EQ(p->list[1].get(), engine.FindPath("Root/Child/Grandchild"));
    EXPECT_EQ(p->numbers, (std::vector<int>{1, 2, 3}));
    ASSERT_TRUE(p->templateRef);

    GameObject* child = engine.FindPath("Root/Child");
    EXPECT_FALSE(child->activeSelf());
    EXPECT_EQ(child->tag(), "Kid");
    EXPECT_FLOAT_EQ(root->transform().rotation(), 90.0f);
    EXPECT_NEAR(child->transform().position().x, 1.0f, 1e-5f);  // (1,0) scaled 2, rotated 90, moved (1,2)
    // Scaling takes (1, 0) to (2, 0), the quarter turn to (0, 2), and the root's (1, 2) brings it
    // to (1, 4).
    EXPECT_NEAR(child->transform().position().y, 4.0f, 1e-5f);
    // This probe is switched off itself, besides sitting under an inactive parent, so the journal
    // shows its Awake without an OnEnable.
    EXPECT_FALSE(engine.FindPath("Root/Child/Grandchild")->GetComponent<Probe>()->enabled());

    // Creation steps ran after all fields were set; the inactive child's probe is awake but not enabled.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"Keeper.Awake", "Keeper.OnEnable", "Root.Awake", "Root.OnEnable",
                                                   "Grandchild.Awake"}));
}

TEST_F(SceneTest, TemplatesAreCopiedWithCloneNamesAndTheirOwnReferences) {
    ASSERT_TRUE(engine.LoadSceneNow(0));
    auto* p = engine.FindPath("Root")->GetComponent<Probe>();
    GameObject* a = engine.Instantiate(p->templateRef, {3, 4, 0});
    GameObject* b = engine.Instantiate(p->templateRef);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->name(), "Ball(Clone)");
    EXPECT_FLOAT_EQ(a->transform().position().x, 3.0f);
    // A reference inside the template must point into the copy that holds it. Checking two copies
    // catches both a link back to the template and one shared between them.
    EXPECT_EQ(a->GetComponent<Probe>()->other.get(), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(b->GetComponent<Probe>()->other.get(), &b->transform().GetChild(0)->gameObject());
}

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    std::vector<nlohmann::json> trace;
    // Set before the first load so that load's line is trace[0] and the replacement's is trace[1].
    // The lambda holds a reference to the local vector, so the listener has to be cleared before
    // the test returns.
    engine::Trace::SetListener([&](const nlohmann::json& line) { trace.push_back(line); });
    ASSERT_TRUE(engine.LoadSceneNow(0));
    GameObject* keeper = engine.FindPath("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    // A Ref turns false once its object is destroyed, which lets the test ask about the root after
    // the scene is gone; a raw pointer would dangle.
    engine::Ref<GameObject> root = engine.FindPath("Root");
    engine.RunFrame();

    engine.LoadScene("Second");
    // The request alone changes nothing: the old scene keeps its name and objects until the frame
    // has run.
    EXPECT_EQ(engine.activeSceneName(), "First");
    EXPECT_TRUE(root);
    engine.RunFrame();
    engine::Trace::SetListener({});

    EXPECT_EQ(engine.activeSceneIndex(), 1);
    EXPECT_EQ(engine.activeSceneName(), "Second");
    EXPECT_FALSE(root);
    EXPECT_EQ(engine.FindPath("Keeper"), keeper);
    EXPECT_NE(engine.FindPath("Other"), nullptr);
    ASSERT_EQ(trace.size(), 2u);
    EXPECT_EQ(trace[1]["kind"], "scene");
    EXPECT_EQ(trace[1]["index"], 1);
    EXPECT_EQ(trace[1]["name"], "Second");

    // Scenes outside the build order load by name with an index after it.
    engine.LoadScene("Extra Scene");
    engine.RunFrame();
    EXPECT_EQ(engine.activeSceneName(), "Extra Scene");
    // First is 0 and Second is 1, so the next free index is 2.
    EXPECT_EQ(engine.activeSceneIndex(), 2);
    EXPECT_EQ(engine.FindPath("Keeper"), keeper);
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndTheSceneStays) {
    ASSERT_TRUE(engine.LoadSceneNow(0));
    test::LogCapture log;
    engine.LoadScene(7);
    engine.LoadScene("Nowhere");
    // A refused request must not linger either, so a frame runs to give a queued load its chance
    // to happen.
    engine.RunFrame();
    EXPECT_EQ(engine.activeSceneName(), "First");
    EXPECT_TRUE(log.HasError("index 7"));
    EXPECT_TRUE(log.HasError("\"Nowhere\""));
}

TEST_F(SceneTest, BrokenFilesAreRejectedWithOneLineNamingFileAndItem) {
    ASSERT_TRUE(engine.LoadSceneNow(0));
    struct Case {
        const char* file;
        const char* item;
    };
    const Case cases[] = {
        {"unknown_class.json", "unknown component class \"Nope\""},
        {"unknown_field.json", "A.Probe: unknown field \"colour\""},
        {"unknown_object.json", "A.Probe.other: unknown object \"A/Missing\""},
        {"wrong_type.json", "A.Probe.count: expected an integer"},
        {"not_json.json", "not valid JSON"},
        {"missing_component.json", "object \"B\" has no Probe component"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A fresh capture for each file, so the count of exactly one error belongs to that file
        // alone.
        test::LogCapture log;
        const std::string file = std::string("scenes/broken/") + c.file;
        EXPECT_FALSE(engine.LoadSceneFile(file));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_NE(log.errors[0].find(c.item), std::string::npos) << log.errors[0];
        EXPECT_NE(log.errors[0].find(c.file), std::string::npos) << log.errors[0];
        // The running scene is untouched.
        EXPECT_EQ(engine.activeSceneName(), "First");
        EXPECT_NE(engine.FindPath("Root"), nullptr);
    }
}

namespace {

engine::Routine NoteAfter(float seconds) {
    // The coroutine is suspended here until its wait has passed, so the journal entry marks the
    // moment it resumes.
    co_await engine::WaitSeconds(seconds);
    Journal().push_back("routine done");
}

// Two overlapping triggers with a toucher each, in the running scene.
void AddTouchingPair(Engine& engine) {
    // Neither object is moved after creation, so the two boxes lie on top of each other.
    for (const char* name : {"PadA", "PadB"}) {
        GameObject* o = engine.CreateObject(name);
        o->AddComponent<engine::BoxCollider2D>()->isTrigger = true;
        o->AddComponent<test::Toucher>();
    }
}

TEST_F(SceneTest, ASceneKeptAsideSleepsWithItsClocksAndWakesWhereItWasLeft) {
    std::vector<nlohmann::json> trace;
    engine::Trace::SetListener([&](const nlohmann::json& line) { trace.push_back(line); });
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    engine::Ref<GameObject> root = engine.FindPath("Root");
    engine::Ref<GameObject> child = engine.FindPath("Root/Child");
    Probe* probe = root->GetComponent<Probe>();
    AddTouchingPair(engine);
    engine.RunFrame();
    // Each due 1 s from now: a routine, a delayed call, a timed removal, a tween.
    probe->StartRoutine(NoteAfter(1.0f));
    probe->Invoke("Ping", 1.0f);
    GameObject::Destroy(child.get(), 1.0f);
    // The root starts at (1, 2), so only x travels, from 1 to 11.
    engine::Tween::Move(root.get(), {11.0f, 2.0f, 0.0f}, 1.0f);
    engine.RunSeconds(0.5);
    engine.LoadSceneKeepingCurrent("Extra Scene");
    engine.RunFrame();  // the scene's last frame before it sleeps
    const float halfway = root->transform().position().x;
    const int updates = probe->updates;
    // Cleared once the scene is asleep, so whatever turns up from here on was written during its
    // sleep or after its waking.
    Journal().clear();
    EXPECT_EQ(engine.activeSceneName(), "Extra Scene");
    EXPECT_EQ(engine.keptSceneName(), "First");
    EXPECT_EQ(engine.FindPath("Root"), nullptr) << "a sleeping scene is found by nobody";
    EXPECT_EQ(engine.Find("PadA"), nullptr);
    EXPECT_EQ(engine.FindComponent<Probe>(), nullptr);
    EXPECT_NE(engine.FindPath("Bonus"), nullptr);
    // Far longer than the half second left on the timers, so a clock that kept running would have
    // fired.
    engine.RunSeconds(3.0);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // journal.
    EXPECT_TRUE(Journal().empty()) << "nothing of it ran: " << Journal().front();
    EXPECT_EQ(probe->updates, updates);
    EXPECT_FLOAT_EQ(root->transform().position().x, halfway);
    EXPECT_TRUE(child);

    // A replay of the named scene keeps it; asking for it wakes it as it was.
    engine.LoadScene("Extra Scene");
    engine.RunFrame();
    EXPECT_EQ(engine.keptSceneName(), "First");
    trace.clear();
    engine.LoadScene("First");
    engine.RunFrame();
    EXPECT_EQ(engine.activeSceneName(), "First");
    EXPECT_EQ(engine.activeSceneIndex(), 0);
    EXPECT_EQ(engine.FindPath("Bonus"), nullptr);
    ASSERT_FALSE(trace.empty());
    EXPECT_EQ(trace[0]["kind"], "scene");
    EXPECT_EQ(trace[0]["name"], "First");
    EXPECT_EQ(trace[0]["resumed"], true);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Root.Start"), 0) << "no second first frame";
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "Root.Awake"), 0);
    // Sleep does not count: 0.5 s before it and 0.35 s now make about 0.85 s, short of the 1 s
    // each timer needs.
    engine.RunSeconds(0.35);
    EXPECT_GT(probe->updates, updates);
    EXPECT_EQ(probe->calls, 0) << "about half a second was left of the wait, not none";
    EXPECT_TRUE(child);
    EXPECT_LT(root->transform().position().x, 11.0f);
    // This brings the total to about 1.1 s, past the mark for all four timers.
    engine.RunSeconds(0.25);
    EXPECT_EQ(probe->calls, 1);
    EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "routine done"), 1);
    EXPECT_FALSE(child);
    EXPECT_FLOAT_EQ(root->transform().position().x, 11.0f);
    // An enter or exit entry here would mean that sleeping or waking had parted the two pads and
    // joined them again.
    for (const std::string& step : Journal()) EXPECT_EQ(step.find("Trigger"), std::string::npos) << "touching all along: " << step;
    engine::Trace::SetListener({});
}

TEST_F(SceneTest, AnyOtherSceneOfTheBuildOrderDropsTheKeptOne) {
    ASSERT_TRUE(engine.LoadSceneNow("First"));
    engine::Ref<GameObject> root = engine.FindPath("Root");
    engine.RunFrame();
    engine.LoadSceneKeepingCurrent("Extra Scene");
    engine.RunFrame();
    ASSERT_TRUE(root);
    Journal().clear();
    engine.LoadScene("Second");
    engine.RunFrame();
    EXPECT_FALSE(root);
    EXPECT_EQ(engine.keptSceneName(), "");
    // The dropped scene is properly destroyed although asleep: its probe still hears OnDestroy.
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "Root.OnDestroy"), Journal().end());
    // The first scene, asked for now, loads afresh.
    engine.LoadScene("First");
    // The load lands at the end of the first frame and Start comes in the second. The journal was
    // cleared after the original Start, so this entry can only come from a new root.
    engine.RunFrames(2);
    EXPECT_NE(std::find(Journal().begin(), Journal().end(), "Root.Start"), Journal().end());
}

}  // namespace
