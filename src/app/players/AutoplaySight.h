// AutoplaySight: what the built-in player can see of a scene, as a child
// would: whether a thing is within reach (shown, its collider switched on,
// inside the visible part of the screen), whether a button can be pressed,
// and where on the screen to put a finger. Reads the engine's objects only.
#pragma once

#include "app/players/AutoplayMove.h"
#include "platform/base/Math.h"
#include "platform/input/Button.h"
#include "platform/input/Collider2D.h"
#include "platform/objects/GameObject.h"

#include <string_view>
#include <vector>

namespace app::sight {

engine::Collider2D* ColliderOf(const engine::GameObject* object);

// Switched on, on an active object, its centre on the visible screen, and
// no panel in front of it.
bool InReach(const engine::Collider2D* collider);
bool InReach(const engine::GameObject* object);

// Shown, enabled, interactable, its middle on the visible screen, and
// nothing in front of it there.
bool ButtonReady(const engine::Button* button);

// Screen pixels of a world point, of a collider's centre, of a button's middle.
engine::Vec2 ScreenOf(engine::Vec2 world);
engine::Vec2 ScreenOf(const engine::Collider2D& collider);
engine::Vec2 ScreenOf(const engine::Button& button);
// A world distance in screen pixels.
engine::Vec2 PixelsOf(engine::Vec2 world);

// The button on the first object of that name that has one (looked up once per scene).
engine::Ref<engine::Button> FindButton(std::string_view name);

// A drag that brings a tool's working part (`probe`, the tool itself or a
// child of it) onto `target`: the finger takes the tool at its collider's
// centre and the tool follows the finger, so the finger ends where the
// probe lands on the target's centre.
AutoplayMove DragOnto(engine::GameObject& tool, const engine::Collider2D& toolBox, const engine::Collider2D& probe,
                      const engine::Collider2D& target, const char* why);
// The same onto a world point.
AutoplayMove DragOnto(engine::GameObject& tool, const engine::Collider2D& toolBox, const engine::Collider2D& probe,
                      engine::Vec2 target, const char* why);
// How a tool follows the finger: by its origin (the brush, the parts), or by
// its working point (the nozzles, the shower head, the welder's tip), which
// then stands just above the finger.
enum class HeldBy { Origin, WorkingPoint };
// The same, then the finger works the probe over the target's box until
// the tool's collider goes off.
AutoplayMove ScrubOver(engine::GameObject& tool, engine::Collider2D& toolBox, const engine::Collider2D& probe,
                       const engine::Collider2D& target, const char* why, HeldBy heldBy = HeldBy::WorkingPoint);

// The objects of the scene that are tapped as buttons through their
// collider (TouchButton): the jack's handles, the wheel, the paint pots.
class Tappables {
public:
    void Look();
    // Those within reach now and front-most under their middle, in creation
    // order (the list is reused).
    const std::vector<engine::Collider2D*>& InReachNow();

private:
    std::vector<engine::Ref<engine::Collider2D>> all_;
    std::vector<engine::Collider2D*> inReach_;
};

AutoplayMove TapOn(engine::Collider2D& collider, const char* why);

}  // namespace app::sight
