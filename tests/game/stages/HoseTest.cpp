// The tool hose: a new hose per activation of its tool, styled and pinned
// to its anchor, its end following the tool every frame, hanging in between;
// a single-point template; every hose lifted onto "Drag_Layer" by a touch.
#include "app/GameComponents.h"
#include "game/stages/HoseAttacher.h"
#include "game/stages/HoseLifter.h"
#include "game/stages/HoseRenderer.h"
#include "platform/drawing/LineRenderer.h"
#include "platform/drawing/Screen.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/Input.h"
#include "platform/objects/Engine.h"
#include "platform/time/HangingCurve.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <memory>

using engine::GameObject;
using engine::Vec3;

namespace {

// Builds small scenes by hand in a bare engine, without launching the game. Tool() prepares an
// inactive tool, the test activates it, which creates the hose, and frames then move the hose's
// end along with the tool. The hoses are found again by their instance names, as the engine owns
// them and the tests hold only plain pointers.
class HoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Templates name their components by type, so the game's types must be registered before a
        // template is instantiated.
        game::RegisterGameComponents();
        // The size is global and another test may have left a different one; WorldToScreen in the
        // touch test depends on it.
        engine::Screen::SetSize(1920, 1080);
        engine::EngineConfig config = test::TestConfig();
        config.contentDir = GAME_CONTENT_DIR;  // the game's own hose templates
        engine = std::make_unique<engine::Engine>(config);
        input = engine->FindSystem<engine::InputSystem>();
    }

    // An inactive tool with an anchor and a moving end point (a child of the tool, 0.5 to its right).
    HoseAttacher* Tool(const char* name, engine::Prefab hose, Vec3 anchorAt = {6, -3, 0}) {
        GameObject* anchor = engine->CreateObject(std::string(name) + "Anchor");
        anchor->transform().SetPosition(anchorAt);
        GameObject* tool = engine->CreateObject(name);
        // Switched off before the attacher is added, so that no hose is created until the fields
        // below are filled in and the test activates the tool.
        tool->SetActive(false);
        // As a child it moves with the tool: a tool at (2, 1) has its end point at (2.5, 1). The
        // anchor is a separate root object and stays behind.
        GameObject* end = engine->CreateObject(std::string(name) + "End", tool);
        end->transform().SetLocalPosition({0.5f, 0, 0});
        auto* attacher = tool->AddComponent<HoseAttacher>();
        attacher->startingStaticPoint = anchor;
        attacher->endingMovingPoint = end;
        attacher->hosePrefab = std::move(hose);
        // The alpha of 0.3 is there to be ignored; with 1 the test could not tell an opaque hose
        // from one that copied the alpha.
        attacher->hoseColor = {0.9f, 0.4f, 0.1f, 0.3f};
        attacher->hoseWidth = 0.3f;
        return attacher;
    }

    engine::Prefab Welding() { return engine->LoadPrefab("prefabs/thread_1.json"); }

    // Leaves out objects already marked for destruction, which may stay in the engine's list for a
    // while. The order is that of the list, and tests rely on it to take the second entry as the
    // newer hose.
    std::vector<GameObject*> Named(const std::string& name) const {
        std::vector<GameObject*> out;
        for (const auto& o : engine->objects()) {
            if (!o->destroyRequested() && o->name() == name) out.push_back(o.get());
        }
        return out;
    }

    std::unique_ptr<engine::Engine> engine;
    // Borrowed from the engine above and valid only as long as that engine lives.
    engine::InputSystem* input = nullptr;
};

