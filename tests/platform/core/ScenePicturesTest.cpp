// After a scene loads, the render step hands the backend every picture of
// the scene once, hidden and faded ones too, so none is rasterised in the
// middle of play; a headless run (no backend) builds nothing. A backend
// that draws only now and then (offscreen screenshots) is handed them
// too, the first time it is shown a scene's frame, so that the scene
// before's pictures go there as well.
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/objects/Backend.h"
#include "platform/objects/Engine.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// A backend that counts what it is given.
class CountingBackend final : public engine::Backend {
public:
    bool PumpEvents(engine::InputSystem&) override { return true; }
    void Present(const engine::DrawList&, const engine::VoiceList&) override { ++presents; }
    void Prepare(const engine::DrawList& pictures) override {
        ++prepares;
        names.clear();
        for (const auto& c : pictures) {
            if (c.kind != engine::DrawCommand::Kind::Picture || !c.picture.sprite) continue;
            if (c.picture.color.a > 0.0f) names.insert(c.picture.sprite.name());
        }
    }
    bool Screenshot(const std::string&) override { return false; }
    bool OpenUrl(const std::string&) override { return true; }

    int presents = 0;
    int prepares = 0;
    std::set<std::string> names;  // pictures handed over drawable
};

TEST(ScenePictures, AreHandedToTheBackendOncePerSceneLoadHiddenOnesToo) {
    CountingBackend backend;  // outlives the engine
    engine::Engine engine(test::TestConfig());
    engine.FindSystem<engine::RenderSystem>()->SetBackend(&backend);
    ASSERT_TRUE(engine.LoadSceneFile("scenes/showcase.json"));
    engine::GameObject* hidden = engine.CreateObject("Hidden");
    auto* sprite = hidden->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = engine::Sprite::Load(TEST_CONTENT_DIR, "two_tone");
    sprite->color.a = 0.0f;  // faded out, to fade in later
    hidden->SetActive(false);

    engine.RunFrames(3);
    EXPECT_EQ(backend.presents, 3);
    EXPECT_EQ(backend.prepares, 1);
    EXPECT_EQ(backend.names, (std::set<std::string>{"white", "two_tone"}));

    ASSERT_TRUE(engine.LoadSceneFile("scenes/showcase.json"));
    engine.RunFrames(2);
    EXPECT_EQ(backend.prepares, 2);
    EXPECT_EQ(backend.names, (std::set<std::string>{"white"}));
    engine.FindSystem<engine::RenderSystem>()->SetBackend(nullptr);
}

TEST(ScenePictures, AreHandedToABackendShownNowAndThenOnceASceneIsShown) {
    CountingBackend backend;  // outlives the engine
    engine::Engine engine(test::TestConfig());
    auto* render = engine.FindSystem<engine::RenderSystem>();
    render->KeepDrawList();
    ASSERT_TRUE(engine.LoadSceneFile("scenes/showcase.json"));
    const struct {
        bool loadScene;  // a scene load before the frames
        int frames;      // run unshown
        int prepares;    // after the frame is shown
    } steps[] = {
        {false, 3, 1},  // the first frame shown brings the scene's pictures
        {false, 5, 1},  // the same scene: nothing more
        {true, 2, 2},   // a new scene: its pictures, once
        {true, 1, 3},
        {false, 1, 3},
    };
    int shown = 0;
    for (const auto& step : steps) {
        SCOPED_TRACE(shown);
        if (step.loadScene) {
            ASSERT_TRUE(engine.LoadSceneFile("scenes/showcase.json"));
        }
        engine.RunFrames(step.frames);
        EXPECT_EQ(backend.presents, shown) << "unshown frames are not presented";
        render->PresentTo(backend);
        ++shown;
        EXPECT_EQ(backend.presents, shown);
        EXPECT_EQ(backend.prepares, step.prepares);
        EXPECT_EQ(backend.names, (std::set<std::string>{"white"}));
    }
}

}  // namespace
