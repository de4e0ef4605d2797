// The engine's lists of components by step and by role stay the filtered
// creation order through destruction and creation in one frame, each
// component gets only the steps its class has, and the world is drawn in
// its sorted order while drawers come, go and change.
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/BoxCollider2D.h"
#include "platform/input/PhysicsSystem.h"
#include "platform/objects/Engine.h"
#include "platform/objects/Transform.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

using engine::Component;
using engine::Engine;
using engine::GameObject;

namespace {

// Counts the steps the frame gives it.
class Counted : public Component {
public:
    int updates = 0;
    int guis = 0;
};
class Updates : public Counted {
public:
    void Update() override { ++updates; }
};
class Draws : public Counted {
public:
    void OnGUI() override { ++guis; }
};
class UpdatesAndDraws : public Updates {  // Update inherited, OnGUI its own
public:
    void OnGUI() override { ++guis; }
};
class Neither : public Counted {};

// The components of `all` that `keep` keeps, in their order.
template <class Keep>
std::vector<Component*> Filtered(const std::vector<Component*>& all, Keep keep) {
    std::vector<Component*> out;
    std::copy_if(all.begin(), all.end(), std::back_inserter(out), keep);
    return out;
}

void ExpectListsFollowCreationOrder(const Engine& engine, const char* when) {
    const std::vector<Component*>& all = engine.components();
    for (const Component::Role role : {Component::kRoleCollider, Component::kRoleBody, Component::kRoleWorldDrawer,
                                       Component::kRoleCanvas, Component::kRoleAudio}) {
        EXPECT_EQ(engine.componentsWithRole(role),
                  Filtered(all, [role](const Component* c) { return (c->roles() & role) != 0; }))
            << when << ", role " << role;
    }
}

TEST(ComponentIndexTest, EachClassGetsTheStepsItHas) {
    Engine engine{test::TestConfig()};
    GameObject* o = engine.CreateObject("Steps");
    struct Case {
        const char* what;
        Counted* component;
        bool updates;  // is given the per-frame step
        bool draws;    // is given the drawing step
        int updatesRun;
        int guisRun;   // of three frames
    } cases[] = {
        {"Update only", o->AddComponent<Updates>(), true, false, 3, 0},
        {"OnGUI only", o->AddComponent<Draws>(), false, true, 0, 3},
        {"Update inherited, OnGUI its own", o->AddComponent<UpdatesAndDraws>(), true, true, 3, 3},
        {"neither", o->AddComponent<Neither>(), false, false, 0, 0},
        // Made outside MakeComponent: its class is not known, so it gets both.
        {"unknown class", static_cast<Counted*>(o->AddComponent(std::make_unique<Updates>())), true, true, 3, 0},
    };
    engine.RunFrames(3);
    for (const Case& c : cases) {
        EXPECT_EQ(c.component->declaresStep(Component::kStepUpdate), c.updates) << c.what;
        EXPECT_EQ(c.component->declaresStep(Component::kStepGui), c.draws) << c.what;
        EXPECT_EQ(c.component->updates, c.updatesRun) << c.what;
        EXPECT_EQ(c.component->guis, c.guisRun) << c.what;
    }
    ExpectListsFollowCreationOrder(engine, "made");
    EXPECT_EQ(engine.components().size(), 5u);
}

// Sprites with colliders, some destroyed and others made in the same
// frame: every list is still the filtered creation order, the colliders
// found under a point are the living ones, and the draw list is sorted by
// layer, order and creation.
TEST(ComponentIndexTest, ListsAndDrawOrderStayRightWhenObjectsComeAndGoInOneFrame) {
    Engine engine{test::TestConfig()};
    auto* render = engine.FindSystem<engine::RenderSystem>();
    render->KeepDrawList();
    struct Made {
        GameObject* object;
        int layer;
        int order;
        int id;  // drawn at x = id
    };
    std::vector<Made> made;
    int nextId = 0;
    const auto make = [&](int layer, int order, bool collider) {
        GameObject* o = engine.CreateObject("Thing" + std::to_string(nextId));
        o->transform().SetPosition({static_cast<float>(nextId) * 0.1f, 0.0f, 0.0f});
        auto* sprite = o->AddComponent<engine::SpriteRenderer>();
        sprite->sortingLayer.index = layer;
        sprite->sortingOrder = order;
        if (collider) o->AddComponent<engine::BoxCollider2D>()->size = {0.05f, 0.05f};
        o->AddComponent<Updates>();
        made.push_back({o, layer, order, nextId++});
    };
    for (int i = 0; i < 12; ++i) make(i % 3, (i * 5) % 4, i % 2 == 0);
    engine.RunFrame();

    const auto drawnIds = [&] {
        std::vector<int> ids;
        for (const engine::DrawCommand& c : render->frame()) {
            const float x = engine::Camera::WorldToScreen({0.0f, 0.0f}).x;
            const float perId = engine::Camera::WorldToScreen({0.1f, 0.0f}).x - x;
            ids.push_back(static_cast<int>(std::lround((c.picture.center.x - x) / perId)));
        }
        return ids;
    };
    const auto expectedIds = [&] {
        std::vector<Made> sorted = made;
        std::stable_sort(sorted.begin(), sorted.end(), [](const Made& a, const Made& b) {
            return std::tie(a.layer, a.order) < std::tie(b.layer, b.order);
        });
        std::vector<int> ids;
        for (const Made& m : sorted) ids.push_back(m.id);
        return ids;
    };
    const struct {
        const char* change;
        std::vector<int> destroy;  // places in `made`, highest first
        int create;
    } steps[] = {
        {"nothing", {}, 0},
        {"two destroyed, three made", {7, 2}, 3},
        {"the first and the last destroyed, one made", {12, 0}, 1},
        {"one made, none destroyed", {}, 1},
        {"half destroyed", {10, 8, 6, 4, 2, 0}, 0},
    };
    for (const auto& step : steps) {
        for (const int at : step.destroy) {
            engine.Destroy(made[static_cast<std::size_t>(at)].object);
            made.erase(made.begin() + at);
        }
        for (int i = 0; i < step.create; ++i) make((nextId * 7) % 4, nextId % 3, nextId % 2 == 1);
        engine.RunFrame();  // the dead leave at its end
        engine.RunFrame();  // drawn without them, with the new ones
        ExpectListsFollowCreationOrder(engine, step.change);
        EXPECT_EQ(engine.components().size(), made.size() * 2 +
                                                   engine.componentsWithRole(Component::kRoleCollider).size())
            << step.change;
        EXPECT_EQ(drawnIds(), expectedIds()) << step.change;
        for (const Made& m : made) {
            std::vector<engine::Collider2D*> hits;
            engine::PhysicsSystem::CollidersAt({static_cast<float>(m.id) * 0.1f, 0.0f}, hits);
            const bool hasCollider = m.object->GetComponent<engine::BoxCollider2D>() != nullptr;
            ASSERT_EQ(hits.size(), hasCollider ? 1u : 0u) << step.change << ", object " << m.id;
            if (hasCollider) {
                EXPECT_EQ(hits[0]->gameObject(), m.object) << step.change;
            }
        }
    }
}

}  // namespace
