// ToolHome: where a hand tool (or a new part) rests once it has come within
// reach, and its move there. A tool is put back at its home when it is let
// go, wherever the child caught it: a tool grabbed while it was still
// flying in is caught, its move is ended where it stands, and what its
// arrival starts (its bar, its hint) starts at once, so that it still
// returns to its resting place and not to a point off the screen.
#pragma once

#include "platform/base/Math.h"
#include "platform/time/Tween.h"

#include <functional>

namespace engine {
class GameObject;
class Object;
}  // namespace engine

namespace game {

class ToolHome {
public:
    // Starts the tool's move to `at` over `seconds` (dying with `owner`);
    // `arrived` runs once, when it gets there or when it is caught first.
    void BringIn(engine::Object* owner, engine::GameObject* tool, engine::Vec3 at, float seconds,
                 std::function<void()> arrived = {});
    // The tool is taken: one still on its way is caught where it is.
    void Caught();
    // Whether the tool has been sent within reach.
    bool known() const { return known_; }
    // Its resting place (world), or `otherwise` while it has none.
    engine::Vec3 RestOr(engine::Vec3 otherwise) const { return known_ ? at_ : otherwise; }

private:
    void Arrive();

    engine::Vec3 at_{};
    bool known_ = false;
    engine::TweenRef move_;
    std::function<void()> arrived_;
};

}  // namespace game
