// Trails: the points a moving object leaves, how long they last, what a
// trail that stops recording does, and that a long run stays in its ring.
#include "platform/drawing/RenderSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/TrailRenderer.h"
#include "support/Probe.h"

#include <gtest/gtest.h>

using engine::DrawCommand;
using engine::Engine;
using engine::GameObject;
using engine::TrailRenderer;

namespace {

class TrailRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Screen::SetSize(1920, 1080);
        engine.FindSystem<engine::RenderSystem>()->KeepDrawList();  // the strip is read from it
    }
    // Moves the object right at `speed` units a second for `frames` frames.
    void Move(float speed, int frames) {
        for (int i = 0; i < frames; ++i) {
            const engine::Vec3 p = object->transform().position();
            object->transform().SetPosition({p.x + speed / 60.0f, p.y, 0.0f});
            engine.RunFrame();
        }
    }
    const engine::DrawStrip* Strip() const {
        for (const DrawCommand& c : engine.FindSystem<engine::RenderSystem>()->frame()) {
            if (c.kind == DrawCommand::Kind::Strip) return &c.strip;
        }
        return nullptr;
    }

    Engine engine{test::TestConfig()};
    GameObject* object = engine.CreateObject("Comet");
    TrailRenderer* trail = object->AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, PointsLastTheirTimeThenTheTrailShrinksToNothing) {
    trail->time = 0.25f;
    Move(6.0f, 30);
    EXPECT_NEAR(trail->pointCount(), 16, 1) << "a quarter of a second of frames";
    const engine::DrawStrip* strip = Strip();
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->points.size(), static_cast<std::size_t>((trail->pointCount()) * trail->smoothing + 1));
    EXPECT_GT(strip->widths.front(), strip->widths.back()) << "thin at its old end";
    EXPECT_GT(strip->colors.front().a, strip->colors.back().a);

    Move(0.0f, 20);  // at rest, the old points age away
    EXPECT_LE(trail->pointCount(), 1);
    EXPECT_EQ(Strip(), nullptr);
}

TEST_F(TrailRendererTest, ATrailThatStopsRecordingKeepsItsOldPointsUntilTheyAge) {
    Move(6.0f, 10);
    trail->emitting = false;
    const int kept = trail->pointCount();
    object->transform().SetPosition({-5.0f, 3.0f, 0.0f});  // a jump leaves no streak
    engine.RunFrame();
    EXPECT_EQ(trail->pointCount(), kept);
    const engine::DrawStrip* strip = Strip();
    ASSERT_NE(strip, nullptr);
    const engine::Vec2 jumped = engine::Camera::WorldToScreen({-5.0f, 3.0f});
    for (const engine::Vec2& p : strip->points) EXPECT_GT(std::fabs(p.x - jumped.x), 100.0f);
    engine.RunFrames(30);
    EXPECT_EQ(trail->pointCount(), 0);
}

TEST_F(TrailRendererTest, ALongLivedTrailStaysInItsRing) {
    trail->time = 100.0f;
    trail->minVertexDistance = 0.0f;
    Move(1.0f, 600);
    EXPECT_EQ(trail->pointCount(), 128);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_NEAR(Strip()->points.front().x, engine::Camera::WorldToScreen(object->transform().position().xy()).x, 0.01f);
}

}  // namespace
