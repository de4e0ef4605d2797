// PhysicsSystem: the physics step of the frame. Moves rigid bodies, then
// finds trigger overlaps that began this frame and runs the trigger steps
// of both sides, once per overlap. Also answers point queries for touches.
#pragma once

#include "platform/objects/Engine.h"

#include <vector>

namespace engine {

class Collider2D;

class PhysicsSystem final : public EngineSystem {
public:
    void StepPhysics() override;
    void ComponentDestroyed(Component& component) override;

    // Every collider under a world point that takes part now, in creation order.
    static void CollidersAt(Vec2 world, std::vector<Collider2D*>& out);

private:
    struct Contact {
        Handle a, b;
        bool seen = false;
    };
    std::vector<Collider2D*> colliders_;
    std::vector<Vec2> sweeps_;  // per collider: how far its body was carried this step
    std::vector<Contact> contacts_;
    std::vector<std::pair<Collider2D*, Collider2D*>> began_;
};

}  // namespace engine
