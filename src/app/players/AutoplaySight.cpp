#include "app/players/AutoplaySight.h"

#include "game/menus/TouchButton.h"
#include "game/stages/ToolDrag.h"
#include "platform/drawing/Canvas.h"
#include "platform/drawing/Screen.h"
#include "platform/input/TouchSystem.h"
#include "platform/objects/Engine.h"

#include <cmath>

namespace app::sight {

using engine::Vec2;

engine::Collider2D* ColliderOf(const engine::GameObject* object) {
    return object != nullptr ? object->GetComponent<engine::Collider2D>() : nullptr;
}

bool InReach(const engine::Collider2D* collider) {
    if (collider == nullptr || !collider->isActiveAndEnabled()) return false;
    const Vec2 c = collider->bounds().center - engine::Camera::position();
    const Vec2 half = engine::Camera::VisibleHalfSize();
    if (std::fabs(c.x) >= half.x || std::fabs(c.y) >= half.y) return false;
    // A panel or pop-up in front would take the finger.
    return engine::TouchSystem::InterfaceObjectAt(ScreenOf(*collider)) == nullptr;
}

bool InReach(const engine::GameObject* object) { return InReach(ColliderOf(object)); }

bool ButtonReady(const engine::Button* button) {
    if (button == nullptr || !button->isActiveAndEnabled() || !button->interactable) return false;
    const Vec2 c = button->touchRect().center;
    const Vec2 half = engine::Camera::CanvasHalfSize();
    if (std::fabs(c.x) >= half.x || std::fabs(c.y) >= half.y) return false;
    // What a finger on its middle would land on: the button itself (or its
    // label or icon), not a panel lying in front of it.
    const engine::Transform* hit = nullptr;
    if (const engine::GameObject* front = engine::TouchSystem::InterfaceObjectAt(ScreenOf(*button))) {
        hit = &front->transform();
    }
    for (; hit != nullptr; hit = hit->parent()) {
        if (&hit->gameObject() == button->gameObject()) return true;
    }
    return false;
}

Vec2 ScreenOf(Vec2 world) { return engine::Camera::WorldToScreen(world); }
Vec2 ScreenOf(const engine::Collider2D& collider) { return ScreenOf(collider.bounds().center); }
Vec2 ScreenOf(const engine::Button& button) { return engine::Camera::CanvasToScreen(button.touchRect().center); }

Vec2 PixelsOf(Vec2 world) {
    const float k = engine::Camera::PixelsPerUnit();
    return {std::fabs(world.x) * k, std::fabs(world.y) * k};
}

engine::Ref<engine::Button> FindButton(std::string_view name) {
    for (const auto& object : engine::Engine::Current().objects()) {
        if (object->destroyRequested() || object->setAside() || object->name() != name) continue;
        if (auto* button = object->GetComponent<engine::Button>()) return button;
    }
    return nullptr;
}

AutoplayMove DragOnto(engine::GameObject& tool, const engine::Collider2D& toolBox, const engine::Collider2D& probe,
                      const engine::Collider2D& target, const char* why) {
    return DragOnto(tool, toolBox, probe, target.bounds().center, why);
}

AutoplayMove DragOnto(engine::GameObject& tool, const engine::Collider2D& toolBox, const engine::Collider2D& probe,
                      engine::Vec2 target, const char* why) {
    AutoplayMove m;
    m.kind = AutoplayMove::Kind::Drag;
    m.target = &tool;
    m.why = why;
    m.seconds = 0.8f;
    // Picked up, the tool's origin jumps to the finger; the probe keeps its
    // distance from the origin.
    const Vec2 probeFromOrigin = probe.bounds().center - tool.transform().position().xy();
    m.from = ScreenOf(toolBox);
    m.to = ScreenOf(target - probeFromOrigin);
    return m;
}

AutoplayMove ScrubOver(engine::GameObject& tool, engine::Collider2D& toolBox, const engine::Collider2D& probe,
                       const engine::Collider2D& target, const char* why, HeldBy heldBy) {
    AutoplayMove m = DragOnto(tool, toolBox, probe, target, why);
    if (heldBy == HeldBy::WorkingPoint) {
        // The finger just under the working point, which lands on the target's centre.
        const engine::Vec3 above = game::kWorkingPointAboveFinger;
        m.to = ScreenOf(target.bounds().center - Vec2{above.x, above.y});
    }
    m.kind = AutoplayMove::Kind::Scrub;
    // Over the middle of the target, not to its edges: the probe stays on it.
    m.sweep = PixelsOf(target.bounds().extents * 0.6f);
    m.workingWhile = &toolBox;
    return m;
}

void Tappables::Look() {
    all_.clear();
    for (TouchButton* button : engine::Engine::Current().FindComponents<TouchButton>()) {
        if (engine::Collider2D* c = ColliderOf(button->gameObject())) all_.emplace_back(c);
    }
    inReach_.reserve(all_.size());
}

const std::vector<engine::Collider2D*>& Tappables::InReachNow() {
    inReach_.clear();
    for (const auto& ref : all_) {
        // A touch goes to the front-most collider under the finger: it must be this one.
        engine::Collider2D* c = ref.get();
        if (InReach(c) && engine::TouchSystem::ColliderObjectAt(c->bounds().center) == c->gameObject()) {
            inReach_.push_back(c);
        }
    }
    return inReach_;
}

AutoplayMove TapOn(engine::Collider2D& collider, const char* why) {
    AutoplayMove m;
    m.kind = AutoplayMove::Kind::Tap;
    m.from = ScreenOf(collider);
    m.to = m.from;
    m.target = collider.gameObject();
    m.why = why;
    return m;
}

}  // namespace app::sight