// Compares x and y only; a difference in z goes unnoticed.
void ExpectAt(Vec3 actual, Vec3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

// Guards the content: a template that lost its tag, its line, its renderer or its points would
// otherwise show up only in a stage.
TEST_F(HoseTest, EveryTemplateIsAHoseOfSeveralPointsTaggedThread) {
    for (const char* file : {"prefabs/thread.json", "prefabs/thread_1.json", "prefabs/shower_thread.json"}) {
        const engine::Prefab prefab = engine->LoadPrefab(file);
        ASSERT_TRUE(prefab) << file;
        GameObject* hose = engine->Instantiate(prefab);
        ASSERT_NE(hose, nullptr) << file;
        EXPECT_TRUE(hose->CompareTag("Thread")) << file;
        ASSERT_NE(hose->GetComponent<engine::LineRenderer>(), nullptr) << file;
        ASSERT_NE(hose->GetComponent<HoseRenderer>(), nullptr) << file;
        EXPECT_GE(hose->GetComponent<HoseRenderer>()->hosePoints.size(), 5u) << file;
    }
    // Instances are named after the template's own name plus "(Clone)", not after its file:
    // thread_1.json gives "Thread 1(Clone)". Names are matched whole, so "Thread(Clone)" does not
    // count that one too.
    EXPECT_EQ(Named("Thread(Clone)").size(), 1u);
    EXPECT_EQ(Named("Thread 1(Clone)").size(), 1u);
    EXPECT_EQ(Named("Shower Thread(Clone)").size(), 1u);
}

TEST_F(HoseTest, ActivationCreatesAStyledHoseThatFollowsItsToolFromAPinnedAnchor) {
    HoseAttacher* welder = Tool("Welder", Welding());
    GameObject* tool = welder->gameObject();
    tool->transform().SetPosition({2, 1, 0});
    tool->SetActive(true);

    const std::vector<GameObject*> hoses = Named("Thread 1(Clone)");
    // Stops the test before the index below could reach into an empty list.
    ASSERT_EQ(hoses.size(), 1u);
    GameObject* hose = hoses[0];
    EXPECT_EQ(hose->transform().parent(), nullptr) << "created at the scene's root";
    auto* line = hose->GetComponent<engine::LineRenderer>();
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->material, "hose") << "an empty material keeps the template's";
    // Colour applied at both ends with its alpha ignored: always opaque.
    for (engine::Color c : {line->startColor, line->endColor}) {
        EXPECT_FLOAT_EQ(c.r, 0.9f);
        EXPECT_FLOAT_EQ(c.g, 0.4f);
        EXPECT_FLOAT_EQ(c.b, 0.1f);
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
    EXPECT_FLOAT_EQ(line->startWidth, 0.3f);
    EXPECT_FLOAT_EQ(line->endWidth, 0.3f);

    engine->RunFrame();
    const auto& points = hose->GetComponent<HoseRenderer>()->hosePoints;
    ASSERT_EQ(line->positionCount(), static_cast<int>(points.size()));
    ExpectAt(line->GetPosition(0), {6, -3, 0}, "first vertex on the anchor");
    ExpectAt(line->GetPosition(line->positionCount() - 1), {2.5f, 1, 0}, "last vertex on the tool's end point");

    // The tool moves and the anchor too: the end follows, the first point stays where it was pinned.
    engine::GameObject::Find("WelderAnchor")->transform().SetPosition({-5, -5, 0});
    // The tool goes to x = 3, 2 and 1, so the end must be at 3.5, 2.5 and 1.5. Each is checked
    // after a single frame, which leaves no room for an end that lags behind.
    for (int i = 0; i < 3; ++i) {
        tool->transform().SetPosition({3.0f - static_cast<float>(i), 2, 0});
        engine->RunFrame();
        ExpectAt(line->GetPosition(line->positionCount() - 1), {3.5f - static_cast<float>(i), 2, 0}, "end follows");
        ExpectAt(line->GetPosition(0), {6, -3, 0}, "the anchor end is not updated");
    }
    // In between the hose hangs below the straight line from end to end (its ends are closer than its length).
    const Vec3 a = line->GetPosition(0);
    const Vec3 b = line->GetPosition(line->positionCount() - 1);
    // The middle vertex is compared with the straight line at the same share of the way, since an
    // even count has no exact middle: of 10 vertices it is number 5, at t = 5/9, while 9 vertices
    // give t = 4/8.
    const int mid = line->positionCount() / 2;
    const float t = static_cast<float>(mid) / static_cast<float>(line->positionCount() - 1);
    EXPECT_LT(line->GetPosition(mid).y, engine::Lerp(a, b, t).y - 0.3f);
}

// Activating a tool twice leaves two hoses, because switching the tool off removes none. The
// attacher then follows the newer one.
TEST_F(HoseTest, AMaterialIsAppliedAndEachActivationAddsAHose) {
    HoseAttacher* welder = Tool("Welder", Welding());
    // Set while the tool is still inactive, since the hose gets its style when it is created.
    welder->hoseMaterial = "trail";
    GameObject* tool = welder->gameObject();
    tool->SetActive(true);
    tool->SetActive(false);  // the hose stays: nothing but the stage destroys it
    engine->RunFrame();
    ASSERT_EQ(Named("Thread 1(Clone)").size(), 1u);
    tool->SetActive(true);
    const std::vector<GameObject*> hoses = Named("Thread 1(Clone)");
    ASSERT_EQ(hoses.size(), 2u);
    EXPECT_EQ(hoses[1]->GetComponent<engine::LineRenderer>()->material, "trail");
    EXPECT_EQ(welder->hose(), hoses[1]->GetComponent<HoseRenderer>()) << "the last one created is followed";

    // Destroying by name removes one of them.
    engine::GameObject::Destroy(engine::GameObject::Find("Thread 1(Clone)"));
    engine->RunFrame();
    EXPECT_EQ(Named("Thread 1(Clone)").size(), 1u);
}

// With one point, the first and the last are the same object: activation pins it to the anchor,
// and the following frames move it to the tool's end.
TEST_F(HoseTest, ASinglePointTemplateIsOneVertexAtTheToolEnd) {
    // Built in the test because the game's own templates have five points or more. The point's
    // path starts with the root's name, "Stub/Only".
    const nlohmann::json single = {
        {"name", "Stub"},
        {"tag", "Thread"},
        {"components", {{{"type", "LineRenderer"}}, {{"type", "HoseRenderer"}, {"hosePoints", {"Stub/Only"}}}}},
        {"children", {{{"name", "Only"}}}},
    };
    HoseAttacher* tool = Tool("Gun", engine::Prefab(std::make_shared<engine::PrefabData>(engine::PrefabData{"stub.json", single})),
                                 {7, 7, 0});
    tool->gameObject()->transform().SetPosition({1, 1, 0});
    tool->gameObject()->SetActive(true);
    GameObject* only = engine::GameObject::Find("Only");
    ASSERT_NE(only, nullptr);
    // Checked before any frame runs, as the pinned position is gone once the point follows the
    // tool.
    ExpectAt(only->transform().position(), {7, 7, 0}, "first pinned to the anchor");
    engine->RunFrames(2);
    auto* line = engine::GameObject::Find("Stub(Clone)")->GetComponent<engine::LineRenderer>();
    ASSERT_EQ(line->positionCount(), 1);
    // The tool's x of 1 plus the end point's offset of 0.5.
    ExpectAt(line->GetPosition(0), {1.5f, 1, 0}, "then it follows the tool");
}

// The handler is tied to neither tool, yet a touch on it must lift the hoses of both.
TEST_F(HoseTest, ATouchOnAHandlerLiftsEveryHosePresentOntoTheDragLayer) {
    HoseAttacher* welder = Tool("Welder", Welding());
    HoseAttacher* gun = Tool("Gun", engine->LoadPrefab("prefabs/thread.json"));
    welder->gameObject()->SetActive(true);
    gun->gameObject()->SetActive(true);
    GameObject* handle = engine->CreateObject("Handle");
    handle->transform().SetPosition({-3, 0, 0});
    // Centred on (-3, 0), the box covers x from -4 to -2 and y from -1 to 1, so the touch at (-3,
    // 0.5) hits it and the one at (3, 3) does not.
    handle->AddComponent<engine::BoxCollider2D>()->size = {2, 2};
    handle->AddComponent<HoseLifter>();
    engine->RunFrame();

    const int dragLayer = engine::SortingLayer::IndexOf("Drag_Layer");
    const int templateLayer = engine::SortingLayer::IndexOf("Default");
    // Looks at one object by name, which is enough while each name has a single hose. After the
    // second gun hose appears, the test goes through Named instead.
    auto layerOf = [](const char* name) { return engine::GameObject::Find(name)->GetComponent<engine::LineRenderer>()->sortingLayer.index; };
    ASSERT_EQ(layerOf("Thread 1(Clone)"), templateLayer);

    // A touch beside the handler lifts nothing; one on it lifts both hoses.
    const engine::Vec2 beside = engine::Camera::WorldToScreen({3, 3});
    const engine::Vec2 on = engine::Camera::WorldToScreen({-3, 0.5f});
    // Press and release get a frame each, so that the input system sees both changes.
    input->SetPointer(true, beside);
    engine->RunFrame();
    input->SetPointer(false, beside);
    engine->RunFrame();
    EXPECT_EQ(layerOf("Thread 1(Clone)"), templateLayer);
    input->SetPointer(true, on);
    engine->RunFrame();
    input->SetPointer(false, on);
    engine->RunFrame();
    EXPECT_EQ(layerOf("Thread 1(Clone)"), dragLayer);
    EXPECT_EQ(layerOf("Thread(Clone)"), dragLayer);
    // The drag layer has to lie between these two, above the car and below the tools.
    EXPECT_GT(dragLayer, engine::SortingLayer::IndexOf("Car"));
    EXPECT_LT(dragLayer, engine::SortingLayer::IndexOf("Tools"));

    // A hose created later starts on its template's layer.
    gun->gameObject()->SetActive(false);
    // Switching the tool off and on adds a second hose; the first stays on the drag layer, so only
    // the new one can show the starting layer.
    gun->gameObject()->SetActive(true);
    const std::vector<GameObject*> hoses = Named("Thread(Clone)");
    ASSERT_EQ(hoses.size(), 2u);
    EXPECT_EQ(hoses[1]->GetComponent<engine::LineRenderer>()->sortingLayer.index, templateLayer);
}

// Sag depends on the distance between the ends: none at the rope's length of 10 or beyond, and
// half the length, 5, when they meet.
TEST(HangingCurveTest, SagsDeeperAsTheEndsComeCloserAndLiesStraightWhenTaut) {
    engine::HangingCurve curve;
    curve.length = 10.0f;
    EXPECT_FLOAT_EQ(curve.SagFor(10.0f), 0.0f);
    // Ends further apart than the rope is long are treated like a taut rope and must not give a
    // negative sag.
    EXPECT_FLOAT_EQ(curve.SagFor(12.0f), 0.0f);
    EXPECT_NEAR(curve.SagFor(0.0f), 5.0f, 1e-5f) << "ends together: a loop of half the rope";
    float previous = 0.0f;
    // Steps of 0.5 are exact in floating point, so the loop does reach 0. Starting from a previous
    // value of 0 also keeps the first sag from being negative, apart from the small rounding
    // allowance.
    for (float d = 9.5f; d >= 0.0f; d -= 0.5f) {
        const float sag = curve.SagFor(d);
        EXPECT_GE(sag, previous - 1e-5f) << d;
        previous = sag;
    }
}

}  // namespace
