// Scenes: loading from files, fields and references, templates, the end of
// frame replacement, survivors, and files that are rejected.
#include "platform/core/Trace.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::Engine;
using engine::GameObject;
using test::Journal;
using test::Probe;

namespace {

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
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
    EXPECT_NEAR(p->tint.a, 128.0f / 255.0f, 1e-6f);
    EXPECT_EQ(p->other.get(), engine.FindPath("Root/Child"));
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
    EXPECT_NEAR(child->transform().position().y, 4.0f, 1e-5f);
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
    EXPECT_EQ(a->GetComponent<Probe>()->other.get(), &a->transform().GetChild(0)->gameObject());
    EXPECT_EQ(b->GetComponent<Probe>()->other.get(), &b->transform().GetChild(0)->gameObject());
}

TEST_F(SceneTest, LoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    std::vector<nlohmann::json> trace;
    engine::Trace::SetListener([&](const nlohmann::json& line) { trace.push_back(line); });
    ASSERT_TRUE(engine.LoadSceneNow(0));
    GameObject* keeper = engine.FindPath("Keeper");
    GameObject::DontDestroyOnLoad(keeper);
    engine::Ref<GameObject> root = engine.FindPath("Root");
    engine.RunFrame();

    engine.LoadScene("Second");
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
    EXPECT_EQ(engine.activeSceneIndex(), 2);
    EXPECT_EQ(engine.FindPath("Keeper"), keeper);
}

TEST_F(SceneTest, UnknownScenesAreRefusedAndTheSceneStays) {
    ASSERT_TRUE(engine.LoadSceneNow(0));
    test::LogCapture log;
    engine.LoadScene(7);
    engine.LoadScene("Nowhere");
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
