#include "game/stages/ToolHome.h"

#include "platform/objects/GameObject.h"

#include <utility>

namespace game {

void ToolHome::BringIn(engine::Object* owner, engine::GameObject* tool, engine::Vec3 at, float seconds,
                       std::function<void()> arrived) {
    at_ = at;
    known_ = true;
    arrived_ = std::move(arrived);
    if (tool == nullptr) return;
    move_ = engine::Tween::Move(tool, at, seconds).SetOwner(owner).OnComplete([this] { Arrive(); });
}

void ToolHome::Caught() {
    if (!move_.alive()) return;
    move_.Cancel();
    Arrive();
}

void ToolHome::Arrive() {
    // Moved out first: the step runs once, and may bring the next tool in.
    std::function<void()> step = std::move(arrived_);
    arrived_ = nullptr;
    if (step) step();
}

}  // namespace game
