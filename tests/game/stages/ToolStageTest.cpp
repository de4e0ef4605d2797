/*
 * Drives a tool stage by a simulated finger and reads back what the stage did. World points are
 * turned into screen points for the input, and each press, move or lift then runs one frame, so
 * the stage has reacted before the next reading. Lookups go through Find, which records a test
 * failure for a missing object; Shown looks up by itself, since absence is a valid answer there.
 */
#include "game/stages/ToolStageTest.h"

#include "game/stages/ToolDrag.h"
#include "platform/drawing/Image.h"
#include "platform/drawing/ParticleSystem.h"
#include "platform/drawing/Screen.h"
#include "platform/drawing/SpriteRenderer.h"
#include "platform/input/Collider2D.h"

#include <string_view>

namespace test {

namespace {
engine::Vec2 Screen(engine::Vec2 world) { return engine::Camera::WorldToScreen(world); }
}  // namespace

engine::GameObject* ToolStageTest::Find(const std::string& path) const {
    engine::GameObject* o = engine->FindPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o;
}

bool ToolStageTest::Shown(const std::string& path) const {
    const engine::GameObject* o = engine->FindPath(path);
    // An object whose destruction has been requested already counts as gone, even while the lookup
    // still finds it.
    return o != nullptr && !o->destroyRequested() && o->activeInHierarchy();
}

void ToolStageTest::Down(engine::Vec2 world) {
    input->SetPointer(true, Screen(world));
    Frames(1);
}

void ToolStageTest::Move(engine::Vec2 world) {
    input->SetPointer(true, Screen(world));
    Frames(1);
}

void ToolStageTest::Up() {
    // The release reuses the last pointer position, so lifting adds no movement of its own.
    input->SetPointer(false, input->pointerPosition());
    Frames(1);
}

void ToolStageTest::HoldFrames(int frames) { Frames(frames); }

void ToolStageTest::Grab(const std::string& tool) { Down(BoxCenter(tool)); }

engine::Vec2 ToolStageTest::BoxCenter(const std::string& name) const {
    const engine::GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << name;
    const auto* c = o != nullptr ? o->GetComponent<engine::Collider2D>() : nullptr;
    EXPECT_NE(c, nullptr) << name;
    // EXPECT_NE does not stop the test, so a missing box yields the origin here after the failure
    // is recorded.
    return c != nullptr ? c->bounds().center : engine::Vec2{};
}

engine::Vec2 ToolStageTest::AimPoint(const std::string& tool, const std::string& face, engine::Vec2 target) const {
    // The working points the stages hold their spraying tools by.
    for (const std::string_view workingPoint : {"Gun/Lance/Nozzle", "Shower/Spray", "Gun/NozzleTip"}) {
        // The match is on the whole path, so a shortened name falls through to the measured offset
        // below.
        if (face == workingPoint) return target - game::kWorkingPointAboveFinger.xy();
    }
    // With the tool at (2, 0) and its face at (3, 1), the offset is (1, 1), and a target of (5, 5)
    // gives (4, 4).
    const engine::Vec2 offset = BoxCenter(face) - Position(tool);
    return target - offset;
}

engine::Vec2 ToolStageTest::HeldAt(const std::string& face) const {
    return BoxCenter(face) - game::kWorkingPointAboveFinger.xy();
}

engine::Vec2 ToolStageTest::Position(const std::string& name) const {
    const engine::GameObject* o = Find(name);
    EXPECT_NE(o, nullptr) << name;
    return o != nullptr ? o->transform().position().xy() : engine::Vec2{};
}

float ToolStageTest::Alpha(const std::string& name) const {
    const auto* s = Find(name)->GetComponent<engine::SpriteRenderer>();
    return s->color.a;
}

void ToolStageTest::SetAlpha(const std::string& name, float alpha) {
    Find(name)->GetComponent<engine::SpriteRenderer>()->color.a = alpha;
}

float ToolStageTest::Fill(const std::string& name) const { return Find(name)->GetComponent<engine::Image>()->fillAmount; }

float ToolStageTest::Rotation(const std::string& name) const { return Find(name)->transform().localRotation(); }

bool ToolStageTest::ColliderOn(const std::string& name) const {
    const auto* c = Find(name)->GetComponent<engine::Collider2D>();
    // A missing collider reads the same as a disabled one.
    return c != nullptr && c->enabled();
}

bool ToolStageTest::Emitting(const std::string& name) const {
    return Find(name)->GetComponent<engine::ParticleSystem>()->isEmitting();
}

int ToolStageTest::Plays(const std::string& sound) const {
    int n = 0;
    for (const std::string& s : SoundsPlayed()) n += s == sound;
    return n;
}

}  // namespace test
