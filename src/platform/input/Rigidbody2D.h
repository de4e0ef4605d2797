// Rigidbody2D: moves its object under physics at the physics step.
// Dynamic bodies fall under gravity (scaled) and keep their velocity;
// kinematic bodies move only by their velocity and MovePosition; static
// bodies stay. Impulses change the velocity of dynamic bodies (mass 1
// unless set). A body carried by MovePosition sweeps the way it went: its
// colliders touch whatever lies along that way in the step, so a quick
// move passes through nothing unnoticed.
//   {"type": "Rigidbody2D", "bodyType": "Dynamic", "gravityScale": 1}
#pragma once

#include "platform/objects/Component.h"

#include <optional>

namespace engine {

enum class BodyType { Dynamic, Kinematic, Static };

template <>
struct FieldCodec<BodyType> {
    static void Read(const nlohmann::json& j, BodyType& v, LoadContext& ctx, const std::string& where);
    static nlohmann::json Write(BodyType v);
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D() { AddRoles(kRoleBody); }

    static constexpr float kGravity = -9.81f;  // world units per second squared

    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1.0f;
    float mass = 1.0f;
    Vec2 velocity{0.0f, 0.0f};
    float angularVelocity = 0.0f;  // degrees per second

    void AddImpulse(Vec2 impulse);
    void AddTorqueImpulse(float degreesPerSecond);
    // Moves there at the next physics step.
    void MovePosition(Vec2 position) { target_ = position; }
    void SetVelocity(Vec2 v) { velocity = v; }

    // One physics step of dt seconds (game time).
    void Step(float dt);
    // How far MovePosition carried the body in the last step; zero otherwise.
    Vec2 sweep() const { return sweep_; }

    static void Describe(ClassBuilder<Rigidbody2D>& c);

private:
    std::optional<Vec2> target_;
    Vec2 sweep_{0.0f, 0.0f};
};

}  // namespace engine
